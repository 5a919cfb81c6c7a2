#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

// The pixel formulas are templates over a type F: either `float`, for one pixel, or a vector of
// floats with one pixel in each lane. Arithmetic, comparisons and ?: work on both, lane by lane and
// with the same rounding. This file adds the few operations that the language lacks.

// A function gets wide instructions only by being inlined into one that is compiled for them, so
// for anything that takes or returns lanes, inlining is not left to the optimiser.
#define LUMAREL_INLINE [[gnu::always_inline]] inline

namespace lanes {

template <std::size_t N>
struct Types {
    using Floats [[gnu::vector_size(N * sizeof(float))]] = float;
    using Ints [[gnu::vector_size(N * sizeof(int))]] = int;
};

template <>
struct Types<1> {
    using Floats = float;
    using Ints = int;
};

template <std::size_t N>
using Floats = typename Types<N>::Floats;

template <typename V>
constexpr std::size_t count = sizeof(V) / sizeof(float); // NOLINT(bugprone-sizeof-expression)

template <typename F>
using IntsLike = typename Types<count<F>>::Ints;

/// `value` in every lane.
template <typename V, typename T>
LUMAREL_INLINE V all(T value)
{
    return value - V{};
}

template <typename V>
LUMAREL_INLINE auto at(const V& values, std::size_t lane)
{
    if constexpr (count<V> == 1)
        return values;
    else
        return values[lane];
}

/// Lanes from consecutive floats, at any alignment.
template <typename F>
LUMAREL_INLINE F load(const float* first)
{
    F values;
    std::memcpy(&values, first, sizeof values);
    return values;
}

template <typename F, typename Function, std::size_t... Lane>
LUMAREL_INLINE F generate(Function valueOf, std::index_sequence<Lane...>)
{
    return F{valueOf(Lane)...};
}

/// `valueOf(lane)` in each lane.
template <typename F, typename Function>
LUMAREL_INLINE F generate(Function valueOf)
{
    return generate<F>(valueOf, std::make_index_sequence<count<F>>());
}

/// Between floats and ints. A float is truncated toward zero, and an int must be able to hold it.
template <typename To, typename From>
LUMAREL_INLINE To convert(From values)
{
    if constexpr (count<From> == 1)
        return static_cast<To>(values);
    else
        return __builtin_convertvector(values, To);
}

/// `b` where `a` is NaN.
template <typename V>
LUMAREL_INLINE V min(V a, V b)
{
    return a < b ? a : b;
}

/// `b` where `a` is NaN.
template <typename V>
LUMAREL_INLINE V max(V a, V b)
{
    return a > b ? a : b;
}

/// Brings `values` into [0, top]. NaN becomes 0, so the result is always fit to be an index.
template <typename F>
LUMAREL_INLINE F clamp(F values, float top)
{
    return min(max(values, F{}), all<F>(top));
}

/// Truncates toward zero. Defined for every float, since from 2^23 up they are all whole.
template <typename F>
LUMAREL_INLINE F truncate(F values)
{
    const auto mayHaveFraction = (values > -0x1p23f) & (values < 0x1p23f);
    const F whole = convert<F>(convert<IntsLike<F>>(mayHaveFraction ? values : F{}));
    return mayHaveFraction ? whole : values;
}

/// Exchanges every second run of `Run` lanes in `a` with the run before it in `b`.
template <std::size_t Run, typename F, std::size_t... Lane>
LUMAREL_INLINE void exchangeRuns(F& a, F& b, std::index_sequence<Lane...>)
{
    const F newA = __builtin_shufflevector(a, b, (Lane & Run ? count<F> + Lane - Run : Lane)...);
    b = __builtin_shufflevector(a, b, (Lane & Run ? count<F> + Lane : Lane + Run)...);
    a = newA;
}

/// Transposes the square of floats that `count<F>` vectors make: first each 2 x 2 square in it,
/// then each 4 x 4 square as a square of those, and so on.
template <typename F, std::size_t Run = 1>
LUMAREL_INLINE void transpose([[maybe_unused]] F* rows)
{
    if constexpr (Run < count<F>) {
        for (std::size_t row = 0; row < count<F>; ++row) {
            if ((row & Run) == 0)
                exchangeRuns<Run>(rows[row], rows[row + Run], std::make_index_sequence<count<F>>());
        }
        transpose<F, 2 * Run>(rows);
    }
}

} // namespace lanes
