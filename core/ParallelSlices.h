// Runs one job over contiguous slices of a range on several threads at
// once: slice k of n covers an equal share of the range, in order. This is
// no scheduler: each slice runs on a thread of its own, the first on the
// calling thread, and all are joined before the call returns. A range too
// small to be worth a thread stays on the calling thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace ParallelSlices {

// The number of slices for count items when each slice should hold at
// least minimum items: at most one per core, at least 1.
inline size_t sliceCount(size_t count, size_t minimum)
{
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t worth = minimum == 0 ? count : count / minimum;
    return std::max<size_t>(1, std::min(cores, worth));
}

// The first item of slice k when count items are cut into slices slices.
inline size_t sliceStart(size_t count, size_t slices, size_t k)
{
    return count / slices * k + std::min(k, count % slices);
}

// Calls job(k, begin, end) for every slice k of [0, count), slices of them,
// each on a thread of its own. An exception thrown by a job reaches the
// caller once every thread has ended (the first one in slice order);
// nothing is left running.
template <typename Job>
void run(size_t count, size_t slices, Job job)
{
    slices = std::max<size_t>(1, std::min(slices, std::max<size_t>(count, 1)));
    std::vector<std::exception_ptr> failures(slices);
    auto runSlice = [&](size_t k) {
        try {
            job(k, sliceStart(count, slices, k), sliceStart(count, slices, k + 1));
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    try {
        threads.reserve(slices - 1);
        for (size_t k = 1; k < slices; ++k)
            threads.emplace_back(runSlice, k);
    } catch (...) {
        // No thread to be had: the slices without one run here.
        for (size_t k = threads.size() + 1; k < slices; ++k)
            runSlice(k);
    }
    runSlice(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace ParallelSlices
