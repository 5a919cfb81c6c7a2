/*
 * Holds the tone curve against fixed points and against the reference code, for single channels
 * and for whole colours. toned() passes one colour through apply(), and tableOf() uses it to read
 * back the curve at each 16-bit value, which the tests then compare for exact equality.
 */
#include <lumarel/profile/tonecurve.h>

#include <support/reference.h>

#include <gtest/gtest.h>

#include <cmath>

using reference::Color;

namespace {

Color toned(const ToneCurve& curve, Color rgb)
{
    curve.apply(rgb[0], rgb[1], rgb[2]);
    return rgb;
}

std::vector<float> tableOf(const ToneCurve& curve)
{
    // With the other channels at 0 the first is the largest, so its result is the curve's own
    // value and not an interpolated one.
    std::vector<float> table;
    for (int i = 0; i < 65536; ++i)
        table.push_back(toned(curve, {float(i), 0, 0})[0]);
    return table;
}

} // namespace

TEST(ToneCurve, PassesThroughItsKnownPoints)
{
    // Inputs beyond 0 and 1 give exactly those limits, but 1 itself gives 0.99993, which is why
    // the table ends near 65530.41 and not at 65535.
    const std::pair<double, double> points[] = {
        {-1, 0}, {0, 0}, {0.1, 0.09}, {0.32, 0.43}, {0.66, 0.87}, {1, 0.99993}, {1.01, 1}};
    for (const auto& [x, y] : points)
        EXPECT_NEAR(ToneCurve::evaluate(x), y, 3e-5) << x;
}

TEST(ToneCurve, IsTheBuiltInCurveWhateverDataItIsGiven)
{
    ToneCurve curve;
    const std::vector<float> table = tableOf(curve);
    EXPECT_EQ(table, reference::toneTable());
    EXPECT_EQ(table.back(), 65530.4140625f);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));

    const float identity[] = {0, 0, 1, 1};
    // An identity curve would show at once if it were used, and the null pointer with a count of
    // 99 would crash if it were read.
    curve.setCurve(identity, 4);
    curve.setCurve(nullptr, 99);
    EXPECT_EQ(tableOf(curve), table);
}

TEST(ToneCurve, TonesEveryOrderTieAndExcessAsTheReferenceDoes)
{
    const ToneCurve curve;
    // 100 and 100.75 share a table entry, and the rest bring in ties, both limits and values
    // beyond them.
    const float values[] = {-5, 0, 0.5f, 100, 100.75f, 7777.7f, 40001, 65535, 70000, INFINITY, NAN};
    for (const float r : values) {
        for (const float g : values) {
            for (const float b : values)
                ASSERT_EQ(toned(curve, {r, g, b}), reference::tone({r, g, b}));
        }
    }
    EXPECT_EQ(toned(curve, {-1, -2, 70000}), (Color{-1, -2, 70000}));
    // NaN is neither below 0 nor above 65535, so this colour is toned: 70000 is cut to 65535, and
    // NaN and -5 become 0.
    EXPECT_EQ(toned(curve, {70000, NAN, -5}), (Color{65530.4140625f, 0, 0}));
}

TEST(ToneCurve, AMovedFromCurveIsEmptyAndHarmless)
{
    ToneCurve source;
    const ToneCurve target = std::move(source);
    EXPECT_FALSE(target.isEmpty());
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(toned(source, {1, 2, 3}), (Color{1, 2, 3}));
}
