// A limit on the memory the process may still take, and a measure of the
// memory its steps touch, for the tests of tables refused for their size.
//
// The limit is RLIMIT_DATA, set to what the process already has of it plus
// a margin. RLIMIT_AS would not do: AddressSanitizer reserves terabytes of
// address space before the first test and hands out memory from a region
// it has already reserved, so the address space hardly grows as memory is
// allocated. RLIMIT_DATA counts every writable private mapping as it is
// made, the sanitizer's chunks and the large tables' own mappings alike, so
// the margin is what the process can still allocate. The program reads the
// same limit as the memory it has left (see Platform::availableMemory).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace MemoryLimit {

constexpr uint64_t mib = 1 << 20;

// A figure of /proc/self/status ("VmData", "VmRSS", ...) in bytes.
inline uint64_t statusBytes(const std::string& name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::strtoull(line.c_str() + name.size() + 1, nullptr, 10) * 1024;
    return 0;
}

// While it lives, the process can allocate margin bytes more, and no more.
class Margin {
public:
    explicit Margin(uint64_t margin)
    {
        getrlimit(RLIMIT_DATA, &saved_);
        struct rlimit limited = saved_;
        limited.rlim_cur = statusBytes("VmData") + margin;
        ok_ = limited.rlim_cur <= saved_.rlim_max && setrlimit(RLIMIT_DATA, &limited) == 0;
    }
    ~Margin() { setrlimit(RLIMIT_DATA, &saved_); }
    Margin(const Margin&) = delete;
    Margin& operator=(const Margin&) = delete;

    bool ok() const { return ok_; }

private:
    struct rlimit saved_;
    bool ok_ = false;
};

// The most resident memory the process has had since it was made, beyond
// what it had then: a table that was allocated and filled before it was
// given up shows here, one refused before it was made does not.
class Touched {
public:
    Touched()
    {
        // Writing 5 sets the process's peak back to what it holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = statusBytes("VmRSS");
    }

    uint64_t peakGrowth() const
    {
        const uint64_t peak = statusBytes("VmHWM");
        return peak > start_ ? peak - start_ : 0;
    }

private:
    uint64_t start_ = 0;
};

} // namespace MemoryLimit
