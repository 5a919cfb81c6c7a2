#pragma once

#include <cstddef>
#include <functional>

/// The most that the heap grows by while `work` runs, in bytes, sampled from another thread.
std::size_t peakHeapGrowth(const std::function<void()>& work);
