/*
 * Checks LumarelReader::load() on whole files: the fields of a complete container, plain and
 * gzipped input, damaged headers and the limit on inflated size. A container opens with a 40-byte
 * header: the marker MORV, a version, and four pairs of offset and size that locate the chunks. A
 * refused file yields a default record and a warning.
 */
#include <lumarel/profile/lumarelreader.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/printers.h>
#include <support/temporaryfile.h>

#include <gtest/gtest.h>

namespace {

const std::string badHeader = "warning: Camera profile header is incorrect";

LumarelData load(const QByteArray& bytes)
{
    return LumarelReader::load(temporaryFile(bytes));
}

// Overwrites 32-bit header fields in place, so the length of the file and the other offsets stay
// as they were.
QByteArray patched(QByteArray bytes, qsizetype offset, const std::vector<quint32>& fields)
{
    return bytes.replace(offset, encode(fields).size(), encode(fields));
}

} // namespace

TEST(LumarelReader, ReadsEveryField)
{
    LogCapture log;
    const LumarelData record = Container::complete().record();
    EXPECT_EQ(log.take(), Lines());
    EXPECT_TRUE(record.isValid());

    EXPECT_EQ(fractions(record.colorMatrix1()),
              "7366/10000 -3213/10000 380/10000 10000/10000 -10000/10000 0/10000 1234/10000 "
              "-1234/10000 120000/10000");
    EXPECT_EQ(record.colorMatrix2().value(8).numerator, 20000);
    EXPECT_EQ(record.forwardMatrix1().value(8).numerator, 30000);
    EXPECT_EQ(record.forwardMatrix2().value(8).numerator, 40000);
    EXPECT_EQ(record.calibrationIlluminant1(), 3);
    EXPECT_EQ(record.calibrationIlluminant2(), 23);
    EXPECT_EQ(record.baselineExposure(), (QMap<QString, double>{{"100", 0.35}, {"200", -0.5}}));
    // The text is stored as written; noiseProfile(iso) turns it into numbers.
    EXPECT_EQ(record.noiseProfile().value("100"), "0.0003 5e-007");

    EXPECT_EQ(record.lookUpTableDimensions(), QVector3D(4, 3, 2));
    EXPECT_EQ(record.lookUpTableEncoding(), 7);
    EXPECT_EQ(record.lookUpTableData().cells(), Table::varied(4, 3, 2).cells());
    EXPECT_EQ(record.hueSatMapDimensions(), QVector3D(6, 2, 1));
    EXPECT_EQ(record.hueSatMapData1().cells(), Table::varied(6, 2, 1).cells());
    EXPECT_EQ(record.hueSatMapData2().cells(), Table::varied(6, 2, 1, 5).cells());
}

TEST(LumarelReader, TakesPlainFilesAndImperfectStreams)
{
    const QByteArray plain = Container::complete().bytes();
    const std::string expected = describe(Container::complete().record());
    LogCapture log;
    // gzip ends with eight bytes of checksum and length, and a stream without them is accepted. A
    // second member is ignored. Offset 32 is the fourth pair of the header, and pointing it
    // outside the file changes nothing and logs nothing.
    for (const QByteArray& bytes :
         {plain, gzip(plain).chopped(8), gzip(plain) + gzip("a second member"),
          patched(plain, 32, {0, ~0u}), patched(plain, 32, {~0u, 0})})
        EXPECT_EQ(describe(load(bytes)), expected);
    EXPECT_EQ(log.take(), Lines());
}

TEST(LumarelReader, SaysWhyItRefusesAFile)
{
    const QByteArray plain = Container::complete().bytes();
    const QByteArray packed = gzip(plain);
    // A version cut off after one byte reads as 0. At offset 16 is the second pair, where
    // 0xffffffff + 2 would wrap to 1 in 32 bits and seem to lie inside the file. Cutting at 15
    // splits the size of the JSON chunk, so no JSON is found. A wrong checksum is refused even
    // though an absent one is accepted.
    const std::pair<QByteArray, Lines> cases[] = {
        {"", {badHeader}},
        {"MORW" + plain.mid(4), {badHeader}},
        {"MORV\x01", {"warning: Unhandled camera profile version: 0"}},
        {patched(plain, 4, {~0u}), {"warning: Unhandled camera profile version: -1"}},
        {plain.chopped(1), {badHeader}},
        {patched(plain, 16, {~0u, 2}), {badHeader}},
        {plain.left(15),
         {"warning: Could not parse camera profile JSON data",
          "warning: Could not parse JSON profile data"}},
        {packed.left(4), {"warning: gUncompress: Input data is truncated", badHeader}},
        {packed.left(5), {badHeader}},
        {patched(packed, packed.size() - 8, {0}), {badHeader}}, // a wrong checksum
    };
    LogCapture log;
    for (const auto& [bytes, lines] : cases) {
        SCOPED_TRACE(bytes.left(40).toHex().toStdString());
        EXPECT_EQ(describe(load(bytes)), describe(LumarelData()));
        EXPECT_EQ(log.take(), lines);
    }

    EXPECT_FALSE(LumarelReader::load("missing").isValid());
    EXPECT_EQ(log.take(), Lines{R"(warning: Could not open camera profile: "missing")"});
}

TEST(LumarelReader, InflatesUpTo64MiB)
{
    // Zeros after the last chunk do no harm, so the padding brings a valid container to exactly
    // 67108864 bytes. One byte more is refused, which logs the size and then the header warning.
    const QByteArray largest = Container().bytes().leftJustified(64 << 20, '\0');
    LogCapture log;
    EXPECT_TRUE(load(gzip(largest)).isValid());
    EXPECT_FALSE(load(gzip(largest + '\0')).isValid());
    EXPECT_EQ(
        log.take(),
        (Lines{"warning: gUncompress: Inflated data is larger than 67108864 bytes", badHeader}));
}
