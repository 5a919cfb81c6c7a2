#pragma once

#include <lumarel/application/lumarel.h>
#include <lumarel/profile/dcpreader.h>
#include <lumarel/profile/lumareldata.h>

#include <QByteArray>
#include <QDataStream>

#include <vector>

/// The tags of a DCP file, numbered as in the DNG standard.
namespace DcpTag {
enum : quint16 {
    ColorMatrix1 = 50721,
    ColorMatrix2 = 50722,
    Illuminant1 = 50778,
    Illuminant2 = 50779,
    HueSatMapDims = 50937,
    HueSatMap1 = 50938,
    HueSatMap2 = 50939,
    ToneCurve = 50940,
    ForwardMatrix1 = 50964,
    ForwardMatrix2 = 50965,
    LookTableDims = 50981,
    LookTable = 50982,
    LookTableEncoding = 51108,
};
} // namespace DcpTag

template <typename T>
QByteArray encode(const std::vector<T>& values,
                  QDataStream::ByteOrder order = QDataStream::LittleEndian)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QDataStream::WriteOnly);
    stream.setByteOrder(order);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (const T& value : values)
        stream << value;
    return bytes;
}

QByteArray gzip(const QByteArray& bytes);

/// A hue/saturation table as plain numbers.
struct Table {
    quint32 hues = 0;
    quint32 saturations = 0;
    quint32 values = 0;
    std::vector<float> floats;

    /// The same adjustment everywhere.
    static Table uniform(quint32 hues, quint32 saturations, quint32 values, QVector3D cell);

    /// No two cells alike: hue shifts within `maxShift` degrees, and scales within a quarter of 1.
    static Table varied(quint32 hues, quint32 saturations, quint32 values, float maxShift = 20);

    QVector3D dimensions() const { return {float(hues), float(saturations), float(values)}; }
    QList<QVector3D> cells() const;
    HSVData toHsvData() const;

    QByteArray lookTableChunk(qint32 encoding = 0) const;

    /// With one table; append the cells of a second if `tableCount` announces it.
    QByteArray hueSatMapChunk(quint32 tableCount = 1, quint32 encoding = 0) const;
};

/// A profile container.
struct Container {
    QByteArray json = "{}";
    QByteArray lookTable = {};
    QByteArray hueSatMap = {};
    QByteArray toneCurve = {};

    /// One that fills every field of a record.
    static Container complete();

    QByteArray bytes() const;
    QString file() const;
    LumarelData record() const;
    Lumarel profile() const;
};

/// A DCP file, with its tags in the order in which they are added.
class Dcp
{
public:
    using Type = ImageFileDirectory::Type;

    explicit Dcp(QDataStream::ByteOrder order = QDataStream::LittleEndian) : m_order(order) {}

    /// One with every tag that has an effect, and other values than Container::complete().
    static Dcp complete(QDataStream::ByteOrder order = QDataStream::LittleEndian);

    template <typename T>
    Dcp& add(quint16 tag, Type type, const std::vector<T>& values)
    {
        const std::size_t count = type == Type::SRational ? values.size() / 2 : values.size();
        m_entries.push_back({tag, type, quint32(count), encode(values, m_order)});
        return *this;
    }

    Dcp& addTable(quint16 dimensionsTag, quint16 dataTag, const Table& table);
    Dcp& addLookTable(const Table& table);

    QByteArray bytes() const;
    QString file() const;
    DCPReader reader() const;

private:
    struct Entry {
        quint16 tag;
        Type type;
        quint32 count;
        QByteArray data;
    };

    QDataStream::ByteOrder m_order;
    std::vector<Entry> m_entries;
};

/// A plain DCP file of `size` bytes with `entries` entries that each cover the whole of it.
QByteArray overlappingDcp(quint16 entries, quint32 size);
