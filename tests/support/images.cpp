/*
 * Makes repeatable random test images and counts the values in which two images differ.
 */
#include <support/images.h>

#include <opencv2/core.hpp>

cv::Mat awkwardImage(int rows, int columns, int channels)
{
    cv::Mat image(rows, columns, CV_16UC(channels));
    // A default RNG starts from a fixed state, so equal sizes give equal images.
    cv::RNG random;
    const auto any = [&random] { return random.uniform(0, 65536); };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int shared = any();
            for (int c = 0; c < channels; ++c) {
                // Half of the choices are the pixel's shared value or lie one step from it, which
                // makes ties and near-greys common.
                const int choices[] = {any(),  any(),  any(),      any() / 256, shared,
                                       shared, shared, shared ^ 1, 0,           65535};
                image.ptr<ushort>(y, x)[c] = ushort(choices[random(std::size(choices))]);
            }
        }
    }
    return image;
}

int differences(const cv::Mat& a, const cv::Mat& b)
{
    // countNonZero() takes one channel only.
    return cv::countNonZero(a.reshape(1) != b.reshape(1));
}
