/*
 * Loads a profile container in one pass: read the file, inflate it if it is gzip, check magic and
 * version, cut out the chunks and let LumarelData parse them. The magic is at byte 0, the version
 * at 4, and from 8 on there is an offset and a size for each chunk. A refusal at any step before
 * the chunks are parsed returns a default record, which is invalid.
 */
#include <lumarel/profile/lumarelreader.h>

#include <lumarel/profile/byteview_p.h>
#include <lumarel/profile/profilefile_p.h>

#include <QDebug>

namespace {

constexpr char magic[] = "MORV";
constexpr qint32 supportedVersion = 1;

constexpr quint64 versionOffset = 4;
constexpr quint64 chunkTableOffset = 8;

/// In the order of the chunk table.
enum Chunk {
    Json,
    LookTable,
    HueSatMap,
    ToneCurvePoints,
    // Sizes the chunk array and so sets how many table entries are read; it must stay last.
    ChunkCount
};

LumarelData refuseHeader()
{
    qWarning() << "Camera profile header is incorrect";
    return {};
}

// An offset of 0 can mean absent because the magic is there, so no chunk can begin at it.
bool isPresent(unsigned int offset, unsigned int size)
{
    return offset != 0 && size != 0;
}

} // namespace

LumarelData LumarelReader::load(QString path)
{
    std::optional<QByteArray> data = profilefile::read(path);
    if (!data) {
        qWarning() << "Could not open camera profile:" << path;
        return {};
    }
    // A failed inflation gives an empty array, which parse() then refuses for want of the magic.
    if (profilefile::isGzip(*data))
        data = gzipUncompress(*data);
    return parse(*data);
}

QByteArray LumarelReader::gzipUncompress(const QByteArray& input)
{
    return profilefile::gzipUncompress(input);
}

LumarelData LumarelReader::parse(QByteArray& data)
{
    if (!data.startsWith(magic))
        return refuseHeader();

    const ByteView container(data);
    if (const auto version = container.read<qint32>(versionOffset); version != supportedVersion) {
        qWarning() << "Unhandled camera profile version:" << version;
        return {};
    }

    QByteArray chunks[ChunkCount];
    // Four entries that name the same 20 MiB each pass the range test, but add up to 80 MiB, above
    // the limit of 64.
    qsizetype total = 0;
    quint64 field = chunkTableOffset;
    for (QByteArray& chunk : chunks) {
        // Each entry takes eight bytes: that of HueSatMap, number 2, has its offset at 8 + 2 * 8 =
        // 24 and its size at 28.
        const auto offset = container.read<quint32>(field);
        const auto size = container.read<quint32>(field + sizeof offset);
        field += sizeof offset + sizeof size;
        if (isPresent(offset, size) && !container.contains(offset, size))
            return refuseHeader();
        chunk = readData(container, offset, size);
        total += chunk.size();
    }

    // Chunks may share their bytes, and each would be copied.
    if (total > profilefile::maxBytes) {
        qWarning() << "Camera profile chunks are larger than" << profilefile::maxBytes << "bytes";
        return {};
    }
    return {chunks[Json], chunks[LookTable], chunks[HueSatMap], chunks[ToneCurvePoints]};
}

QByteArray LumarelReader::readData(const ByteView& container, unsigned int offset,
                                   unsigned int size)
{
    return isPresent(offset, size) ? container.borrow(offset, size) : QByteArray();
}
