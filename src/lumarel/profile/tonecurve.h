#pragma once

#include <lumarel/lumarel_export.h>

#include <QList>

/// The tone curve: a table with the toned value of each 16-bit value.
///
/// It is always the one built-in curve; a profile's own curve data is never applied. Copies are
/// cheap, and any number of threads may use one curve at once.
class LUMAREL_EXPORT ToneCurve
{
public:
    ToneCurve();

    /// Ignores its arguments and computes the built-in curve again.
    void setCurve(const float* data, unsigned int count);

    /// True only for a curve that has been moved from.
    bool isEmpty() const { return table.isEmpty(); }

    /// Tones a pixel in place, on the scale 0 to 65535, and keeps its hue: the largest and the
    /// smallest channel are looked up, and the third keeps its place between them.
    ///
    /// Channels are clamped first, NaN to 0. A pixel with all three out of range is left as it is,
    /// and so is every pixel by an empty curve.
    void apply(float& r, float& g, float& b) const;

    /// The built-in curve, which maps [0, 1] to [0, 0.99993]. It is 0 below that range and 1 above.
    static double evaluate(double x);

private:
    friend class ParallelLUT;

    LUMAREL_NO_EXPORT void computeTable();

    template <typename F>
    inline void applyToLanes(F& r, F& g, F& b) const;
    template <typename F>
    static inline F clampValue(F value);
    template <typename F>
    inline F lookUp(F value) const;
    template <typename F>
    inline void rgbTone(F& r, F& g, F& b) const;
    template <typename F>
    static inline void storeIfInRange(F& r, F& g, F& b, F tonedR, F tonedG, F tonedB);

    QList<float> table;
};
