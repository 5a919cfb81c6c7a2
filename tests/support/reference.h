#pragma once

#include <support/builders.h>

#include <opencv2/core/mat.hpp>

#include <array>

/// The pixel arithmetic written out plainly, a step at a time and with no thought for speed. It
/// shares no code with the library, whose results must equal its own in every bit.
namespace reference {

using Color = std::array<float, 3>;

const std::vector<float>& toneTable();
Color tone(Color rgb);

Color rgbToHsv(Color rgb);
Color lookUp(const Table& table, Color hsv);
Color hsvToRgb(Color hsv);

/// Develops an image in place, on one thread. A table without cells counts as none.
void apply(cv::Mat& image, const Table& look, double exposure);

} // namespace reference
