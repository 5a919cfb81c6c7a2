/*
 * Checks the HSV lookup table and the colour conversions around it. HSVData takes a grid of cells,
 * each a hue shift in degrees followed by a saturation and a value scale, and applyToHsv()
 * interpolates between them. Hues are counted in sixths of a turn, from 0 to 6. The results are
 * compared with hand-worked numbers and with a separate reference implementation.
 */
#include <lumarel/profile/hsv_p.h>
#include <lumarel/profile/hsvdata.h>

#include <support/logcapture.h>
#include <support/printers.h>
#include <support/reference.h>

#include <gtest/gtest.h>

#include <cmath>

using reference::Color;

namespace {

// applyToHsv() changes its arguments in place and also returns the result, and both must agree. A
// hue that comes out as NaN is let through, since NaN is unequal even to itself.
Color lookUp(const HSVData& table, Color hsv)
{
    const QVector3D returned = table.applyToHsv(hsv[0], hsv[1], hsv[2]);
    EXPECT_TRUE(std::isnan(hsv[0]) || returned == QVector3D(hsv[0], hsv[1], hsv[2]));
    return hsv;
}

Color toRgb(float h, float s, float v)
{
    Color rgb{};
    hsvToRgb(h, s, v, rgb[0], rgb[1], rgb[2]);
    return rgb;
}

} // namespace

TEST(HSVData, GivesTheHostItsCellsInDngOrder)
{
    const Table table = Table::varied(90, 30, 2);
    const HSVData data = table.toHsvData();
    EXPECT_EQ(data.cells(), table.cells());

    dng_hue_sat_map::HSBModify entry{};
    data.dngHueSatMap().GetDelta(2, 3, 1, entry);
    // Value is the outermost index, then hue, then saturation: 1 * 90 * 30 + 2 * 30 + 3 = 2763.
    EXPECT_EQ(QVector3D(entry.fHueShift, entry.fSatScale, entry.fValScale), table.cells()[2763]);
    EXPECT_EQ(data.dngHueSatMap().DeltasCount(), 5400u);
}

TEST(HSVData, IsNullUnlessTheCellsFillAGrid)
{
    const Lines tooMany = {"critical: DNG Exception when creating hue sat map: 100000"};
    // 8 * 2 * 1 is 16 cells, or 48 floats. With 50 the two spare floats are ignored, but 51 make a
    // 17th cell and are refused. A value count of 0 is taken as 1, and fractions are cut off. -8 *
    // -2 has the right product but is still refused, and 65536 * 65536 wraps to 0 in 32 bits.
    const struct {
        QVector3D dimensions;
        unsigned count;
        bool isNull;
        Lines log = {};
    } cases[] = {
        {{8, 2, 1}, 48, false},         {{8, 2, 1}, 50, false},
        {{8, 2, 0}, 48, false},         {{8.9f, 2.2f, 1.7f}, 48, false},
        {{8, 2, 1}, 51, true, tooMany}, {{8, 2, 1}, 47, true},
        {{8, 2, 1}, 2, true},           {{16, 1, 1}, 48, true},
        {{0, 2, 1}, 48, true},          {{8, 0, 1}, 48, true},
        {{-8, -2, 1}, 48, true},        {{8, 2, -1}, 48, true},
        {{8, 2, NAN}, 48, true},        {{INFINITY, 2, 1}, 48, true},
        {{65536, 65536, 1}, 48, true},  {{700, 700, 700}, 48, true},
    };
    const std::vector<float> floats(51, 1.0f);
    LogCapture log;
    for (const auto& [dimensions, count, isNull, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(dimensions) + std::to_string(count));
        // Starts from a filled table, so a null result shows that a refused setTable() also drops
        // the old cells.
        HSVData data = Table::varied(4, 4, 4).toHsvData();
        data.setTable(dimensions, floats.data(), count);
        EXPECT_EQ(data.isNull(), isNull);
        EXPECT_EQ(log.take(), lines);
        // Cells of all ones shift the hue by one degree, 1/60 of a sixth, so 5.9 stays put just
        // when there is no table.
        EXPECT_EQ(lookUp(data, {5.9f, 1, 1})[0] == 5.9f, isNull);
    }
}

TEST(HSVData, CopiesAreIndependentAndAMoveLeavesNull)
{
    const Table first = Table::varied(4, 2, 1);
    const Table second = Table::varied(4, 2, 1, 5);
    HSVData data = first.toHsvData();
    HSVData copy = data;
    // The copy is taken before this call and must keep the first table.
    data.setTable(second.dimensions(), second.floats.data(), unsigned(second.floats.size()));
    EXPECT_EQ(copy.cells(), first.cells());

    data = std::move(copy);
    EXPECT_EQ(data.cells(), first.cells());
    EXPECT_TRUE(copy.isNull());
}

