/*
 * Replaces the unaligned operator new and delete with malloc and free, and books each request on
 * the innermost counter living on the calling thread. A counter enters itself in t_active when
 * built and puts its predecessor back when destroyed, so counters have to end in the reverse order
 * of their creation, on the thread that made them.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local AllocationCounter* t_active = nullptr;

void* allocate(std::size_t size)
{
    AllocationCounter::record(size);
    // A request for zero bytes takes one, because malloc(0) may return null, which would look like
    // exhausted memory here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept
{
    AllocationCounter::record(size);
    return std::malloc(size ? size : 1);
}

} // namespace

AllocationCounter::AllocationCounter()
    : m_outer(t_active)
{
    t_active = this;
}

AllocationCounter::~AllocationCounter()
{
    t_active = m_outer;
}

void AllocationCounter::record(std::size_t size)
{
    if (AllocationCounter* counter = t_active) {
        ++counter->m_allocations;
        counter->m_bytes += size;
    }
}

// The replaceable allocation functions; the aligned forms keep the library's own, which no
// code under test uses.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
