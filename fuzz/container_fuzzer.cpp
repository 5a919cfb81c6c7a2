#include "develop.h"

#include <support/builders.h>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    // A look without a look table, so that the container's own reaches the pixels.
    static const QByteArray look =
        Dcp().addTable(DcpTag::HueSatMapDims, DcpTag::HueSatMap2, Table::varied(2, 2, 1)).bytes();
    develop(look, QByteArray(data, qsizetype(size)));
    return 0;
}
