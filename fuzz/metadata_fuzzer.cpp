// The input is lines: the maker, the camera, and then by turns a tag's name and its value.

#include <lumarel/finder/dcpfinderfactory.h>

#include <support/builders.h>
#include <support/fakemetadata.h>
#include <support/logcapture.h>
#include <support/resourcetree.h>

#include <QDir>

namespace {

/// Cameras for the seeds to find, and two files that no metadata may reach.
ResourceTree::Files fixtures()
{
    const QByteArray look = gzip(Dcp().bytes());
    return {
        {":/profiles/Canon Fixture.gz", gzip(Container().bytes())},
        {lookPath("Canon", "Canon Fixture", "Standard"), look},
        {lookPath("Sony", "Sony Fixture", "ST"), look},
        {lookPath("Olympus", "Olympus Fixture", "Vivid"), look},
        {":/outside.dcp.gz", look},
        {":/outside.gz", gzip(Container{R"({"BaselineExposure": {"outside": 0}})"}.bytes())},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const ResourceTree tree(fixtures());
    const LogCapture silence;

    const QStringList lines = QString::fromUtf8(data, qsizetype(size)).split('\n');
    QVariantMap tags;
    for (qsizetype i = 2; i < lines.size(); i += 2)
        tags[lines[i]] = lines.value(i + 1);
    const FakeMetadata metadata(lines.value(1), tags);

    Lumarel profile(metadata);
    if (profile.data().baselineExposure().contains("outside"))
        qFatal("The camera name led out of the database");

    QString maker = lines[0];
    if (const std::shared_ptr<DcpFinder> finder = DcpFinderfactory::get(maker, metadata)) {
        const QString look = finder->getDcpProfilePath();
        if (!look.isEmpty() && !QDir::cleanPath(look).startsWith(":/profiles/"))
            qFatal("The finder led out of the database");
        profile.load(look, {});
    }
    return 0;
}
