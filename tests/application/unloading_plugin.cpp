// A host's plug-in, which brings the library into the process and takes it out again.

#include <lumarel/application/lumarel.h>
#include <lumarel/finder/dcpfinderfactory.h>

#include <support/fakemetadata.h>

extern "C" void findAndLoad()
{
    QString maker = "Canon";
    DcpFinderfactory::get(maker, FakeMetadata("Canon Fixture"));
    Lumarel().load("missing", "missing");
}
