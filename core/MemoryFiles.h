// The memory figures that Linux tells in text files: what /proc/meminfo
// reports available, and the room left under the memory limits of the
// process's control groups, in the cgroup v2 hierarchy and in that of the
// v1 memory controller, each found through /proc/self/cgroup and
// /proc/self/mountinfo. Every file is read below a root folder: "/" for
// the system's own, a folder of sample files in the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace MemoryFiles {

// The lesser of two figures, either of which may be untold.
std::optional<uint64_t> least(std::optional<uint64_t> a, std::optional<uint64_t> b);

// The figure of the line "name: N kB" of a /proc file, in bytes.
std::optional<uint64_t> kibField(const std::string& path, const std::string& name);

// The least of the memory available, swap not counted, and the room left
// under the memory limit of the process's control group and of every group
// above it; empty when none of them is told.
std::optional<uint64_t> room(const std::string& root);

} // namespace MemoryFiles
