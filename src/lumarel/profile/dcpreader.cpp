// The TIFF structure of a DCP file. What its tags mean is in dcpreader_overlay.cpp.

#include <lumarel/profile/dcpreader.h>

#include <lumarel/profile/byteview_p.h>
#include <lumarel/profile/profilefile_p.h>

#include <QDebug>

namespace {

constexpr qint16 supportedVersions[] = {0x4352, 0x4C54};

constexpr quint64 versionOffset = 2;
constexpr quint64 directoryPointerOffset = 4;
constexpr quint64 headerSize = 8;

constexpr quint64 entryCountSize = 2;
constexpr quint64 entrySize = 12;
constexpr quint64 valueFieldSize = 4;

bool isHeaderSound(const ByteView& file)
{
    if (file.size() < headerSize) {
        qCritical() << "Not a valid DCP file: The header is cut off";
        return false;
    }
    const auto version = file.read<qint16>(versionOffset);
    if (version != supportedVersions[0] && version != supportedVersions[1]) {
        qCritical() << "Version number does not match expected version. Found" << version
                    << "but expected" << supportedVersions[0] << "or" << supportedVersions[1];
        return false;
    }
    return true;
}

quint64 byteCount(const ImageFileDirectory& entry)
{
    // Widened first, as a 32-bit product can wrap: 0x20000000 values of 8 bytes would come to 0
    // and seem to fit in the value field.
    return quint64(entry.typeSize()) * entry.count();
}

bool fitsInValueField(const ImageFileDirectory& entry)
{
    return byteCount(entry) <= valueFieldSize;
}

bool isDataSound(const ByteView& file, const QList<ImageFileDirectory>& entries)
{
    quint64 total = 0;
    for (const ImageFileDirectory& entry : entries) {
        // Short values need no check of their own: they stand inside the directory, which
        // readEntries() has already found to lie within the file.
        if (!fitsInValueField(entry) && !file.contains(entry.valueOffset(), byteCount(entry))) {
            qCritical() << "Not a valid DCP file: The data of tag" << entry.tag()
                        << "lies outside the file";
            return false;
        }
        total += byteCount(entry);
    }

    // Entries may share their bytes, so the size of the file is no bound on what gets copied.
    if (total > profilefile::maxBytes) {
        qCritical() << "Not a valid DCP file: The data of its tags is larger than"
                    << profilefile::maxBytes << "bytes";
        return false;
    }
    return true;
}

} // namespace

// Works on a local buffer in a fixed order: unpack, find the byte order, check the header, read
// the entries, copy the tags, stopping at the first failure. Only readTags() fills the tags, and
// only after its checks, so a failure at any step leaves none.
bool DCPReader::load(const QString& path)
{
    entries.clear();
    tags.clear();

    std::optional<QByteArray> data = profilefile::read(path);
    if (!data) {
        qWarning() << "Could not open DCP file for reading:" << path;
        return false;
    }
    if (profilefile::isGzip(*data))
        data = gzipUncompress(*data);
    qDebug() << "Size is" << data->size();

    // Sets byteOrder, which the view needs to decode numbers and which parse() uses again later on
    // the bytes of the tags.
    if (!readByteOrder(*data))
        return false;
    const ByteView file(*data, byteOrder);
    const quint64 directory = file.read<quint32>(directoryPointerOffset);
    return isHeaderSound(file) && readEntries(file, directory) && readTags(file, directory);
}

bool DCPReader::tagInfo(unsigned short tag, unsigned int& count,
                        ImageFileDirectory::Type& type) const
{
    const auto found = tags.constFind(tag);
    if (found == tags.constEnd())
        return false;
    count = found->entry.count();
    type = found->entry.type();
    return true;
}

QByteArray DCPReader::gzipUncompress(const QByteArray& data)
{
    return profilefile::gzipUncompress(data);
}

bool DCPReader::readByteOrder(const QByteArray& data)
{
    // A file of fewer than two bytes, even an empty one, gives a shorter marker and fails the
    // comparison.
    const QByteArray marker = data.left(2);
    if (marker != "II" && marker != "MM") {
        qCritical() << "Not a valid DCP file: Invalid TIFF marker" << marker;
        return false;
    }
    byteOrder = marker == "II" ? QDataStream::LittleEndian : QDataStream::BigEndian;
    return true;
}

bool DCPReader::readEntries(const ByteView& file, quint64 directory)
{
    const auto count = file.read<quint16>(directory);
    if (!file.contains(directory, entryCountSize + count * entrySize)) {
        qCritical() << "Not a valid DCP file: The directory lies outside the file";
        return false;
    }

    QDataStream stream(file.borrow(directory + entryCountSize, count * entrySize));
    // A QDataStream starts out big-endian, so without this the entries of an II file would be read
    // with their bytes swapped.
    stream.setByteOrder(byteOrder);
    entries.resize(count);
    for (ImageFileDirectory& entry : entries)
        stream >> entry;
    return true;
}

bool DCPReader::readTags(const ByteView& file, quint64 directory)
{
    if (!isDataSound(file, entries))
        return false;

    // The last 4 bytes of the first entry: with the directory at 8, this is 8 + 2 + 12 - 4 = 18,
    // and 30 for the next entry.
    quint64 valueField = directory + entryCountSize + entrySize - valueFieldSize;
    for (const ImageFileDirectory& entry : std::as_const(entries)) {
        // Short values are taken from the bytes of the file, not from valueOffset(), which was
        // read as one 32-bit number. The SHORT 21 in an MM file is stored as 00 15 00 00, which
        // valueOffset() gives as 0x150000.
        const quint64 offset = fitsInValueField(entry) ? valueField : entry.valueOffset();
        QByteArray data = file.borrow(offset, byteCount(entry));
        // The copy lets the tag outlive the buffer in load().
        data.detach();
        // If a tag occurs twice, the later entry wins.
        tags.insert(entry.tag(), {entry, data});
        valueField += entrySize;
    }
    return true;
}
