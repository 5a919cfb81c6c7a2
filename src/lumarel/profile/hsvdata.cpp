/*
 * Keeps one table in two forms: a plain list of cells for the lookup, and a DNG SDK map that can
 * be handed out. setTable() checks the size, fills the list, then the map from the list, and last
 * the lookup constants. If a step fails, the map stays invalid and isNull() turns true, so
 * applyToHsv() leaves colours alone.
 */
#include <lumarel/profile/hsvdata_p.h>

#include <QDebug>

#include <cmath>

void HSVData::setTable(const QVector3D& dimensions, const float* data, unsigned int count)
{
    // Null from here until the last step, so that a failed allocation leaves no half-made table.
    hueSatMap.SetInvalid();

    const float hues = std::trunc(dimensions.x());
    const float saturations = std::trunc(dimensions.y());
    const float planes = std::trunc(dimensions.z());
    const auto gridCells = hsvgrid::cellCount(hues, saturations, planes == 0 ? 1 : planes);
    const int givenCells = data ? int(count / hsvgrid::floatsPerCell) : 0;
    // Too few cells stop here without a log. Surplus cells pass, and the SDK then throws in
    // fillHueSatMap() at the first one beyond the grid.
    if (!gridCells || givenCells < *gridCells) {
        *this = HSVData();
        return;
    }

    hueDivisions = int(hues);
    satDivisions = int(saturations);
    valDivisions = int(planes);
    fillValues(data, givenCells);
    if (fillHueSatMap())
        deriveConstants();
}

bool HSVData::isNull() const
{
    return values.isEmpty() || !hueSatMap.IsValid();
}

QVector3D HSVData::applyToHsv(float& h, float& s, float& v) const
{
    if (!isNull())
        applyToLanes(h, s, v);
    return {h, s, v};
}

void HSVData::fillValues(const float* data, int cellCount)
{
    // A spare cell stays allocated behind the list, for the wide loads of the lookup to run into.
    QList<QVector3D> filled;
    filled.reserve(cellCount + 1);
    Q_CHECK_PTR(filled.constData()); // which neither reserve() nor QList(size) does
    filled.resize(cellCount);
    for (QVector3D& cell : filled) {
        cell = {data[0], data[1], data[2]};
        data += hsvgrid::floatsPerCell;
    }
    values = std::move(filled);
}

bool HSVData::fillHueSatMap()
{
    const auto hues = std::uint32_t(hueDivisions);
    const auto saturations = std::uint32_t(satDivisions);
    hueSatMap.SetDivisions(hues, saturations, std::uint32_t(valDivisions));
    try {
        std::uint32_t i = 0;
        for (const QVector3D& cell : std::as_const(values)) {
            // Undoes the storage order. With 90 hues and 30 saturations, cell 2735 is in row 91 at
            // saturation 5, which is hue 1 of value plane 1.
            const std::uint32_t row = i / saturations;
            hueSatMap.SetDelta(row % hues, i % saturations, row / hues,
                               {cell.x(), cell.y(), cell.z()});
            ++i;
        }
    } catch (const dng_exception& exception) {
        hueSatMap.SetInvalid();
        qCritical() << "DNG Exception when creating hue sat map:" << exception.ErrorCode();
        return false;
    }
    return true;
}

void HSVData::deriveConstants()
{
    hueScale = hueDivisions < 2 ? 0.0f : float(hueDivisions) / hueTurn;
    satScale = float(satDivisions - 1);
    valScale = float(valDivisions - 1);
    maxHueIndex = hueDivisions - 1;
    // With 30 saturations, s = 1 scales to 29 but starts from index 28 with its whole weight on
    // the next division, so the blend has no need of a division 30.
    maxSatIndex = satDivisions - 2;
    maxValIndex = valDivisions - 2;
    hueStep = satDivisions;
    valStep = hueDivisions * satDivisions;
}
