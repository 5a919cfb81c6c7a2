/*
 * Builds the binary inputs of the tests: gzip streams, hue/saturation tables, profile containers
 * and DCP files. A Table encodes its cells as chunks, which a Container places behind a header of
 * offsets and sizes. A Dcp gathers encoded entries through chained add() calls, and its bytes()
 * lays them out as a TIFF-style directory followed by the data. In both, file() writes the gzipped
 * bytes to a temporary file, from which record(), profile() and reader() load them with the
 * library's own code.
 */
#include <support/builders.h>

#include <support/temporaryfile.h>

#include <lumarel/profile/lumarelreader.h>

#define ZLIB_CONST
#include <zlib.h>

#include <random>

QByteArray gzip(const QByteArray& bytes)
{
    // Zeroed fields make zlib use its default allocator.
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    constexpr int gzipHeader = 16;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipHeader, 8,
                 Z_DEFAULT_STRATEGY);
    // deflateBound() gives the largest size the result can have, so a single deflate() call with
    // Z_FINISH is enough. It needs the initialised stream, whose settings affect the bound.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.constData());
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    // The buffer is uninitialised beyond the bytes written, so the rest must be cut off.
    return packed.left(qsizetype(stream.total_out));
}

Table Table::uniform(quint32 hues, quint32 saturations, quint32 values, QVector3D cell)
{
    Table table{hues, saturations, values, {}};
    for (quint32 i = 0; i < hues * saturations * values; ++i)
        table.floats.insert(table.floats.end(), {cell.x(), cell.y(), cell.z()});
    return table;
}

Table Table::varied(quint32 hues, quint32 saturations, quint32 values, float maxShift)
{
    // The seed is the sum of the dimensions, so equal arguments give equal cells. varied(6, 2, 1)
    // and varied(6, 2, 1, 5) both start from 9: their scales are the same, and only the range of
    // their hue shifts differs.
    std::mt19937 random(hues + saturations + values);
    std::uniform_real_distribution<float> shift(-maxShift, maxShift);
    std::uniform_real_distribution<float> scale(0.75f, 1.25f);
    Table table{hues, saturations, values, {}};
    // A braced list is evaluated from left to right, which fixes the order of the draws: the
    // shift, then the two scales.
    for (quint32 i = 0; i < hues * saturations * values; ++i)
        table.floats.insert(table.floats.end(), {shift(random), scale(random), scale(random)});
    return table;
}

QList<QVector3D> Table::cells() const
{
    QList<QVector3D> cells;
    // The number of floats must be a multiple of three, or the last step reads past the end.
    for (std::size_t i = 0; i < floats.size(); i += 3)
        cells.append({floats[i], floats[i + 1], floats[i + 2]});
    return cells;
}

HSVData Table::toHsvData() const
{
    HSVData data;
    // The count is of floats, not cells: a table of 4 x 3 x 2 passes 72.
    data.setTable(dimensions(), floats.data(), unsigned(floats.size()));
    return data;
}

QByteArray Table::lookTableChunk(qint32 encoding) const
{
    return encode<quint32>({hues, saturations, values, quint32(encoding)}) + encode(floats);
}

QByteArray Table::hueSatMapChunk(quint32 tableCount, quint32 encoding) const
{
    // The encoding is written before the table count, the reverse of the parameters' order.
    return encode<quint32>({hues, saturations, values, encoding, tableCount}) + encode(floats);
}

Container Container::complete()
{
    // The map's header announces two tables, so the cells of the second are appended by hand.
    return {.json = R"({
                "ColorMatrix1": "0.7366 -0.3213 0.038 1. -1 0 0.12345 -0.12345 12",
                "ColorMatrix2": "2 0 0 0 2 0 0 0 2",
                "ForwardMatrix1": "3 0 0 0 3 0 0 0 3",
                "ForwardMatrix2": "4 0 0 0 4 0 0 0 4",
                "CalibrationIlluminant1": 3,
                "CalibrationIlluminant2": 23,
                "BaselineExposure": {"100": 0.35, "200": -0.5},
                "NoiseProfile": {"100": "0.0003 5e-007", "1600": "1 2 3 4 5 6"}})",
            .lookTable = Table::varied(4, 3, 2).lookTableChunk(7),
            .hueSatMap =
                Table::varied(6, 2, 1).hueSatMapChunk(2) + encode(Table::varied(6, 2, 1, 5).floats),
            .toneCurve = encode<float>({0, 0, 0.5f, 0.1f, 1, 1})};
}

