/*
 * Polls mallinfo2() from a second thread while the work runs; the highest reading less the first
 * is the growth.
 */
#include "heapwatch.h"

#include <malloc.h>

#include <algorithm>
#include <latch>
#include <thread>

namespace {

std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace

std::size_t peakHeapGrowth(const std::function<void()>& work)
{
    std::size_t before = 0;
    std::size_t peak = 0;
    {
        std::latch started(1);
        const std::jthread sampler([&](const std::stop_token& stop) {
            peak = before = heapInUse();
            started.count_down();
            while (!stop.stop_requested())
                peak = std::max(peak, heapInUse());
        });
        // Keeps work() from allocating before the baseline is read.
        started.wait();
        work();
    }
    // The end of the block has stopped and joined the sampler, so both values are final.
    return peak - before;
}
