#pragma once

#include <lumarel/profile/lanes_p.h>

// Conversions between RGB and HSV. Hue is in sixths of a turn: 0 is red, 2 green, 4 blue and 6 red
// again. The order of the operations decides how they round, and so is part of the result.

inline constexpr float hueTurn = 6.0f;

/// The largest value of a 16-bit channel.
inline constexpr float fullScale = 65535.0f;

/// From channels in [0, 1] to a hue in [0, 6], and a saturation and a value in [0, 1].
template <typename F>
LUMAREL_INLINE void rgbToHsv(F r, F g, F b, F& h, F& s, F& v)
{
    using lanes::all;
    const F maximum = lanes::max(lanes::max(b, g), r);
    const F minimum = lanes::min(lanes::min(b, g), r);
    const F gap = maximum - minimum;

    const F primary = r == maximum   ? (b > g ? all<F>(hueTurn) : F{})
                      : g == maximum ? all<F>(2.0f)
                                     : all<F>(4.0f);
    const F lean = r == maximum ? g - b : g == maximum ? b - r : r - g;

    // Greys are divided along with their neighbours, so their divisors are kept off zero.
    const F leastGap = all<F>(1e-5f);
    h = gap < leastGap ? F{} : lean / lanes::max(gap, leastGap) + primary;
    s = gap < leastGap ? F{} : gap / lanes::max(maximum, leastGap);
    v = maximum;
}

/// Back to channels, scaled to [0, 65535] and not rounded. A hue outside [1, 6), NaN included,
/// counts as lying between red and yellow.
template <typename F>
LUMAREL_INLINE void hsvToRgb(F h, F s, F v, F& r, F& g, F& b)
{
    const F sector = lanes::truncate(h);
    const F top = v * fullScale;
    const F span = s * top;
    const F bottom = top - span;
    const F falling = top - (h - sector) * span;
    const F rising = (bottom + top) - falling;

    const auto in1 = sector == 1.0f;
    const auto in2 = sector == 2.0f;
    const auto in3 = sector == 3.0f;
    const auto in4 = sector == 4.0f;
    const auto in5 = sector == 5.0f;
    r = in1 ? falling : (in2 | in3) ? bottom : in4 ? rising : top;
    g = (in1 | in2) ? top : in3 ? falling : (in4 | in5) ? bottom : rising;
    b = in2 ? rising : (in3 | in4) ? top : in5 ? falling : bottom;
}
