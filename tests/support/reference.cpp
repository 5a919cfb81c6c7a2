/*
 * Develops an image one pixel at a time in plain code, as the standard for the tests. apply()
 * takes each pixel through expose(), then through rgbToHsv(), lookUp() and hsvToRgb() if the look
 * has cells, and last through tone(), which reads a table made once from curve(). Colours run from
 * 0 to 1 until the look is done and from 0 to 65535 in tone(). The order of operations and the
 * changes between float and double are part of the result, since tests compare it for exact
 * equality.
 */
#include <support/reference.h>

#include <algorithm>
#include <cmath>

namespace reference {
namespace {

double curve(double x)
{
    const long double exact = x;
    // The cube is computed in long double and rounded to float, while the square stays a double;
    // other types would change the last digits. At 0.1 the first piece gives 0.010964 + 0.079036 =
    // 0.09.
    const double cube = float(exact * exact * exact);
    const double square = x * x;
    if (x <= 0.1)
        return 10.964 * cube + 0.79036 * x;
    if (x <= 0.32)
        return 5.1329 * square - 6.1457 * cube + 0.27707 * x + 0.01711;
    if (x <= 0.66)
        return 0.22365 * square - 1.0319 * cube + 1.848 * x - 0.15046;
    return 1.7838 * std::pow(x, 3.0) - 5.3515 * square + 5.5276 * x - 0.95997;
}

float clamp(float x, float top)
{
    if (x > top)
        return top;
    // NaN fails both comparisons and becomes 0.
    return x > 0 ? x : 0;
}

// Tones the outer two by table and keeps the middle one at the same relative place between them:
// halfway before is halfway after. `large` must be greater than `small`, or this divides by zero.
void toneOrdered(float& large, float& middle, float& small)
{
    const float tonedLarge = toneTable()[std::size_t(large)];
    const float tonedSmall = toneTable()[std::size_t(small)];
    // Needs the untoned outer values, so they are overwritten only afterwards.
    middle = ((tonedLarge - tonedSmall) * (middle - small)) / (large - small) + tonedSmall;
    large = tonedLarge;
    small = tonedSmall;
}

float expose(float x, float ev)
{
    // Leaves the value exact, where raising it to a power and back would round it.
    if (ev == 0)
        return x;
    // The exposure acts on linear light: 0.5 at +1 becomes about 0.218, doubles to 0.435, and
    // returns as 0.685.
    float y = float(std::pow(2.0, double(ev)) * double(powf(x, 2.2f)));
    if (y > 1)
        y = 1;
    if (0 > y)
        y = 0;
    return powf(y, 0.45454544f);
}

} // namespace

const std::vector<float>& toneTable()
{
    static const std::vector<float> table = [] {
        std::vector<float> entries(65536);
        // Entry i holds the curve at i / 65535, scaled back; only this division is done in float.
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = float(curve(float(i) / 65535.0f) * 65535.0);
        return entries;
    }();
    return table;
}

Color tone(Color rgb)
{
    // One channel within the range, or a NaN, is enough for the whole colour to be clamped and
    // toned.
    if (std::all_of(rgb.begin(), rgb.end(), [](float x) { return x < 0 || x > 65535; }))
        return rgb;

    float r = clamp(rgb[0], 65535);
    float g = clamp(rgb[1], 65535);
    float b = clamp(rgb[2], 65535);
    // The order of the tests settles ties, and each call of toneOrdered() gets a largest value
    // strictly above its smallest.
    if (r >= g) {
        if (g > b) {
            toneOrdered(r, g, b);
        } else if (b > r) {
            toneOrdered(b, r, g);
        } else if (b > g) {
            toneOrdered(r, b, g);
        } else {
            // Here g equals b, and r may equal both. The table is read directly because a grey
            // would make toneOrdered() divide by zero.
            r = toneTable()[std::size_t(r)];
            g = toneTable()[std::size_t(g)];
            b = g;
        }
    } else if (r >= b) {
        toneOrdered(g, r, b);
    } else if (b > g) {
        toneOrdered(b, g, r);
    } else {
        toneOrdered(g, b, r);
    }
    return {r, g, b};
}

Color rgbToHsv(Color rgb)
{
    const auto [r, g, b] = rgb;
    const float maximum = std::max({r, g, b});
    const float gap = maximum - std::min({r, g, b});
    // Avoids dividing by zero for greys and black. A single 16-bit step is about 0.000015 and
    // still counts as a colour.
    if (gap < 0.00001f)
        return {0, 0, maximum};

    float h = 0;
    // Hue runs from 0 to 6. For (1, 0, 0.5) the quotient is -0.5, and adding 6 makes it 5.5.
    if (r == maximum)
        h = (g - b) / gap + (b > g ? 6.0f : 0.0f);
    else if (g == maximum)
        h = (b - r) / gap + 2.0f;
    else
        h = (r - g) / gap + 4.0f;
    return {h, gap / maximum, maximum};
}

Color lookUp(const Table& table, Color hsv)
{
    auto [h, s, v] = hsv;
    const int hues = int(table.hues);
    const int saturations = int(table.saturations);
    const int values = int(table.values);

    const float hs = h * (hues < 2 ? 0.0f : float(hues) / 6.0f);
    int hIndex0 = std::max(int(hs), 0);
    int hIndex1 = hIndex0 + 1;
    // Hue is a circle, so the last cell's neighbour is the first. With 8 hues, 5.5 lands at 7.33:
    // a third of the way from cell 7 to cell 0.
    if (hIndex0 >= hues - 1) {
        hIndex0 = hues - 1;
        hIndex1 = 0;
    }
    const float hFract1 = hs - float(hIndex0);
    const float hFract0 = 1 - hFract1;

    const float ss = s * float(saturations - 1);
    // Stops one short of the last cell so that sIndex + 1 exists: with 3 saturations, s = 1 gives
    // index 1 and fraction 1. The table needs at least two saturations.
    const int sIndex = std::max(std::min(int(ss), saturations - 2), 0);
    const float sFract1 = ss - float(sIndex);
    const float sFract0 = 1 - sFract1;

    const float vs = v * float(values - 1);
    const int vIndex = std::max(std::min(int(vs), values - 2), 0);
    const float vFract1 = vs - float(vIndex);
    const float vFract0 = 1 - vFract1;

    Color result{};
    for (std::size_t component = 0; component < 3; ++component) {
        // Saturation varies fastest, then hue, then value. In a table of 4 hues and 3 saturations,
        // value 1, hue 2, saturation 1 is cell (1 * 4 + 2) * 3 + 1 = 19.
        const auto cell = [&](int val, int hue, int sat) {
            return table
                .floats[3 * std::size_t((val * hues + hue) * saturations + sat) + component];
        };
        const auto overHue = [&](int val, int sat) {
            return hFract0 * cell(val, hIndex0, sat) + hFract1 * cell(val, hIndex1, sat);
        };
        const auto overValue = [&](int sat) {
            // A table with one value level has no second level to blend with.
            if (values < 2)
                return overHue(0, sat);
            return vFract0 * overHue(vIndex, sat) + vFract1 * overHue(vIndex + 1, sat);
        };
        result[component] = sFract0 * overValue(sIndex) + sFract1 * overValue(sIndex + 1);
    }

    // The shift is in degrees and 60 of them make one unit: -20 takes 0.1 to -0.233, which wraps
    // to 5.767. One wrap is enough for shifts of up to 360 degrees.
    h = h + result[0] * 0.016666668f;
    if (h < 0)
        h = h + 6;
    else if (h >= 6)
        h = h - 6;
    return {h, clamp(s * result[1], 1), clamp(v * result[2], 1)};
}

Color hsvToRgb(Color hsv)
{
    const auto [h, s, value] = hsv;
    const float v = value * 65535.0f;
    const float i = std::trunc(h);
    const float f = h - i;
    const float sv = s * v;
    const float p = v - sv;
    const float q = v - f * sv;
    const float t = (p + v) - q;
    if (i == 1)
        return {q, v, p};
    if (i == 2)
        return {p, v, t};
    if (i == 3)
        return {p, q, v};
    if (i == 4)
        return {t, p, v};
    if (i == 5)
        return {v, p, q};
    // Serves hue 0, and also 6, which rounding can give when a tiny negative hue is wrapped; t
    // then equals p, as for 0.
    return {v, t, p};
}

void apply(cv::Mat& image, const Table& look, double exposure)
{
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            // The image must have 16-bit values and at least three channels; it is changed in
            // place.
            auto* const pixel = image.ptr<quint16>(y, x);
            Color rgb{};
            for (std::size_t c = 0; c < 3; ++c)
                rgb[c] = expose(float(pixel[c] / 65535.0), float(exposure));

            if (look.floats.empty()) {
                for (float& value : rgb)
                    value = float(value * 65535.0);
            } else {
                for (float& value : rgb)
                    value = clamp(1 > value ? value : 1, 1);
                rgb = hsvToRgb(lookUp(look, rgbToHsv(rgb)));
            }

            rgb = tone(rgb);
            // The conversion cuts off the fraction, so white, toned to 65530.41, is stored as
            // 65530.
            for (std::size_t c = 0; c < 3; ++c)
                pixel[c] = quint16(int(rgb[c]));
        }
    }
}

} // namespace reference
