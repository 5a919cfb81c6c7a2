/*
 * Checks LumarelData, the record of a camera profile: its presence tests, what a move leaves
 * behind, and how it is filled from the JSON and table chunks of a container. JSON with odd
 * content still gives a valid record, while a malformed table chunk leaves the whole record as if
 * newly made. Noise profiles are kept as text and parsed when asked for.
 */
#include <lumarel/profile/lumareldata.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/printers.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

LumarelData fromJson(const QByteArray& json)
{
    return Container{.json = json}.record();
}

/// The presence tests as a row of digits: matrices, illuminants, curve, maps, look, values by ISO.
std::string presence(const LumarelData& r)
{
    std::string digits;
    for (const bool has :
         {r.hasColorMatrix1(), r.hasColorMatrix2(), r.hasForwardMatrix1(), r.hasForwardMatrix2(),
          r.hasCalibrationIlluminant1(), r.hasCalibrationIlluminant2(), r.hasToneCurve(),
          r.hasHueSatMapDimensions(), r.hasHueSatMapData1(), r.hasHueSatMapData2(),
          r.hasLookUpTableDimensions(), r.hasLookUpTableData(), r.hasBaselineExposure(),
          r.hasNoiseProfile()})
        digits += has ? '1' : '0';
    return digits;
}

// The seventh digit is the tone curve, which a default record already reports as present.
const std::string onlyTheCurve = "00000010000000";

} // namespace

TEST(LumarelData, EachPresenceTestLooksAtItsOwnField)
{
    LumarelData record;
    EXPECT_EQ(presence(record), onlyTheCurve);

    record.setColorMatrix2({{1, 0}});
    record.setForwardMatrix1({{1, 0}});
    record.setCalibrationIlluminant1(65535);
    record.setHueSatMapData2(Table::varied(2, 2, 1).toHsvData());
    // -0.0 equals 0, so these dimensions count as absent. NaN differs from 0, so the look
    // dimensions below count as present although there are no cells.
    record.setHueSatMapDimensions({-0.0f, 0, 0});
    record.setLookUpTableData({}, {0, NAN, 0}, 1);
    EXPECT_EQ(presence(record), "01101010011000");
    // Setting fields does not make a record valid.
    EXPECT_FALSE(record.isValid());
}

TEST(LumarelData, AMoveLeavesOnlyTheScalars)
{
    LumarelData source = Container::complete().record();
    LumarelData target = source;
    // The target is filled beforehand, so the move has to replace existing contents.
    target = std::move(source);
    EXPECT_EQ(presence(target), "11111111111111");
    // The illuminants and both sets of dimensions remain. The tone curve digit is 0 here, so a
    // moved-from record is not the same as a default one.
    EXPECT_EQ(presence(source), "00001101001000");
}

TEST(JsonChunk, ReadsMatrixValuesToFourPlaces)
{
    // Values become numerators over 10000, with further places cut off: -09.99999 gives -99999.
    // 214748 * 10000 still fits in 32 signed bits, whereas 214749 * 10000 = 2147490000 exceeds
    // 2147483647. Unreadable text gives 0 without a message. With a point, the cases of 10 or more
    // are refused, though as whole numbers they pass. The raw strings leave the escapes to the
    // JSON parser.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {".5", 5000},
        {"-.5", -5000},
        {"+0.5", 5000},
        {"00.5", 5000},
        {"-09.99999", -99999},
        {"-1.", -10000},
        {"214748", 2147480000},
        {"-214748", -2147480000},
        {"", 0},
        {"abc", 0},
        {"1e9", 0},
        {"x.5", 0},
        {"12.5", {}},
        {"-10.0", {}},
        {"99999999999.5", {}},
        {R"(12\t.5)", {}},
        {"214749", {}},
        {R"(300000\u0000)", {}}, // Qt reads a number up to a NUL
        {"-214749", {}},
        {"99999999999999999999999", {}},
    };
    LogCapture log;
    for (const auto& [text, numerator] : cases) {
        SCOPED_TRACE(text);
        // The text is the first of nine values split at spaces, so an empty text still counts as a
        // value and reads as 0.
        const auto matrix = fromJson(R"({"CalibrationIlluminant1": 1, "ColorMatrix1": ")" +
                                     QByteArray(text) + R"( 0 0 0 0 0 0 0 0"})")
                                .colorMatrix1();
        const Lines refusal = {"critical: Invalid rational value: \"" + std::string(text) + '"'};
        EXPECT_EQ(log.take(), numerator ? Lines() : refusal);
        // A refused value is dropped, not replaced, which leaves eight and moves the next one to
        // the front.
        ASSERT_EQ(matrix.size(), numerator ? 9 : 8);
        EXPECT_EQ(matrix.first().numerator, numerator.value_or(0));
    }
}

