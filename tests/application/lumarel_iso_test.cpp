/*
 * Tests how a Lumarel picks an entry for an ISO from the JSON tables of its container. Exposure
 * goes to a nearby key and has the caller's offset added, while noise text is replaced only if a
 * key lies within two stops. The log shows which key was chosen.
 */
#include <lumarel/application/lumarel.h>

#include <support/builders.h>
#include <support/logcapture.h>
#include <support/printers.h>

#include <gtest/gtest.h>

#include <climits>

TEST(IsoChoice, TakesTheNearestExposureAndAddsTheOffset)
{
    const char* const single = R"({"100": 1})";
    // ISO 300 is as far from 200 as from 400, and 75 as far from 50 as from 100. Both ties go to
    // the key that sorts first as text.
    const char* const several = R"({"50": 1, "100": 2, "200": 3, "400": 4})";
    const struct {
        const char* table;
        int iso;
        double exposure;
        std::string logged;
    } cases[] = {
        {"{}", 100, 0.25, R"("" instead 100)"},
        {single, 100, 1.25, ""},
        {single, INT_MIN, 1.25, R"("100" instead -2147483648)"},
        {several, 200, 3.25, "200 3.25"},
        {several, 300, 3.25, R"("200" instead 300)"},
        {several, 75, 2.25, R"("100" instead 75)"},
        {several, INT_MAX, 4.25, R"("400" instead 2147483647)"},
        {several, INT_MIN, 0.25, R"("" instead -2147483648)"},
        {R"({"100": 1, "low": 2})", 40, 2.25, R"("low" instead 40)"},
    };
    LogCapture log;
    for (const auto& [table, iso, exposure, logged] : cases) {
        SCOPED_TRACE(table + std::to_string(iso));
        Lumarel profile = Container{R"({"BaselineExposure": )" + QByteArray(table) + '}'}.profile();
        // A value that no case expects, so the load must replace it even where the table has no
        // entry and only the offset remains.
        profile.setBaseLineExposure(9);
        log.take();

        profile.loadBaseLineExposure(iso, 0.25);
        EXPECT_EQ(profile.getBaseLineExposure(), exposure);
        EXPECT_EQ(log.take(), logged.empty()
                                  ? Lines()
                                  : Lines{"debug: Found BLE for ISO " + logged + " Offset: 0.25"});
    }
}

TEST(IsoChoice, TakesNoiseFromWithinTwoStopsOrKeepsTheEarlierText)
{
    // One profile goes through all steps, so their order matters. Two stops are a factor of four:
    // 25 still reaches 100 and 24 does not, 25600 still reaches 6400 and 25700 does not. ISO 800
    // is three stops from both and keeps the text of the step before.
    const struct {
        int iso;
        QString text;
        std::string logged;
    } steps[] = {
        {24, "", ""},       {25, "low", R"("100" instead 25)"},
        {25700, "low", ""}, {25600, "high", R"("6400" instead 25600)"},
        {800, "high", ""},  {0, "high", ""},
        {-100, "high", ""}, {100, "low", R"(100 "low")"},
    };
    LogCapture log;
    Lumarel profile = Container{R"({"NoiseProfile": {"100": "low", "6400": "high"}})"}.profile();
    log.take();
    for (const auto& [iso, text, logged] : steps) {
        SCOPED_TRACE(iso);
        profile.loadNoiseProfile(iso);
        EXPECT_EQ(profile.getNoiseProfile(), text);
        EXPECT_EQ(log.take(),
                  logged.empty() ? Lines() : Lines{"debug: Found NoiseProfile for ISO " + logged});
    }
}
