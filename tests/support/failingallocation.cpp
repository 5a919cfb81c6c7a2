#include <support/failingallocation.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

/// Qt itself does not survive the failure of every small allocation.
constexpr std::size_t largeBytes = 64 << 10;

/// The large allocations that are still to succeed; negative when none is to fail.
constinit std::atomic<int> countdown = -1;

bool fails(std::size_t bytes)
{
    if (bytes < largeBytes || countdown-- != 0)
        return false;
    errno = ENOMEM;
    return true;
}

} // namespace

FailingAllocation::FailingAllocation(int skipped)
{
    countdown = skipped;
}

FailingAllocation::~FailingAllocation()
{
    countdown = -1;
}

bool FailingAllocation::hasFailed() const
{
    return countdown < 0;
}

// Qt's containers go past operator new, which ends here as well.
extern "C" {

void* __libc_malloc(std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);

void* malloc(std::size_t bytes) noexcept
{
    return fails(bytes) ? nullptr : __libc_malloc(bytes);
}

void* realloc(void* block, std::size_t bytes) noexcept
{
    return fails(bytes) ? nullptr : __libc_realloc(block, bytes);
}
}