TEST(HSVData, WrapsTheHueOnceAndClampsTheRest)
{
    const auto adjusted = [](QVector3D cell, Color hsv) {
        return lookUp(Table::uniform(6, 2, 1, cell).toHsvData(), hsv);
    };
    // 30 degrees are 0.5 sixths, so 5.75 becomes 6.25 and wraps to 0.25. Saturation 1.5 is clamped
    // to 1 and value -0.5 to 0.
    EXPECT_EQ(adjusted({30, 2, -1}, {5.75f, 0.75f, 0.5f}), (Color{0.25f, 1, 0}));
    // The hue wraps the other way, from -0.25 to 5.75, and a NaN saturation becomes 0.
    EXPECT_EQ(adjusted({-30, NAN, 0.5f}, {0.25f, 0.75f, 0.5f}), (Color{5.75f, 0, 0.25f}));
    // 420 degrees are 7 sixths. 12.75 loses a single turn, so the result of 6.75 is still off the
    // circle.
    EXPECT_NEAR(adjusted({420, 1, 1}, {5.75f, 1, 1})[0], 6.75f, 1e-5f);
}

TEST(HSVData, InterpolatesAsTheReferenceDoes)
{
    Table noValueCount = Table::varied(90, 30, 1);
    noValueCount.values = 0;
    for (const Table& table :
         {Table::varied(1, 2, 1), Table::varied(8, 2, 1), noValueCount, Table::varied(36, 8, 16)}) {
        const HSVData data = table.toHsvData();
        // 6 is a whole turn and 1 the last row of saturation and value, where a neighbour beyond
        // the grid would be needed. The comparison is exact, so even a reordered float operation
        // can fail it.
        for (const float h : {0.0f, 1.3f, 5.9f, 6.0f}) {
            for (const float s : {0.0f, 0.37f, 1.0f}) {
                for (const float v : {0.0f, 0.81f, 1.0f})
                    ASSERT_EQ(lookUp(data, {h, s, v}), reference::lookUp(table, {h, s, v}));
            }
        }
    }
}

TEST(HSVData, StaysInsideTheTableForAnyColour)
{
    const HSVData data = Table::varied(4, 3, 2).toHsvData();
    // Converting 3e38, infinity or NaN to an integer is undefined in C++, so a position has to be
    // bounded before it becomes an index. The range check below also fails for NaN. The hue is
    // left out, as it may remain off the circle.
    for (const float x : {-1.0f, 7.0f, 3e38f, -3e38f, INFINITY, NAN}) {
        const Color hsv = lookUp(data, {x, x, x});
        EXPECT_TRUE(hsv[1] >= 0 && hsv[1] <= 1 && hsv[2] >= 0 && hsv[2] <= 1) << x;
    }
}

TEST(Hsv, FromRgbGivesHuesInSixthsOfATurn)
{
    // For {1, 0, 0.5} red is the largest, so the hue is (0 - 0.5) / 1 = -0.5, raised by 6 to 5.5.
    // A spread of 0.000005 counts as grey, with hue and saturation 0 but the value kept.
    const std::pair<Color, Color> cases[] = {
        {{1, 0, 0}, {0, 1, 1}},       {{1, 1, 0}, {1, 1, 1}},
        {{0, 1, 0}, {2, 1, 1}},       {{0.25f, 0.25f, 0.5f}, {4, 0.5f, 0.5f}},
        {{1, 0, 0.5f}, {5.5f, 1, 1}}, {{0.5f, 0.500005f, 0.5f}, {0, 0, 0.500005f}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [rgb, expected] : cases) {
        Color hsv{};
        rgbToHsv(rgb[0], rgb[1], rgb[2], hsv[0], hsv[1], hsv[2]);
        EXPECT_EQ(hsv, expected);
    }
}

TEST(Hsv, ToRgbTakesTheLastRuleForAHueOffTheCircle)
{
    EXPECT_EQ(toRgb(2, 1, 1), (Color{0, 65535, 0}));
    // 7 is not one of the sectors 0 to 5. The last rule gives full red, no blue, and green from
    // the fraction: 0.5 * 65535 = 32767.5.
    EXPECT_EQ(toRgb(7.5f, 1, 1), (Color{65535, 32767.5f, 0}));
    for (const float h : {6.0f, -2.0f, 3e38f, -3e38f, INFINITY, -INFINITY, NAN}) {
        const Color rgb = toRgb(h, 1, 1);
        // Green is not compared, because it depends on the fraction of the hue.
        EXPECT_EQ(std::pair(rgb[0], rgb[2]), std::pair(65535.0f, 0.0f)) << h;
    }
}
