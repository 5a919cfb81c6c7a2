// Loading through the cache, and the values that a host may override.

#include <lumarel/application/lumarel.h>

#include <lumarel/platform/metadatapath_p.h>
#include <lumarel/profile/dcpreader.h>
#include <lumarel/profile/lumarelreader.h>

#include <QCache>
#include <QDebug>
#include <QMutex>

namespace {

constexpr qsizetype maxCachedRecords = 100;

QCache<QString, LumarelData> profileCache(maxCachedRecords);
constinit QMutex profileCacheMutex;

} // namespace

Lumarel::Lumarel(const RMetadata& metadata)
{
    const QString name = metadata.cameraName();
    QString containerPath = ":/profiles/" + name + ".gz";
    if (climbsOutOfFolder(containerPath)) {
        // In the log it is a container that does not exist.
        qWarning() << "Could not open camera profile:" << containerPath;
        containerPath.clear();
    }
    if (!load({}, containerPath))
        qWarning() << "Could not load camera profile:" << name;
}

bool Lumarel::load(const QString& dcpPath, QString containerPath)
{
    const QMutexLocker lock(&profileCacheMutex);
    if (const LumarelData* cached = profileCache.object(dcpPath)) {
        profileData = *cached;
        return isValid();
    }

    const LumarelData camera =
        containerPath.isEmpty() ? LumarelData() : LumarelReader::load(containerPath);
    DCPReader look;
    const bool hasLook = look.load(dcpPath);
    qDebug() << "DCP Reader Success Status" << hasLook;
    profileData = hasLook ? look.parse(camera) : camera;

    // A record under the empty key would answer for every camera that has no look.
    if (const QString& key = hasLook ? dcpPath : containerPath; !key.isEmpty())
        profileCache.insert(key, new LumarelData(profileData));
    return isValid();
}

void Lumarel::setBaseLineExposure(float ev)
{
    qDebug() << "Setting BLE to" << ev;
    baselineExposure = ev;
}

void Lumarel::setColorMatrix1(LumarelData::Matrix matrix)
{
    profileData.setColorMatrix1(std::move(matrix));
}

void Lumarel::setColorMatrix2(LumarelData::Matrix matrix)
{
    profileData.setColorMatrix2(std::move(matrix));
}

void Lumarel::setForwardMatrix1(LumarelData::Matrix matrix)
{
    profileData.setForwardMatrix1(std::move(matrix));
}

void Lumarel::setForwardMatrix2(LumarelData::Matrix matrix)
{
    profileData.setForwardMatrix2(std::move(matrix));
}

void Lumarel::setCalibrationIlluminant1(unsigned short code)
{
    profileData.setCalibrationIlluminant1(code);
}

void Lumarel::setCalibrationIlluminant2(unsigned short code)
{
    profileData.setCalibrationIlluminant2(code);
}
