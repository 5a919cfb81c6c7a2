#pragma once

#include <cstdint>

// The inline namespace gives every symbol of this folder a name of its own, so that a process may
// hold the real SDK as well.
inline namespace lumarel_dng {

using dng_error_code = std::int32_t;

inline constexpr dng_error_code dng_error_unknown = 100000;
inline constexpr dng_error_code dng_error_overflow = 100016;

/// What the DNG types throw. It is no std::exception.
class dng_exception
{
public:
    explicit dng_exception(dng_error_code code) : m_code(code) {}

    dng_error_code ErrorCode() const { return m_code; }

private:
    dng_error_code m_code;
};

} // namespace lumarel_dng
