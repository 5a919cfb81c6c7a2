/*
 * Pins down what other code may rely on in the dng types: maps copy by value, bad sizes and
 * indices throw, and one noise function answers for any plane asked.
 */
#include <lumarel/platform/dngsdk.h>

#include <gtest/gtest.h>

#include <type_traits>

// Code that compiles against the stand-ins must compile against the SDK.
static_assert(!std::is_base_of_v<std::exception, dng_exception>);
// A plain std::vector is no substitute for dng_std_vector, which is why the noise test fills the
// latter.
static_assert(!std::is_constructible_v<dng_noise_profile, std::vector<dng_noise_function>>);

TEST(DngHueSatMap, WritingOneCopyLeavesTheOther)
{
    dng_hue_sat_map original;
    original.SetDivisions(2, 2, 1);
    original.SetDelta(1, 1, 0, {10, 1, 1});
    dng_hue_sat_map copy = original;
    copy.SetDelta(1, 1, 0, {20, 1, 1});

    dng_hue_sat_map::HSBModify entry{};
    original.GetDelta(1, 1, 0, entry);
    EXPECT_EQ(entry.fHueShift, 10);
}

TEST(DngHueSatMap, ThrowsRatherThanOverflow)
{
    dng_hue_sat_map map;
    // 2^31 * 2^31 * 4 is 2^64 entries, a product that wraps to 0 in 64 bits.
    EXPECT_THROW(map.SetDivisions(0x80000000, 0x80000000, 4), dng_exception);
    // No divisions are set, so even entry 0, 0, 0 is out of range.
    EXPECT_THROW(map.SetDelta(0, 0, 0, {}), dng_exception);
}

TEST(DngNoiseProfile, ASingleFunctionServesEveryPlane)
{
    dng_std_vector<dng_noise_function> functions;
    functions.emplace_back(1, 2);
    EXPECT_EQ(dng_noise_profile(functions).NoiseFunction(2).Offset(), 2);
    EXPECT_THROW(dng_noise_profile().NoiseFunction(0), dng_exception);
}
