// The three binary chunks of a profile container.

#include <lumarel/profile/lumareldata.h>
#include <lumarel/profile/storedtable_p.h>

#include <QDebug>

namespace {

// Both table chunks begin with three division counts and an encoding.
constexpr quint64 encodingOffset = 12;
constexpr quint64 lookTableHeaderSize = 16;
constexpr quint64 mapCountOffset = 16;
constexpr quint64 hueSatMapHeaderSize = 20;

} // namespace

bool LumarelData::parseLookTable(QByteArray& chunk)
{
    const ByteView bytes(chunk);
    const QVector3D dimensions = storedtable::readDimensions(bytes);
    // A table here means that cells follow the 16-byte header, so the encoding at bytes 12 to 15
    // lies within the chunk.
    const std::optional<HSVData> table = storedtable::read(bytes, lookTableHeaderSize, dimensions);
    if (!table)
        return false;

    setLookUpTableData(*table, dimensions, bytes.read<qint32>(encodingOffset));
    return true;
}

bool LumarelData::parseHueSatMap(QByteArray& chunk)
{
    const ByteView bytes(chunk);
    // The encoding and the map count are read before any cells, so the whole header has to be
    // there first.
    if (bytes.size() < hueSatMapHeaderSize)
        return false;
    if (const auto encoding = bytes.read<quint32>(encodingOffset); encoding != 0) {
        qWarning() << "Unhandled HueSatMap table encoding:" << encoding;
        return false;
    }

    const QVector3D dimensions = storedtable::readDimensions(bytes);
    const std::optional<HSVData> first = storedtable::read(bytes, hueSatMapHeaderSize, dimensions);
    if (!first)
        return false;

    // An empty table stands for a chunk with one map; no value at all means that a second map was
    // announced but could not be read.
    std::optional<HSVData> second = HSVData();
    if (bytes.read<quint32>(mapCountOffset) == 2) {
        // The second map follows the first without a gap and shares its dimensions: after 2700
        // cells it begins at 20 + 2700 * bytesPerCell.
        const quint64 firstSize = quint64(first->cells().size()) * hsvgrid::bytesPerCell;
        second = storedtable::read(bytes, hueSatMapHeaderSize + firstSize, dimensions);
    }
    if (!second)
        return false;

    // Stored only once both maps have been read, so a refused chunk leaves these fields as they
    // were.
    m_hueSatMapDimensions = dimensions;
    m_hueSatMap1 = *first;
    m_hueSatMap2 = *second;
    return true;
}

// Returns true for any chunk, since setCurve computes the same built-in table whatever the points
// are.
bool LumarelData::parseToneCurve(QByteArray& chunk)
{
    const std::vector<float> points = ByteView(chunk).floats();
    m_toneCurve.setCurve(points.data(), unsigned(points.size()));
    return true;
}
