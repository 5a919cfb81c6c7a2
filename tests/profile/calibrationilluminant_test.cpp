/*
 * Pins down how a light source code is normalised on construction, then named, turned into a
 * temperature and compared. Equality goes by the code while ordering goes by the temperature, so
 * the two can disagree.
 */
#include <lumarel/profile/calibrationilluminant.h>

#include <support/logcapture.h>
#include <support/printers.h>

#include <gtest/gtest.h>

#include <map>

using Illuminant = CalibrationIlluminant;

TEST(CalibrationIlluminant, KeepsKnownCodesAndCallsTheRestOther)
{
    // Both ends of each range are included; a code outside them becomes 255.
    const std::pair<unsigned, unsigned> known[] = {
        {0, 4},    {9, 24},    {64, 67},   {81, 83},   {85, 88},
        {90, 100}, {110, 110}, {120, 120}, {254, 255}, {65535, 65535}};
    // Runs past 16 bits on purpose: 65536 cut to 16 bits would be 0, a known code, instead of 255.
    for (unsigned code = 0; code < 65560; ++code) {
        const bool isKnown = std::any_of(std::begin(known), std::end(known), [&](auto range) {
            return range.first <= code && code <= range.second;
        });
        ASSERT_EQ(Illuminant(code).toInt(), isKnown ? code : 255u);
    }
    EXPECT_EQ(Illuminant(~0u), Illuminant::LightSource::Other);
}

TEST(CalibrationIlluminant, HasNamesAndTemperatures)
{
    const std::map<unsigned, const char*> names = {
        {5, "Other"}, {17, "Standard Light A"}, {100, "PC Set 5"}, {120, "BW"}, {65535, "None"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(Illuminant(code).toString(), name);

    const std::map<unsigned, double> kelvins = {{1, 5500}, {15, 3525}, {21, 6500}, {24, 3200}};
    for (const auto& [code, kelvin] : kelvins)
        EXPECT_EQ(Illuminant(code).toTemperature(), kelvin);
}

TEST(CalibrationIlluminant, IsEqualByCodeAndOrderedByTemperature)
{
    // Chosen so that the codes and temperatures run in opposite directions here: 16 is the higher
    // code but the cooler light.
    EXPECT_TRUE(Illuminant(16) < Illuminant(15));
    EXPECT_TRUE(Illuminant(22) > Illuminant(21));

    const Illuminant daylight(1);
    const Illuminant flash(4);
    EXPECT_TRUE(daylight != flash && daylight != flash.lightSource());
    // Both have the same temperature, so neither is less, yet they are unequal. Code that sorts or
    // keys by < must not take "neither less" to mean equal.
    EXPECT_FALSE(daylight == flash || daylight < flash || daylight > flash);
}

TEST(CalibrationIlluminant, WarnsInOrderOfThoseWithoutATemperature)
{
    LogCapture log;
    EXPECT_EQ(Illuminant().toTemperature(), 0.0);
    // Both lookups fail and log, and the log below expects 81 before 82, so the operator has to
    // ask its left side first.
    EXPECT_FALSE(Illuminant(81) < Illuminant(82));

    const std::string line = "warning: Unhandled calibration illuminant, cannot get temperature: ";
    EXPECT_EQ(log.take(), (Lines{line + R"("Unknown" ( 0 ))", line + R"("As Shot" ( 81 ))",
                                 line + R"("Auto" ( 82 ))"}));
}
