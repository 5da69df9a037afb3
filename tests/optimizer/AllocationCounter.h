#pragma once

#include <cstddef>

// Counts what operator new hands out on the current thread while the object lives. The test
// binary replaces the global allocation functions to feed it; nested counters are not kept.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t allocations() const { return m_allocations; }
    std::size_t bytes() const { return m_bytes; }

    // Called by the replaced operator new.
    static void record(std::size_t size);

private:
    std::size_t m_allocations = 0;
    std::size_t m_bytes = 0;
    AllocationCounter* m_outer;
};
