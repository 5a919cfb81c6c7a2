// Which images are taken. What happens to their pixels is in parallellut.cpp.

#include <lumarel/application/lumarel.h>

#include <lumarel/application/parallellut_p.h>
#include <lumarel/platform/elapsedtime_p.h>

#include <QDebug>
#include <QElapsedTimer>

// The order of the checks shows in the result: a single-channel image gives true only if the
// profile is valid, since that is tested first.
bool Lumarel::apply(cv::Mat& image, std::atomic<bool>* cancel) const
{
    if (image.empty()) {
        qWarning() << "Attempted to apply camera profile to empty mat";
        return false;
    }
    if (image.depth() != CV_16U) {
        qWarning() << "Attempted to apply camera profile to non-16U mat";
        return false;
    }
    if (!isValid()) {
        qDebug() << "Profile not loaded, cannot apply";
        return false;
    }
    // The pixel code goes through rows and steps by three or four values, and a matrix of more
    // than two dimensions has no row count.
    if (image.dims > 2 || image.channels() == 2 || image.channels() > 4) {
        qWarning() << "Attempted to apply camera profile to mat with" << image.dims
                   << "dimensions and" << image.channels() << "channels";
        return false;
    }
    if (image.channels() == 1) {
        qDebug() << "Image appears to be monochrome or single channel. Not applying BLE & LUT";
        return true;
    }

    qDebug() << "Applying BLE and LUT" << baselineExposure;
    QElapsedTimer timer;
    timer.start();
    // The exposure table is filled once, in the constructor, before the threads share out the
    // rows. The call returns when all of them are done.
    cv::parallel_for_(cv::Range(0, image.rows), ParallelLUT(image, *this, cancel));
    const ElapsedTime elapsed(quint64(timer.nsecsElapsed()), 1);
    // The last value logged tells whether the run was cancelled.
    qDebug() << "Total time to apply BLE and LUT:" << QString(elapsed)
             << (cancel != nullptr && cancel->load());
    return true;
}
