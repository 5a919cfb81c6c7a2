#include <lumarel/application/parallellut_p.h>

#include <lumarel/profile/hsvdata_p.h>
#include <lumarel/profile/tonecurve_p.h>

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#define LUMAREL_WIDE_TARGET [[gnu::target("avx2")]]
#else
#define LUMAREL_WIDE_TARGET
#endif

namespace {

constexpr int valueCount = 65536;
constexpr float encodingGamma = 2.2f;

/// Each step runs over a whole block before the next begins. The pixels of a block do not depend on
/// each other, so the processor works on the next ones while it waits for a table or a division.
constexpr std::size_t pixelsPerBlock = 128;

} // namespace

ParallelLUT::ParallelLUT(cv::Mat& image, const Lumarel& profile, std::atomic<bool>* cancel)
    : image(&image),
      profile(&profile),
      fourChannels(image.channels() == 4),
      cancel(cancel),
      data(this->profile->data()),
      toneCurve(data.toneCurve()),
      lookTable(data.lookUpTableData()),
      baselineExposure(profile.getBaseLineExposure()),
      hasLookTable(!lookTable.isNull()),
      hasToneCurve(!toneCurve.isEmpty()),
      exposed(valueCount)
{
    fillExposureTable();
}

float ParallelLUT::applyBaselineExposure(float value, float ev)
{
    if (ev == 0.0f)
        return value;
    const auto linear = float(std::pow(2.0, double(ev)) * std::pow(value, encodingGamma));
    return std::pow(std::clamp(linear, 0.0f, 1.0f), 1.0f / encodingGamma);
}

void ParallelLUT::fillExposureTable()
{
    const auto ev = float(baselineExposure);
    const auto fill = [this, ev](const cv::Range& values) {
        for (int value = values.start; value < values.end; ++value) {
            const float x = applyBaselineExposure(float(value / double(fullScale)), ev);
            // The look table takes [0, 1] and NaN as 1; the tone curve, 16 bits and NaN as 0.
            exposed[std::size_t(value)] =
                hasLookTable ? lanes::clamp(lanes::min(x, 1.0f), 1.0f)
                             : lanes::clamp(float(x * double(fullScale)), fullScale);
        }
    };
    // On one thread this would take as long as all the pixels of a preview do on eight.
    constexpr int stripes = 32;
    cv::parallel_for_(cv::Range(0, valueCount), fill, stripes);
}

template <typename F, std::size_t Channels>
LUMAREL_INLINE void ParallelLUT::readExposed(const std::uint16_t* values,
                                             std::span<Pixels<F>> block) const
{
    const float* const table = exposed.data();
    for (auto& [r, g, b] : block) {
        r = lanes::generate<F>([&](std::size_t i) { return table[values[i * Channels]]; });
        g = lanes::generate<F>([&](std::size_t i) { return table[values[i * Channels + 1]]; });
        b = lanes::generate<F>([&](std::size_t i) { return table[values[i * Channels + 2]]; });
        values += lanes::count<F> * Channels;
    }
}

/// Takes channels in [0, 1] and leaves them on the 16-bit scale.
template <typename F>
LUMAREL_INLINE void ParallelLUT::applyLookTable(const HSVData& table, std::span<Pixels<F>> block)
{
    // Hue, saturation and value take the places of the three channels meanwhile.
    for (auto& [r, g, b] : block)
        rgbToHsv(r, g, b, r, g, b);
    for (auto& [h, s, v] : block)
        table.applyToLanes(h, s, v);
    for (auto& [h, s, v] : block)
        hsvToRgb(h, s, v, h, s, v);
}

template <typename F, std::size_t Channels>
LUMAREL_INLINE void ParallelLUT::write(std::span<Pixels<F>> block, std::uint16_t* values)
{
    using Ints = lanes::IntsLike<F>;
    for (const auto& [r, g, b] : block) {
        const Ints channels[] = {lanes::convert<Ints>(r), lanes::convert<Ints>(g),
                                 lanes::convert<Ints>(b)};
        for (std::size_t i = 0; i < lanes::count<F>; ++i, values += Channels) {
            for (std::size_t channel = 0; channel < 3; ++channel)
                values[channel] = std::uint16_t(lanes::at(channels[channel], i));
        }
    }
}

/// Develops `count` pixels: as many as fill the lanes of F, and then the rest one by one.
template <typename F, std::size_t Channels>
LUMAREL_INLINE void ParallelLUT::developPixels(std::uint16_t* values, std::size_t count) const
{
    constexpr std::size_t width = lanes::count<F>;
    Pixels<F> storage[pixelsPerBlock / width];
    while (count >= width) {
        const std::span block(storage, std::min(count, pixelsPerBlock) / width);
        readExposed<F, Channels>(values, block);
        if (hasLookTable)
            applyLookTable(lookTable, block);
        if (hasToneCurve) {
            for (auto& [r, g, b] : block)
                toneCurve.applyToLanes(r, g, b);
        }
        write<F, Channels>(block, values);

        values += block.size() * width * Channels;
        count -= block.size() * width;
    }
    if constexpr (width > 1)
        developPixels<float, Channels>(values, count);
}

template <typename F>
LUMAREL_INLINE void ParallelLUT::developRow(std::uint16_t* row) const
{
    if (fourChannels)
        developPixels<F, 4>(row, std::size_t(image->cols));
    else
        developPixels<F, 3>(row, std::size_t(image->cols));
}

void ParallelLUT::developRowBaseline(std::uint16_t* row) const
{
    developRow<lanes::Floats<4>>(row);
}

LUMAREL_WIDE_TARGET void ParallelLUT::developRowWide(std::uint16_t* row) const
{
    developRow<lanes::Floats<8>>(row);
}

void ParallelLUT::operator()(const cv::Range& rows) const
{
    // OpenCV has asked the processor already, and says no after cv::setUseOptimized(false).
    const bool isWide = cv::checkHardwareSupport(CV_CPU_AVX2);

    for (int y = rows.start; y < rows.end; ++y) {
        if (cancel != nullptr && cancel->load())
            return;
        if (isWide)
            developRowWide(image->ptr<std::uint16_t>(y));
        else
            developRowBaseline(image->ptr<std::uint16_t>(y));
    }
}
