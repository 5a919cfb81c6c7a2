#pragma once

#include <lumarel/platform/dng/dng_exceptions.h>

#include <QList>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

inline namespace lumarel_dng {

/// A grid of colour adjustments over hue, saturation and value. Copies share their entries until
/// one of them is written.
class dng_hue_sat_map
{
public:
    struct HSBModify {
        float fHueShift; ///< in degrees
        float fSatScale;
        float fValScale;
    };

    dng_hue_sat_map() = default;

    // Declared so that moving copies: a map that lost its entries would keep its divisions.
    dng_hue_sat_map(const dng_hue_sat_map&) = default;
    dng_hue_sat_map& operator=(const dng_hue_sat_map&) = default;

    /// Makes a grid of zero entries; 0 value divisions count as 1. Throws dng_error_overflow if the
    /// size of the entries in bytes does not fit in 32 bits.
    void SetDivisions(std::uint32_t hueDivisions, std::uint32_t satDivisions,
                      std::uint32_t valDivisions = 1)
    {
        valDivisions = std::max(valDivisions, 1u);
        const double count = double(hueDivisions) * satDivisions * valDivisions;
        if (count * sizeof(HSBModify) > std::numeric_limits<std::uint32_t>::max())
            throw dng_exception(dng_error_overflow);

        m_deltas = zeroEntries(qsizetype(count));
        m_hueDivisions = hueDivisions;
        m_satDivisions = satDivisions;
        m_valDivisions = valDivisions;
    }

    void GetDivisions(std::uint32_t& hueDivisions, std::uint32_t& satDivisions,
                      std::uint32_t& valDivisions) const
    {
        hueDivisions = m_hueDivisions;
        satDivisions = m_satDivisions;
        valDivisions = m_valDivisions;
    }

    /// Throws dng_error_unknown for an entry outside the grid.
    void SetDelta(std::uint32_t hue, std::uint32_t sat, std::uint32_t val, const HSBModify& modify)
    {
        const qsizetype index = indexOf(hue, sat, val);
        if (!m_deltas.isDetached()) {
            QList<HSBModify> own = zeroEntries(m_deltas.size());
            std::copy(m_deltas.cbegin(), m_deltas.cend(), own.begin());
            m_deltas.swap(own);
        }
        m_deltas[index] = modify;
    }

    /// Throws dng_error_unknown for an entry outside the grid.
    void GetDelta(std::uint32_t hue, std::uint32_t sat, std::uint32_t val, HSBModify& modify) const
    {
        modify = m_deltas[indexOf(hue, sat, val)];
    }

    std::uint32_t DeltasCount() const { return std::uint32_t(m_deltas.size()); }

    /// True if there are entries, and two saturations to interpolate between.
    bool IsValid() const { return !m_deltas.isEmpty() && m_satDivisions > 1; }

    void SetInvalid() { *this = dng_hue_sat_map(); }

private:
    /// QList does not check the allocation when it is made with a size, reserves or detaches: out
    /// of memory, it writes through a null pointer. So all entries come from here.
    static QList<HSBModify> zeroEntries(qsizetype count)
    {
        QList<HSBModify> entries;
        entries.reserve(count);
        if (entries.capacity() < count)
            throw std::bad_alloc();
        entries.resize(count);
        return entries;
    }

    qsizetype indexOf(std::uint32_t hue, std::uint32_t sat, std::uint32_t val) const
    {
        if (hue >= m_hueDivisions || sat >= m_satDivisions || val >= m_valDivisions)
            throw dng_exception(dng_error_unknown);
        return (qsizetype(val) * m_hueDivisions + hue) * m_satDivisions + sat;
    }

    std::uint32_t m_hueDivisions = 0;
    std::uint32_t m_satDivisions = 0;
    std::uint32_t m_valDivisions = 0;
    QList<HSBModify> m_deltas;
};

} // namespace lumarel_dng
