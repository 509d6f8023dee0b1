/*
 * Counts the bytes the process holds on the heap by defining malloc, calloc, realloc, free and the
 * aligned allocators itself, passing each call to glibc's __libc_ entry point and then adjusting
 * shared atomic totals. Each allocation that succeeds adds the block's malloc_usable_size to held
 * and raises peak if the new total is higher, and free takes it off again. PeakBytesDuring sets
 * peak back to the current total, runs the work, and reports how far peak rose above that starting
 * figure. Every update uses relaxed ordering, so each counter changes atomically but orders no
 * other memory.
 */
#include "allocation_counter.h"

#include <atomic>
#include <malloc.h>

// glibc's own entry points; the definitions below take the place of the
// library's malloc for the whole process and pass every call on.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {
// Bytes currently held, counted by usable size, which can be more than the size asked for.
std::atomic<std::size_t> held{0};
// Highest value of held since PeakBytesDuring last reset it.
std::atomic<std::size_t> peak{0};

void Taken(void* block)
{
    // A failed allocation returns null and adds nothing.
    if (!block)
        return;
    // fetch_add returns the total before this block, so the size is added again to get the total
    // after it.
    const std::size_t now = held.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                            malloc_usable_size(block);
    std::size_t highest = peak.load(std::memory_order_relaxed);
    // On failure compare_exchange_weak loads the current peak into highest, so the loop ends once
    // peak is at least now, whichever thread raised it.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
}

void Given(void* block)
{
    // free(nullptr) leaves the count unchanged.
    if (block)
        held.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}

// Shared by memalign, aligned_alloc, valloc and posix_memalign, so every aligned block is counted
// the same way.
void* Aligned(std::size_t alignment, std::size_t size)
{
    void* block = __libc_memalign(alignment, size);
    Taken(block);
    return block;
}
} // namespace

extern "C" {
void* malloc(std::size_t size)
{
    void* block = __libc_malloc(size);
    Taken(block);
    return block;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* block = __libc_calloc(count, size);
    Taken(block);
    return block;
}

void* realloc(void* block, std::size_t size)
{
    // Read before the call, because a block that realloc moves has been freed afterwards and its
    // size can no longer be asked.
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed realloc with a nonzero size leaves the old block valid, so the count stays as it
    // was; with size 0, the old size is removed and Taken adds nothing for a null result.
    if (moved || size == 0) {
        held.fetch_sub(before, std::memory_order_relaxed);
        Taken(moved);
    }
    return moved;
}

void free(void* block)
{
    // Counted before glibc frees the block, while its usable size can still be read.
    Given(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) { return Aligned(alignment, size); }
void* aligned_alloc(std::size_t alignment, std::size_t size) { return Aligned(alignment, size); }
void* valloc(std::size_t size) { return Aligned(4096, size); }
int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    *result = Aligned(alignment, size);
    return *result || size == 0 ? 0 : 12; // ENOMEM
}
}

namespace glimworth::bench {

std::size_t PeakBytesDuring(const std::function<void()>& work)
{
    // Resetting peak to the current total drops any higher mark from earlier, so two measurements
    // must not overlap.
    const std::size_t before = held.load(std::memory_order_relaxed);
    peak.store(before, std::memory_order_relaxed);
    work();
    return peak.load(std::memory_order_relaxed) - before;
}

} // namespace glimworth::bench
