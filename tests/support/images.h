#pragma once

#include <opencv2/core/mat.hpp>

/// A 16-bit image of random colours, among them many greys, near-greys, ties and extremes.
cv::Mat awkwardImage(int rows, int columns, int channels = 3);

/// How many values of two images of one size and type differ.
int differences(const cv::Mat& a, const cv::Mat& b);
