// What the tags of a DCP file do to a record. Only their bytes count, not their declared types.

#include <lumarel/profile/dcpreader.h>

#include <lumarel/profile/storedtable_p.h>

#include <QDebug>

namespace {

namespace Tag {
enum : quint16 {
    ColorMatrix1 = 50721,
    ColorMatrix2 = 50722,
    CalibrationIlluminant1 = 50778,
    CalibrationIlluminant2 = 50779,
    ProfileHueSatMapDims = 50937,
    ProfileHueSatMapData1 = 50938,
    ProfileHueSatMapData2 = 50939,
    ProfileToneCurve = 50940,
    ForwardMatrix1 = 50964,
    ForwardMatrix2 = 50965,
    ProfileLookTableDims = 50981,
    ProfileLookTableData = 50982,
    ProfileLookTableEncoding = 51108,
};
} // namespace Tag

/// A tag that replaces one field of the record.
template <typename Value>
struct Field {
    quint16 tag;
    void (LumarelData::*set)(Value);
    const char* logLine;
};

constexpr Field<LumarelData::Matrix> colorMatrices[] = {
    {Tag::ColorMatrix1, &LumarelData::setColorMatrix1, "Applied DCP ColorMatrix1"},
    {Tag::ColorMatrix2, &LumarelData::setColorMatrix2, "Applied DCP ColorMatrix2"},
};

constexpr Field<unsigned short> illuminants[] = {
    {Tag::CalibrationIlluminant1, &LumarelData::setCalibrationIlluminant1,
     "Applied DCP CalibrationIlluminant1"},
    {Tag::CalibrationIlluminant2, &LumarelData::setCalibrationIlluminant2,
     "Applied DCP CalibrationIlluminant2"},
};

constexpr Field<LumarelData::Matrix> forwardMatrices[] = {
    {Tag::ForwardMatrix1, &LumarelData::setForwardMatrix1, "Applied DCP ForwardMatrix1"},
    {Tag::ForwardMatrix2, &LumarelData::setForwardMatrix2, "Applied DCP ForwardMatrix2"},
};

constexpr Field<HSVData> hueSatMaps[] = {
    {Tag::ProfileHueSatMapData1, &LumarelData::setHueSatMapData1, "Found the HueSatMap1"},
    {Tag::ProfileHueSatMapData2, &LumarelData::setHueSatMapData2, "Found the HueSatMap2"},
};

} // namespace

// Each step edits the by-value copy of the record and decodes what it needs from the tags, whose
// bytes are still in the file's order. With no tags, as after a failed load(), the record comes
// back unchanged, except that overlayHueSatMaps() still clears its maps if it has map 1.
LumarelData DCPReader::parse(LumarelData record) const
{
    overlayCalibration(record);
    overlayLookTable(record);
    overlayHueSatMaps(record);
    overlayToneCurve(record);
    return record;
}

void DCPReader::overlayCalibration(LumarelData& record) const
{
    const auto overlay = [&](const auto& fields, const auto& decode) {
        for (const auto& [tag, set, logLine] : fields) {
            // A field whose tag is absent keeps the record's value. Without this check it would be
            // overwritten, since operator[] on a const map gives a default entry for a missing
            // key.
            if (tags.contains(tag)) {
                (record.*set)(decode(tags[tag].data));
                qDebug() << logLine;
            }
        }
    };
    const auto matrix = [this](const QByteArray& data) { return byteArrayToSRationalVector(data); };
    const auto code = [this](const QByteArray& data) {
        return ByteView(data, byteOrder).read<quint16>(0);
    };

    overlay(colorMatrices, matrix);
    overlay(illuminants, code);
    overlay(forwardMatrices, matrix);
}

void DCPReader::overlayLookTable(LumarelData& record) const
{
    if (!tags.contains(Tag::ProfileLookTableData))
        return;

    // A missing encoding or dimensions tag does not stop the overlay: the const map then yields a
    // default entry, whose empty data goes to the decoder.
    const int encoding = byteArrayToInt(tags[Tag::ProfileLookTableEncoding].data);
    const QVector3D dimensions = byteArrayToQVector3D(tags[Tag::ProfileLookTableDims].data);
    record.setLookUpTableData(byteArrayToTable(tags[Tag::ProfileLookTableData].data, dimensions),
                              dimensions, encoding);
    qDebug() << "Applied DCP Looktable";
}

void DCPReader::overlayHueSatMaps(LumarelData& record) const
{
    // The record's maps correct the record's matrices, not the ones that a look brings.
    if (record.hasHueSatMapData1()) {
        // Both maps go together: if the file brings only map 1, the record's map 2 must not stay
        // behind as its partner.
        record.setHueSatMapData1({});
        record.setHueSatMapData2({});
        record.setHueSatMapDimensions({});
    }

    // One set of dimensions serves both maps. Dimensions of 90, 30 and 1 call for 2700 cells of
    // three floats, or 32400 bytes, from each.
    const QVector3D dimensions = byteArrayToQVector3D(tags[Tag::ProfileHueSatMapDims].data);
    for (const auto& [tag, set, logLine] : hueSatMaps) {
        if (tags.contains(tag)) {
            qDebug() << logLine;
            (record.*set)(byteArrayToTable(tags[tag].data, dimensions));
            // Set only along with a map, so a file that has none does not bring its dimensions to
            // the record.
            record.setHueSatMapDimensions(dimensions);
        }
    }
}

void DCPReader::overlayToneCurve(LumarelData& record) const
{
    if (!tags.contains(Tag::ProfileToneCurve))
        return;

    const QByteArray data = tags[Tag::ProfileToneCurve].data;
    const std::vector<float> points = ByteView(data, byteOrder).floats();
    ToneCurve curve;
    curve.setCurve(points.data(), unsigned(points.size()));
    record.setToneCurve(curve);
}

HSVData DCPReader::byteArrayToTable(const QByteArray& data, const QVector3D& dimensions) const
{
    // No result, for instance from too little data, becomes a null table, which changes no colour
    // in a lookup.
    return storedtable::read(ByteView(data, byteOrder), 0, dimensions).value_or(HSVData());
}

int DCPReader::byteArrayToInt(const QByteArray& data) const
{
    return ByteView(data, byteOrder).read<qint32>(0);
}

LumarelData::Matrix DCPReader::byteArrayToSRationalVector(const QByteArray& data) const
{
    const ByteView bytes(data, byteOrder);
    LumarelData::Matrix matrix;
    // Each step takes 8 bytes, a numerator and then its denominator, and keeps them undivided. A 3
    // x 3 matrix has 72 bytes, so it yields nine pairs, the last read at offsets 64 and 68.
    for (quint64 offset = 0; offset < bytes.size(); offset += 2 * sizeof(qint32))
        matrix.append({bytes.read<qint32>(offset), bytes.read<qint32>(offset + sizeof(qint32))});
    return matrix;
}

QVector3D DCPReader::byteArrayToQVector3D(const QByteArray& data) const
{
    // Callers use the result twice: to size the tables, and as the dimensions stored in the
    // record.
    return storedtable::readDimensions(ByteView(data, byteOrder));
}
