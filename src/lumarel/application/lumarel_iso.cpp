// Choosing from the record's values for each ISO.

#include <lumarel/application/lumarel.h>

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

/// The noise at one ISO says little about that more than two stops away.
constexpr float maxNoiseIsoRatio = 4.0f;

/// The key that is nearest to `iso`, and of several the first; empty if the table is.
template <typename Value>
QString nearestKey(const QMap<QString, Value>& table, int iso)
{
    QString nearest;
    double bestDistance = std::numeric_limits<int>::max();
    for (auto key = table.keyBegin(); key != table.keyEnd(); ++key) {
        const double distance = std::abs(double(key->toLongLong()) - iso);
        if (distance < bestDistance) {
            bestDistance = distance;
            nearest = *key;
        }
    }
    return nearest;
}

} // namespace

void Lumarel::loadBaseLineExposure(int iso, double offset)
{
    const QMap<QString, double> table = profileData.baselineExposure();
    const QString isoText = QString::number(iso);
    const bool isSingle = table.size() == 1;
    const bool isExact = table.contains(isoText);

    const QString key = isExact ? isoText : isSingle ? table.firstKey() : nearestKey(table, iso);
    baselineExposure = table.value(key) + offset;

    if (!isExact)
        qDebug() << "Found BLE for ISO" << key << "instead" << iso << "Offset:" << offset;
    else if (!isSingle)
        qDebug() << "Found BLE for ISO" << iso << baselineExposure << "Offset:" << offset;
}

void Lumarel::loadNoiseProfile(int iso)
{
    const QMap<QString, QString> table = profileData.noiseProfile();
    if (const auto exact = table.find(QString::number(iso)); exact != table.end()) {
        noiseProfile = *exact;
        qDebug() << "Found NoiseProfile for ISO" << iso << noiseProfile;
        return;
    }

    const QString key = nearestKey(table, iso);
    const float ratio = key.toFloat() / float(iso);
    if (ratio >= 1 / maxNoiseIsoRatio && ratio <= maxNoiseIsoRatio) {
        noiseProfile = table.value(key);
        qDebug() << "Found NoiseProfile for ISO" << key << "instead" << iso;
    }
}
