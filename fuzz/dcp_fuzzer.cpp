/*
 * Lays the input, as a look, over one fixed container with a hue and saturation table.
 */
#include "develop.h"

#include <support/builders.h>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const QByteArray container =
        Container{.hueSatMap = Table::varied(2, 2, 1).hueSatMapChunk()}.bytes();
    develop(QByteArray(data, qsizetype(size)), container);
    return 0;
}