TEST(JsonChunk, OddContentIsSkippedAndTheRecordStaysValid)
{
    // Illuminant 1 and forward matrix 1 are skipped unless the key ColorMatrix1 exists, but the
    // matrix itself need not be usable: with "1  2" the illuminant is still read. 17.5 is not an
    // integer and reads as no illuminant. 4294967313 is 2^32 + 17 and would pass for 17 if cut to
    // 32 bits.
    const struct {
        const char* json;
        std::string presence;
        Lines log = {};
    } cases[] = {
        {"[1]", onlyTheCurve},
        {R"({"CalibrationIlluminant1": 17, "ForwardMatrix1": "1 0 0 0 1 0 0 0 1"})", onlyTheCurve},
        {R"({"BaselineExposure": 1, "NoiseProfile": ["1 2"]})", onlyTheCurve},
        {R"({"ColorMatrix2": "1 0 0 0 1 0 0 0 1", "ForwardMatrix2": "1 0 0 0 1 0 0 0 1"})",
         "01010010000000",
         {"critical: Profile contains ColorMatrix2 but no corresponding CalibrationIlluminant2"}},
        {R"({"ColorMatrix1": "1  2", "CalibrationIlluminant1": 17})",
         "00001010000000",
         {R"(warning: String to rational expected 9 values but got 3 QList("1", "", "2") | "1  2")"}},
        {R"({"ColorMatrix1": 1, "CalibrationIlluminant1": 17.5})",
         onlyTheCurve,
         {R"(warning: String to rational expected 9 values but got 1 QList("") | "")"}},
        {R"({"ColorMatrix1": "1 0 0 0 1 0 0 0 1", "CalibrationIlluminant1": 4294967313,
             "ColorMatrix2": "1 0 0 0 1 0 0 0 1", "CalibrationIlluminant2": -1})",
         "11000010000000"},
    };
    LogCapture log;
    for (const auto& [json, expected, lines] : cases) {
        SCOPED_TRACE(json);
        const LumarelData record = fromJson(json);
        EXPECT_TRUE(record.isValid());
        EXPECT_EQ(presence(record), expected);
        EXPECT_EQ(log.take(), lines);
    }
}

TEST(TableChunks, AMalformedChunkSetsNothingAndInvalidatesTheRecord)
{
    const Table table = Table::varied(4, 3, 2);
    const std::string look = "warning: Could not parse LookTable profile data";
    const std::string maps = "warning: Could not parse HueSatMap profile data";
    // 2^31 * 2^31 * 4 cells wrap to 0 in 64 bits. When the second HueSatMap is one byte short, the
    // intact first is not kept either. In the last case each of the three chunks logs its own
    // failure, so an early one does not stop the rest, and the bad tone curve logs nothing.
    const std::pair<Container, Lines> cases[] = {
        {{.lookTable = table.lookTableChunk().left(15)}, {look}},
        {{.lookTable = table.lookTableChunk().chopped(1)}, {look}},
        {{.lookTable = Table{4, 3, 0, table.floats}.lookTableChunk()}, {look}},
        {{.lookTable = Table{1u << 31, 1u << 31, 4, table.floats}.lookTableChunk()}, {look}},
        {{.hueSatMap = table.hueSatMapChunk(1, 1).left(19)}, {maps}},
        {{.hueSatMap = table.hueSatMapChunk().chopped(1)}, {maps}},
        {{.hueSatMap = table.hueSatMapChunk(2) + encode(table.floats).chopped(1)}, {maps}},
        {{.hueSatMap = table.hueSatMapChunk(1, ~0u)},
         {"warning: Unhandled HueSatMap table encoding: 4294967295", maps}},
        {{.json = "{", .lookTable = "x", .hueSatMap = "x", .toneCurve = "x"},
         {"warning: Could not parse camera profile JSON data",
          "warning: Could not parse JSON profile data", look, maps}},
    };
    LogCapture log;
    for (const auto& [container, lines] : cases) {
        EXPECT_EQ(describe(container.record()), describe(LumarelData()));
        EXPECT_EQ(log.take(), lines);
    }
}

TEST(TableChunks, AreReadWithoutJsonAndOnlyACountOfTwoMeansTwoMaps)
{
    const Table table = Table::varied(4, 3, 1);
    const LogCapture log;
    // The chunk claims three maps and holds data for two, yet just the first is read. The map is
    // kept although the record, having no JSON, is invalid.
    const LumarelData record =
        Container{.json = {}, .hueSatMap = table.hueSatMapChunk(3) + encode(table.floats)}.record();
    EXPECT_FALSE(record.isValid());
    EXPECT_EQ(presence(record), "00000011100000");
}

TEST(NoiseProfile, HasOneFunctionForEachPair)
{
    const LumarelData record = Container::complete().record();
    ASSERT_EQ(record.noiseProfile(100).NumFunctions(), 1u);
    EXPECT_EQ(record.noiseProfile(100).NoiseFunction(0).Offset(), 5e-7);
    // The text is split into pairs of scale and offset, one function each, so three functions come
    // from six numbers.
    ASSERT_EQ(record.noiseProfile(1600).NumFunctions(), 3u);
    EXPECT_EQ(record.noiseProfile(1600).NoiseFunction(2).Scale(), 5);
}

TEST(NoiseProfile, IsEmptyWithAWarningWhenTheTextIsUnusable)
{
    // The keys match the index of the warning expected below; 0 has no entry. The trailing space
    // in "2" makes an empty third value. In "3" the x reads as 0, which is refused as a scale,
    // while "4" shows that an offset of 0 passes but a negative one rejects the whole profile,
    // including its good first pair.
    const LumarelData record = fromJson(R"({"NoiseProfile":
        {"1": 7, "2": "0.1 0.2 ", "3": "x 1", "4": "1 0 2 -0.5", "5": "1 nan"}})");
    const Lines warnings = {
        "Missing noise profile value",
        R"(Noise profile values aren't even: QList(""))",
        R"(Noise profile values aren't even: QList("0.1", "0.2", ""))",
        R"(Invalid noise function: 0 1 in QList("x", "1"))",
        R"(Invalid noise function: 2 -0.5 in QList("1", "0", "2", "-0.5"))",
        R"(Invalid noise function: 1 nan in QList("1", "nan"))",
    };
    LogCapture log;
    for (std::size_t iso = 0; iso < warnings.size(); ++iso) {
        // The text is parsed by this call and not while loading, so the warning appears here.
        EXPECT_EQ(record.noiseProfile(int(iso)).NumFunctions(), 0u);
        EXPECT_EQ(log.take(), Lines{"warning: " + warnings[iso]});
    }
}