QByteArray Container::bytes() const
{
    // Four letters, a 4-byte number, and an offset and a size of 4 bytes each for four chunks: 4 +
    // 4 + 4 * 8.
    constexpr qsizetype headerSize = 40;
    QByteArray header = "MORV" + encode<qint32>({1});
    QByteArray body;
    // The position of a chunk in this list decides which pair of the header describes it.
    for (const QByteArray& chunk : {json, lookTable, hueSatMap, toneCurve}) {
        // Offsets count from the start of the uncompressed file. With "{}" as JSON, that chunk is
        // at 40 and the next one that is not empty at 42; empty chunks get offset 0 and size 0.
        const qsizetype offset = chunk.isEmpty() ? 0 : headerSize + body.size();
        header += encode<quint32>({quint32(offset), quint32(chunk.size())});
        body += chunk;
    }
    return header + body;
}

QString Container::file() const
{
    return temporaryFile(gzip(bytes()));
}

LumarelData Container::record() const
{
    return LumarelReader::load(file());
}

Lumarel Container::profile() const
{
    Lumarel profile;
    profile.load({}, file());
    return profile;
}

Dcp Dcp::complete(QDataStream::ByteOrder order)
{
    Dcp dcp(order);
    // The tags go in by ascending number, as TIFF wants them, because bytes() does not sort.
    // Rationals are pairs, so {1, 2, -3, 4} is 1/2 and -3/4.
    dcp.add<qint32>(DcpTag::ColorMatrix1, Type::SRational, {1, 2, -3, 4})
        .add<qint32>(DcpTag::ColorMatrix2, Type::SRational, {5, 6})
        .add<quint16>(DcpTag::Illuminant1, Type::Short, {17})
        .add<quint16>(DcpTag::Illuminant2, Type::Short, {65535})
        .addTable(DcpTag::HueSatMapDims, DcpTag::HueSatMap1, Table::varied(8, 2, 1))
        .add(DcpTag::HueSatMap2, Type::Float, Table::varied(8, 2, 1, 5).floats)
        .add<float>(DcpTag::ToneCurve, Type::Float, {0, 0, 0.5f, 0.1f, 1, 1})
        .add<qint32>(DcpTag::ForwardMatrix1, Type::SRational, {7, 8})
        .add<qint32>(DcpTag::ForwardMatrix2, Type::SRational, {9, 0})
        .addLookTable(Table::varied(5, 3, 2))
        .add<quint32>(DcpTag::LookTableEncoding, Type::Long, {1});
    return dcp;
}

Dcp& Dcp::addTable(quint16 dimensionsTag, quint16 dataTag, const Table& table)
{
    return add<quint32>(dimensionsTag, Type::Long, {table.hues, table.saturations, table.values})
        .add(dataTag, Type::Float, table.floats);
}

Dcp& Dcp::addLookTable(const Table& table)
{
    return addTable(DcpTag::LookTableDims, DcpTag::LookTable, table);
}

QByteArray Dcp::bytes() const
{
    QByteArray head = m_order == QDataStream::LittleEndian ? "II" : "MM";
    // The directory begins at offset 8, straight after the byte order mark, the 2-byte number and
    // this offset.
    head += encode<quint16>({0x4352}, m_order) + encode<quint32>({8}, m_order) +
            encode<quint16>({quint16(m_entries.size())}, m_order);

    // No pointer to a next directory is needed; one byte in its place misaligns all the data.
    const qsizetype bodyOffset = head.size() + 12 * qsizetype(m_entries.size());
    // With 13 entries the directory ends at 10 + 12 * 13 = 166, so the first data begins at the
    // odd offset 167.
    QByteArray body(1, '\0');
    for (const auto& [tag, type, count, data] : m_entries) {
        head += encode<quint16>({tag, quint16(type)}, m_order) + encode<quint32>({count}, m_order);
        // As in TIFF, up to four bytes stand in the entry itself. The padding is not zero, so a
        // reader that takes a short as four bytes gets a wrong number.
        if (data.size() <= 4) {
            head += data.leftJustified(4, '\xff');
        } else {
            head += encode<quint32>({quint32(bodyOffset + body.size())}, m_order);
            body += data;
        }
    }
    return head + body;
}

QString Dcp::file() const
{
    return temporaryFile(gzip(bytes()));
}

DCPReader Dcp::reader() const
{
    DCPReader reader;
    // The result of load() is dropped, so a file that cannot be loaded still yields a reader.
    reader.load(file());
    return reader;
}

QByteArray overlappingDcp(quint16 entries, quint32 size)
{
    // The first 8 bytes of an empty DCP are its header, which points at the directory that follows
    // here.
    QByteArray bytes = Dcp().bytes().left(8) + encode<quint16>({entries});
    // Each entry claims `size` bytes from offset 0. For the file to have that length too, `size`
    // must be at least 10 + 12 * `entries`, since leftJustified() pads but does not cut.
    for (quint16 tag = 0; tag < entries; ++tag)
        bytes += encode<quint16>({tag, quint16(Dcp::Type::Byte)}) + encode<quint32>({size, 0});
    return bytes.leftJustified(size, '\0');
}
