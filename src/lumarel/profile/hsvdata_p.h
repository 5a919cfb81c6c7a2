#pragma once

#include <lumarel/profile/hsv_p.h>
#include <lumarel/profile/hsvdata.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace hsvgrid {

inline constexpr int floatsPerCell = 3;
inline constexpr int bytesPerCell = floatsPerCell * sizeof(float);
static_assert(sizeof(QVector3D) == bytesPerCell);

/// The number of cells in a grid. Nothing if a division count is below 1 or not a number, or if the
/// size of the cells in bytes passes 32 bits, which is the DNG SDK's limit.
inline std::optional<int> cellCount(double hues, double saturations, double values)
{
    const double cells = hues * saturations * values;
    if (hues >= 1 && saturations >= 1 && values >= 1 &&
        cells * bytesPerCell <= std::numeric_limits<std::uint32_t>::max())
        return int(cells);
    return std::nullopt;
}

/// Where colours lie along one axis of the grid: between the division `index` and the next.
template <typename F>
struct Position {
    lanes::IntsLike<F> index;
    F weight0;
    F weight1;
};

template <typename F>
LUMAREL_INLINE Position<F> locate(F scaled, int maxIndex)
{
    using Ints = lanes::IntsLike<F>;
    // The limit is applied to ints because a float cannot hold every one of them.
    const Ints unlimited = lanes::convert<Ints>(lanes::clamp(scaled, 0x1p30f));
    const Ints index = lanes::min(unlimited, lanes::all<Ints>(maxIndex));
    const F fraction = scaled - lanes::convert<F>(index);
    return {index, 1.0f - fraction, fraction};
}

/// Blends lane by lane, each lane by its own position.
template <typename F>
LUMAREL_INLINE F blend(const Position<F>& position, F first, F second)
{
    return position.weight0 * first + position.weight1 * second;
}

/// Blends all lanes by the position of one pixel.
template <typename F>
LUMAREL_INLINE F blend(const Position<F>& position, std::size_t pixel, F first, F second)
{
    return lanes::at(position.weight0, pixel) * first + lanes::at(position.weight1, pixel) * second;
}

} // namespace hsvgrid

template <typename F>
LUMAREL_INLINE void HSVData::applyToLanes(F& h, F& s, F& v) const
{
    using namespace hsvgrid;
    using Ints = lanes::IntsLike<F>;
    constexpr std::size_t width = lanes::count<F>;

    const Position<F> hue = locate(h * hueScale, maxHueIndex);
    const Position<F> sat = locate(s * satScale, maxSatIndex);
    const Position<F> val = locate(v * valScale, std::max(maxValIndex, 0));

    // The last hue division blends toward the first: hue is a circle.
    const Ints firstHue = (val.index * valStep + sat.index) * floatsPerCell;
    const Ints thisHue = firstHue + hue.index * (hueStep * floatsPerCell);
    const Ints nextHue = hue.index < maxHueIndex ? thisHue + hueStep * floatsPerCell : firstHue;

    // The cells of two neighbouring saturations are six floats in a row, and one load of a row is
    // far cheaper than collecting its floats one by one. So hue and value are blended a pixel at a
    // time, with the row lying across the lanes, and then the lanes are turned back into pixels.
    // The loads reach up to two floats past the row; fillValues() leaves room for that.
    constexpr std::size_t floatsPerRow = std::size_t(2) * floatsPerCell;
    constexpr std::size_t rowLength = (floatsPerRow + width - 1) / width * width;
    const auto* const table = reinterpret_cast<const float*>(values.constData());
    F row[rowLength];
    for (std::size_t start = 0; start < rowLength; start += width) {
        for (std::size_t pixel = 0; pixel < width; ++pixel) {
            const float* const a = table + start + lanes::at(thisHue, pixel);
            const float* const b = table + start + lanes::at(nextHue, pixel);
            F blended = blend(hue, pixel, lanes::load<F>(a), lanes::load<F>(b));
            if (valDivisions >= 2) {
                const int up = valStep * floatsPerCell;
                const F above = blend(hue, pixel, lanes::load<F>(a + up), lanes::load<F>(b + up));
                blended = blend(val, pixel, blended, above);
            }
            row[start + pixel] = blended;
        }
        lanes::transpose(row + start);
    }

    constexpr float sixthsPerDegree = hueTurn / 360.0f;
    const F shifted = h + blend(sat, row[0], row[3]) * sixthsPerDegree;
    h = shifted < 0.0f ? shifted + hueTurn : shifted >= hueTurn ? shifted - hueTurn : shifted;
    s = lanes::clamp(s * blend(sat, row[1], row[4]), 1.0f);
    v = lanes::clamp(v * blend(sat, row[2], row[5]), 1.0f);
}
