/*
 * Counts calls by replacing the global `operator new`: the throwing form forwards to the nothrow
 * one, so one request raises the count once.
 */
#include "Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

} // namespace

int64_t Veltra::Bench::AllocationCount()
{
    return allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // `malloc(0)` may answer null, which would read as a failure.
    return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
