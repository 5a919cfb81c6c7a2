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

// Hosts build the path of a container from a photograph's camera name, just as the constructor
// does, so it is in load() that the name must do no harm.

LumarelData readContainer(const QString& path)
{
    if (climbsOutOfDatabaseFolder(path)) {
        qWarning() << "Could not open camera profile:" << path;
        return {};
    }
    return path.isEmpty() ? LumarelData() : LumarelReader::load(path);
}

/// Under the empty key a record would answer for every camera that has no look, and under the path
/// of a look, which a camera name can spell, for every photograph that has that look.
bool isFitAsKey(const QString& containerPath)
{
    return !containerPath.isEmpty() && !containerPath.endsWith(".dcp.gz");
}

} // namespace

Lumarel::Lumarel(const RMetadata& metadata)
{
    const QString name = metadata.cameraName();
    if (!load({}, ":/profiles/" + name + ".gz"))
        qWarning() << "Could not load camera profile:" << name;
}

bool Lumarel::load(const QString& dcpPath, QString containerPath)
{
    const QMutexLocker lock(&profileCacheMutex);
    if (const LumarelData* cached = profileCache.object(dcpPath)) {
        profileData = *cached;
        return isValid();
    }

    const LumarelData camera = readContainer(containerPath);
    DCPReader look;
    const bool hasLook = look.load(dcpPath);
    qDebug() << "DCP Reader Success Status" << hasLook;
    profileData = hasLook ? look.parse(camera) : camera;

    if (hasLook || isFitAsKey(containerPath))
        profileCache.insert(hasLook ? dcpPath : containerPath, new LumarelData(profileData));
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
