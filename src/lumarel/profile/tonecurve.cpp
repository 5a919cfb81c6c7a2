#include <lumarel/profile/tonecurve_p.h>

#include <limits>

namespace {

constexpr int tableSize = 65536;

/// One cubic of the built-in curve.
struct Piece {
    double upTo; ///< inclusive
    double x3, x2, x1, x0;
    bool singlePrecisionCube;

    double operator()(double x) const
    {
        // Cubed in double and rounded once; two products in float would round twice.
        const double single = float(x);
        const double cube = singlePrecisionCube ? float(single * single * single) : x * x * x;
        return x3 * cube + x2 * (x * x) + x1 * x + x0;
    }
};

// clang-format off
constexpr Piece pieces[] = {
    {0.1,  10.964,   0.0,     0.79036,  0.0,     true},
    {0.32, -6.1457,  5.1329,  0.27707,  0.01711, true},
    {0.66, -1.0319,  0.22365, 1.848,   -0.15046, true},
    {1.0,   1.7838, -5.3515,  5.5276,  -0.95997, false},
};
// clang-format on

double inputOf(int entry)
{
    return float(entry) / fullScale;
}

/// The first entry of the table that lies beyond a piece.
int endOf(const Piece& piece)
{
    int entry = int(piece.upTo * fullScale);
    while (inputOf(entry) <= piece.upTo)
        ++entry;
    return entry;
}

} // namespace

ToneCurve::ToneCurve()
{
    computeTable();
}

void ToneCurve::setCurve(const float* /*data*/, unsigned int /*count*/)
{
    // Not in place: a table that a copy shares would detach, and QList does not check that
    // allocation.
    *this = ToneCurve();
}

void ToneCurve::apply(float& r, float& g, float& b) const
{
    if (!isEmpty())
        applyToLanes(r, g, b);
}

double ToneCurve::evaluate(double x)
{
    if (x < 0)
        return 0.0;
    for (const Piece& piece : pieces) {
        if (x <= piece.upTo)
            return piece(x);
    }
    return x > 1 ? 1.0 : std::numeric_limits<double>::quiet_NaN();
}

void ToneCurve::computeTable()
{
    table.resize(tableSize);
    float* const entries = table.data();

    // Every record makes a table. With a loop for each piece there is no branch in the way of
    // vectorising it.
    int entry = 0;
    for (const Piece& piece : pieces) {
        for (const int end = endOf(piece); entry < end; ++entry)
            entries[entry] = float(piece(inputOf(entry)) * fullScale);
    }
}
