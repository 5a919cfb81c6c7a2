#pragma once

namespace impl {

/// One element of a matrix, as its profile stored it: not reduced, and the denominator may be 0.
template <typename T>
struct RationalValue {
    T numerator;
    T denominator;
};

} // namespace impl
