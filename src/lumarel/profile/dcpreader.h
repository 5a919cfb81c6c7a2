#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/profile/imagefiledirectory.h>
#include <lumarel/profile/lumareldata.h>

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector3D>

class ByteView;

/// A tag of a DCP file: its directory entry, and its values as they stand in the file.
struct TagData {
    ImageFileDirectory entry;
    QByteArray data;
};

/// Reads a look in the DNG camera profile (DCP) format, and lays it over a camera's record.
///
/// Copies are cheap and independent. One thread uses a reader at a time.
class LUMAREL_EXPORT DCPReader
{
public:
    /// Reads the file or resource at `path`, gzip-wrapped or plain and in either byte order, in
    /// place of what the reader held. On failure it logs why, holds no tags and returns false. A
    /// file of more than 128 MiB is refused, and so is one that inflates to more than 64 MiB or
    /// whose tags add up to that.
    bool load(const QString& path);

    /// The number and type of a tag's values. False, with both untouched, if there is no such tag.
    bool tagInfo(unsigned short tag, unsigned int& count, ImageFileDirectory::Type& type) const;

    /// Returns `record` with the matrices, illuminants, look table and hue/sat maps of the file in
    /// place of its own. Its validity and its values for each ISO stay as they are.
    ///
    /// A record that has hue/sat map 1 loses both maps, even if the file has none. A table that has
    /// less data than its dimensions announce comes out null. The file's tone curve is not applied.
    LumarelData parse(LumarelData record) const;

private:
    LUMAREL_NO_EXPORT static QByteArray gzipUncompress(const QByteArray& data);
    LUMAREL_NO_EXPORT bool readByteOrder(const QByteArray& data);
    LUMAREL_NO_EXPORT bool readEntries(const ByteView& file, quint64 directory);
    LUMAREL_NO_EXPORT bool readTags(const ByteView& file, quint64 directory);

    LUMAREL_NO_EXPORT void overlayCalibration(LumarelData& record) const;
    LUMAREL_NO_EXPORT void overlayLookTable(LumarelData& record) const;
    LUMAREL_NO_EXPORT void overlayHueSatMaps(LumarelData& record) const;
    LUMAREL_NO_EXPORT void overlayToneCurve(LumarelData& record) const;
    LUMAREL_NO_EXPORT HSVData byteArrayToTable(const QByteArray& data,
                                               const QVector3D& dimensions) const;
    LUMAREL_NO_EXPORT int byteArrayToInt(const QByteArray& data) const;
    LUMAREL_NO_EXPORT LumarelData::Matrix byteArrayToSRationalVector(const QByteArray& data) const;
    LUMAREL_NO_EXPORT QVector3D byteArrayToQVector3D(const QByteArray& data) const;

    QList<ImageFileDirectory> entries;
    QMap<quint16, TagData> tags;
    QDataStream::ByteOrder byteOrder = QDataStream::LittleEndian;
};
