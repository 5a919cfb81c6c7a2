#pragma once

#include <lumarel/platform/dng/dng_exceptions.h>

#include <cstdint>
#include <utility>
#include <vector>

inline namespace lumarel_dng {

/// A type of its own, so that code which the real SDK would refuse does not compile here either.
template <typename T>
class dng_std_vector : public std::vector<T>
{
public:
    using std::vector<T>::vector;
};

/// Sensor noise: the variance at the signal x in [0, 1] is Scale() * x + Offset().
class dng_noise_function
{
public:
    dng_noise_function(double scale, double offset) : m_scale(scale), m_offset(offset) {}

    double Scale() const { return m_scale; }
    double Offset() const { return m_offset; }

private:
    double m_scale;
    double m_offset;
};

/// One noise function for each colour plane, or a single one for all of them.
class dng_noise_profile
{
public:
    dng_noise_profile() = default;
    explicit dng_noise_profile(dng_std_vector<dng_noise_function> functions)
        : m_functions(std::move(functions))
    {
    }

    std::uint32_t NumFunctions() const { return std::uint32_t(m_functions.size()); }

    /// Throws dng_error_unknown for a plane that no function serves.
    const dng_noise_function& NoiseFunction(std::uint32_t plane) const
    {
        if (NumFunctions() == 1)
            return m_functions.front();
        if (plane >= NumFunctions())
            throw dng_exception(dng_error_unknown);
        return m_functions[plane];
    }

private:
    dng_std_vector<dng_noise_function> m_functions;
};

} // namespace lumarel_dng
