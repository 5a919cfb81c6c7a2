/*
 * Tones a pixel without branches, so that the same templates can serve a single float or several
 * lanes at once. Clamped copies of the channels go through rgbTone, and storeIfInRange then picks
 * between them and the untouched originals. The table must not be empty, which ToneCurve::apply
 * checks beforehand.
 */
#pragma once

#include <lumarel/profile/hsv_p.h>
#include <lumarel/profile/tonecurve.h>

template <typename F>
LUMAREL_INLINE F ToneCurve::clampValue(F value)
{
    return lanes::clamp(value, fullScale);
}

template <typename F>
LUMAREL_INLINE F ToneCurve::lookUp(F value) const
{
    const float* const entries = table.constData();
    // The index is not checked, so the value must already be clamped to the table's range.
    const auto index = lanes::convert<lanes::IntsLike<F>>(value);
    return lanes::generate<F>([&](std::size_t lane) { return entries[lanes::at(index, lane)]; });
}

template <typename F>
LUMAREL_INLINE void ToneCurve::rgbTone(F& r, F& g, F& b) const
{
    const F lower = lanes::min(r, g);
    const F upper = lanes::max(r, g);
    const F largest = lanes::max(upper, b);
    const F smallest = lanes::min(lower, b);
    // The median: for 10, 30 and 20, lower is 10 and upper 30, so max(10, min(30, 20)) is 20.
    const F middle = lanes::max(lower, lanes::min(upper, b));

    const F tonedLargest = lookUp(largest);
    const F tonedSmallest = lookUp(smallest);
    // A grey has no span, and nothing to divide by it either.
    const F span = largest > smallest ? largest - smallest : lanes::all<F>(1.0f);
    // Channels 10000, 20000 and 40000 whose ends are toned to 12000 and 48000 give 36000 * 10000 /
    // 30000 + 12000 = 24000.
    const F tonedMiddle =
        (tonedLargest - tonedSmallest) * (middle - smallest) / span + tonedSmallest;

    // Of channels that tie for the largest, the first is looked up and the next interpolated. The
    // two can come out a rounding apart.
    const auto greenIsLargest = (g > r) & (g >= b);
    // r and g are overwritten in turn, so the later lines rely on greenIsLargest and upper, taken
    // from the old values.
    r = r == largest ? tonedLargest : r == middle ? tonedMiddle : tonedSmallest;
    g = greenIsLargest ? tonedLargest : g == middle ? tonedMiddle : tonedSmallest;
    b = b > upper ? tonedLargest : b == middle ? tonedMiddle : tonedSmallest;
}

template <typename F>
LUMAREL_INLINE void ToneCurve::storeIfInRange(F& r, F& g, F& b, F tonedR, F tonedG, F tonedB)
{
    // Tests the values before clamping: (-5, 70000, 80000) stays, while (-5, 70000, 300) is toned
    // as (0, 65535, 300). NaN fails both comparisons, so it counts as inside and is replaced.
    const auto allOutside = ((r < 0.0f) | (r > fullScale)) & ((g < 0.0f) | (g > fullScale)) &
                            ((b < 0.0f) | (b > fullScale));
    r = allOutside ? r : tonedR;
    g = allOutside ? g : tonedG;
    b = allOutside ? b : tonedB;
}

template <typename F>
LUMAREL_INLINE void ToneCurve::applyToLanes(F& r, F& g, F& b) const
{
    F tonedR = clampValue(r);
    F tonedG = clampValue(g);
    F tonedB = clampValue(b);
    rgbTone(tonedR, tonedG, tonedB);
    storeIfInRange(r, g, b, tonedR, tonedG, tonedB);
}
