#pragma once

#include <lumarel/application/lumarel.h>

#include <opencv2/core/utility.hpp>

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

/// Develops rows of a 16-bit image of three or four channels. OpenCV's threads share one worker and
/// only read it.
class ParallelLUT : public cv::ParallelLoopBody
{
public:
    ParallelLUT(cv::Mat& image, const Lumarel& profile, std::atomic<bool>* cancel);

    void operator()(const cv::Range& rows) const override;

private:
    /// As many pixels as F has lanes.
    template <typename F>
    struct Pixels {
        F r, g, b;
    };

    static float applyBaselineExposure(float value, float ev);
    void fillExposureTable();

    void developRowBaseline(std::uint16_t* row) const;
    void developRowWide(std::uint16_t* row) const;

    template <typename F>
    inline void developRow(std::uint16_t* row) const;
    template <typename F, std::size_t Channels>
    inline void developPixels(std::uint16_t* values, std::size_t count) const;
    template <typename F, std::size_t Channels>
    inline void readExposed(const std::uint16_t* values, std::span<Pixels<F>> block) const;
    template <typename F>
    static inline void applyLookTable(const HSVData& table, std::span<Pixels<F>> block);
    template <typename F, std::size_t Channels>
    static inline void write(std::span<Pixels<F>> block, std::uint16_t* values);

    cv::Mat* image;
    const Lumarel* profile;
    bool fourChannels;
    std::atomic<bool>* cancel;
    LumarelData data;
    ToneCurve toneCurve;
    HSVData lookTable;
    double baselineExposure;
    bool hasLookTable;
    bool hasToneCurve;

    /// Each 16-bit value after the exposure step, on the scale that the next step takes.
    std::vector<float> exposed;
};
