#pragma once

#include <lumarel/lumarel_export.h>
#include <lumarel/platform/dngsdk.h>

#include <QList>
#include <QVector3D>

/// A hue/saturation map or a look table: a grid over hue, saturation and value whose cells each
/// hold a hue shift in degrees (x), a saturation scale (y) and a value scale (z).
///
/// Cells are in DNG order: value varies slowest, then hue, and saturation fastest.
///
/// Copies are cheap and independent. Any number of threads may read one table at once. A table that
/// is new, or has been moved from, is null.
class LUMAREL_EXPORT HSVData
{
public:
    /// Replaces the table. `dimensions` holds the hue (x), saturation (y) and value (z) divisions,
    /// each truncated; 0 value divisions count as one. `data` holds `count` floats, three a cell.
    ///
    /// The table ends null unless there are at least one hue and two saturation divisions, exactly
    /// as many cells as the grid has, and less than 4 GiB of them. Only too many cells are logged.
    void setTable(const QVector3D& dimensions, const float* data, unsigned int count);

    /// True if there is nothing to look up.
    bool isNull() const;

    /// The cells. They make a whole grid if the table is not null.
    QList<QVector3D> cells() const { return values; }

    /// The same divisions and cells in the form that the DNG SDK takes.
    const dng_hue_sat_map& dngHueSatMap() const { return hueSatMap; }

    /// Adjusts a colour by the cells around it, in place, and returns it as (h, s, v). The hue is
    /// in sixths of a turn, [0, 6], and is wrapped once; `s` and `v` are in [0, 1] and are clamped
    /// to it. A null table changes nothing.
    QVector3D applyToHsv(float& h, float& s, float& v) const;

private:
    friend class ParallelLUT;

    LUMAREL_NO_EXPORT void fillValues(const float* data, int cellCount);
    LUMAREL_NO_EXPORT bool fillHueSatMap();
    LUMAREL_NO_EXPORT void deriveConstants();

    template <typename F>
    inline void applyToLanes(F& h, F& s, F& v) const;

    QList<QVector3D> values;
    dng_hue_sat_map hueSatMap;
    int hueDivisions = 0;
    int satDivisions = 0;
    int valDivisions = 0;

    // From a colour to its position in the grid.
    float hueScale = 0;
    float satScale = 0;
    float valScale = 0;

    // The last division from which an interpolation can start.
    int maxHueIndex = 0;
    int maxSatIndex = 0;
    int maxValIndex = 0;

    // The number of cells from one division to the next.
    int hueStep = 0;
    int valStep = 0;
};
