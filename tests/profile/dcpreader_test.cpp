/*
 * Checks which files DCPReader::load() accepts and what tagInfo() then reports. A load replaces
 * the tags of the one before, and a refused load leaves none, so the tests reuse a filled reader
 * to show that nothing stale remains.
 */
#include <lumarel/profile/dcpreader.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/temporaryfile.h>

#include <gtest/gtest.h>

using Type = ImageFileDirectory::Type;

namespace {

/// What tagInfo() leaves in out-parameters that start as 99 and Double.
std::tuple<bool, unsigned, Type> info(const DCPReader& reader, quint16 tag)
{
    unsigned count = 99;
    Type type = Type::Double;
    const bool found = reader.tagInfo(tag, count, type);
    return {found, count, type};
}

// A tag that is not found leaves both out-parameters as the caller set them.
const std::tuple<bool, unsigned, Type> absent = {false, 99, Type::Double};

} // namespace

TEST(DCPReader, TellsTheCountAndTypeOfEachTag)
{
    // Tag 1 occurs twice and the later entry wins. Types 13 and 0 are not known to the reader and
    // come back as Undefined, with their counts kept.
    const QByteArray plain = Dcp()
                                 .add<quint8>(1, Type::Ascii, {1, 2, 3, 4, 5})
                                 .add<quint8>(2, Type(13), {1, 2, 3, 4, 5, 6})
                                 .add<quint8>(3, Type(0), {})
                                 .add<quint16>(1, Type::Short, {17})
                                 .bytes();
    LogCapture log;
    // In the third variant the bytes T and L, 0x54 and 0x4c, read in little-endian order as 0x4c54
    // = 19540, the second version number that the reader accepts.
    for (const QByteArray& bytes : {plain, gzip(plain), "IITL" + plain.mid(4)}) {
        DCPReader reader = Dcp::complete().reader();
        log.take();
        EXPECT_TRUE(reader.load(temporaryFile(bytes)));
        // The gzip variant reports 70 as well, so the size is that of the inflated data.
        EXPECT_EQ(log.take(), Lines{"debug: Size is 70"});

        EXPECT_EQ(info(reader, 1), std::tuple(true, 1u, Type::Short));
        EXPECT_EQ(info(reader, 2), std::tuple(true, 6u, Type::Undefined));
        EXPECT_EQ(info(reader, 3), std::tuple(true, 0u, Type::Undefined));
        EXPECT_EQ(info(reader, DcpTag::ColorMatrix1), absent);
    }
    // A directory without entries is still a valid file.
    EXPECT_TRUE(DCPReader().load(Dcp().file()));
}

TEST(DCPReader, SaysWhyItRefusesAFileAndKeepsNoTags)
{
    // The layout is an 8-byte header, a 2-byte count and two entries of 12 bytes, 34 bytes in all,
    // followed by the eight bytes of tag 2. The cuts below rely on it: 7 ends in the header, 9 in
    // the count, 33 in the last entry, and chopping one byte cuts the data of tag 2. The count of
    // tag 2 is at 8 + 2 + 12 + 4 = 26.
    const QByteArray good =
        Dcp().add<quint8>(1, Type::Byte, {1}).add<quint32>(2, Type::Long, {1, 2}).bytes();
    const std::string invalid = "critical: Not a valid DCP file: ";
    const std::string outside = invalid + "The data of tag 2 lies outside the file";
    const std::pair<QByteArray, std::string> cases[] = {
        {"", invalid + R"(Invalid TIFF marker "")"},
        {Container().bytes(), invalid + R"(Invalid TIFF marker "MO")"},
        {good.left(7), invalid + "The header is cut off"},
        {"II\xfe\xff" + good.mid(4), "critical: Version number does not match expected version. "
                                     "Found -2 but expected 17234 or 19540"},
        {good.left(9), invalid + "The directory lies outside the file"},
        {good.left(33), invalid + "The directory lies outside the file"},
        {good.chopped(1), outside},
        // A count whose size in bytes wraps to 0 in 32 bits.
        {QByteArray(good).replace(26, 4, encode<quint32>({1u << 30})), outside},
        {overlappingDcp(65, 1 << 20),
         invalid + "The data of its tags is larger than 67108864 bytes"},
    };
    LogCapture log;
    DCPReader reader;
    for (const auto& [bytes, line] : cases) {
        // Puts tag 1 back before each case, so that its absence afterwards shows that the refused
        // load dropped it.
        EXPECT_TRUE(reader.load(temporaryFile(good)));
        log.take();
        EXPECT_FALSE(reader.load(temporaryFile(bytes)));
        EXPECT_EQ(log.take(), (Lines{"debug: Size is " + std::to_string(bytes.size()), line}));
        EXPECT_EQ(info(reader, 1), absent);
    }

    EXPECT_FALSE(reader.load(""));
    EXPECT_EQ(log.take(), Lines{R"(warning: Could not open DCP file for reading: "")"});
    // 64 tags of 1 MiB come to exactly 67108864 bytes, which is still allowed; the 65 above are
    // not.
    EXPECT_TRUE(reader.load(temporaryFile(overlappingDcp(64, 1 << 20))));
}
