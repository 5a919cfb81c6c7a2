/*
 * Loads both inputs through temporary files, develops a small image and compares it with the
 * reference's result. The reference gets its look table from the loaded record, so it checks the
 * pixel code and not the readers. A record that is not valid is a normal outcome, for which
 * apply() must return false and leave the image alone.
 */
#include "develop.h"

#include <support/images.h>
#include <support/logcapture.h>
#include <support/reference.h>
#include <support/temporaryfile.h>

#include <QFile>

#include <opencv2/core.hpp>

#include <climits>

namespace {

Table lookTableOf(const LumarelData& record)
{
    if (!record.hasLookUpTableData())
        return {};
    const QVector3D divisions = record.lookUpTableDimensions();
    Table table{quint32(divisions.x()), quint32(divisions.y()), quint32(divisions.z()), {}};
    for (const QVector3D& cell : record.lookUpTableData().cells())
        table.floats.insert(table.floats.end(), {cell.x(), cell.y(), cell.z()});
    return table;
}

} // namespace

void develop(const QByteArray& look, const QByteArray& container)
{
    const LogCapture silence;
    const QString lookPath = temporaryFile(look);
    const QString containerPath = temporaryFile(container);
    Lumarel profile;
    profile.load(lookPath, containerPath);
    QFile::remove(lookPath);
    QFile::remove(containerPath);

    // Each exposure replaces the one before, so the comparison below uses that of the last ISO,
    // 100.
    for (const int iso : {INT_MIN, 0, INT_MAX, 1600, 100}) {
        profile.loadBaseLineExposure(iso, 0);
        profile.loadNoiseProfile(iso);
        profile.data().noiseProfile(iso);
    }

    // The size of the input picks one of the four ways through the pixel code. The width leaves
    // pixels over for any number of lanes.
    const qsizetype choice = look.size() + container.size();
    cv::setNumThreads(1);
    cv::setUseOptimized(choice % 2 == 0);
    // Remainders 0 and 1 give three channels, 2 and 3 give four, and the even ones allow wide
    // instructions. A width of 19 leaves 3 pixels over for 4 lanes as for 8.
    cv::Mat image = awkwardImage(3, 19, choice % 4 < 2 ? 3 : 4);
    cv::Mat expected = image.clone();
    if (profile.isValid())
        reference::apply(expected, lookTableOf(profile.data()), profile.getBaseLineExposure());
    if (profile.apply(image, nullptr) != profile.isValid() || differences(image, expected) != 0)
        qFatal("apply() differs from the reference");
}
