// Small helpers for the benchmark programs: wall-clock timing, medians and
// the process's peak resident memory.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/resource.h>

namespace Bench {

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// The median of the figures; 0 for none.
inline double median(std::vector<double> figures)
{
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    const size_t mid = figures.size() / 2;
    return figures.size() % 2 ? figures[mid] : (figures[mid - 1] + figures[mid]) / 2;
}

// The largest resident set this process has had so far, in bytes. Measure
// in a fresh process to see one operation's peak.
inline double peakResidentBytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // Linux reports KiB
}

} // namespace Bench
