// The memory the system tells the process it has left, read from sample
// /proc and /sys files as machines of either control-group version show
// them: the least of what is available and the room under every memory
// limit of the process's groups.
#include "MemoryFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t gib = uint64_t(1) << 30;

// What /proc/meminfo shows on a machine with 20 GiB available.
const char* const meminfo = "MemTotal:       24576000 kB\n"
                            "MemFree:         1048576 kB\n"
                            "MemAvailable:   20971520 kB\n"
                            "Buffers:          102400 kB\n";

// A v1 machine whose v2 hierarchy holds no memory controller (this one's
// layout): the process lies in /process_api/7726 of the memory controller.
const char* const version1Groups = "9:name=systemd:/\n"
                                   "4:memory:/process_api/7726\n"
                                   "2:cpu,cpuacct:/\n"
                                   "0::/\n";
const char* const version1Mounts =
    "31 22 0:28 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "32 31 0:29 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
    "40 31 0:37 / /sys/fs/cgroup/systemd rw,relatime - cgroup cgroup rw,name=systemd\n"
    "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
// What a v1 group without a limit reads.
const char* const version1NoLimit = "9223372036854771712\n";

// A v2 machine: the process in a session of a user's slice.
const char* const version2Groups = "0::/user.slice/user-1000.slice/session-2.scope\n";
const char* const version2Mounts =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "26 22 0:23 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 - cgroup2 cgroup2 "
    "rw,nsdelegate,memory_recursiveprot\n";

using Files = std::vector<std::pair<const char*, std::string>>;

struct MachineCase {
    const char* name;
    Files files; // below the root folder
    std::optional<uint64_t> room;
};

std::string bytes(uint64_t n)
{
    return std::to_string(n) + "\n";
}

const MachineCase machineCases[] = {
    {"Version1GroupLimited",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", version1Groups},
      {"proc/self/mountinfo", version1Mounts},
      {"sys/fs/cgroup/memory/process_api/7726/memory.limit_in_bytes", bytes(4 * gib)},
      {"sys/fs/cgroup/memory/process_api/7726/memory.usage_in_bytes", bytes(1 * gib)},
      {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", version1NoLimit},
      {"sys/fs/cgroup/memory/process_api/memory.usage_in_bytes", bytes(5 * gib)},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", version1NoLimit},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", bytes(9 * gib)}},
     3 * gib},
    // The group above has less room than the process's own.
    {"Version1GroupAboveTighter",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", version1Groups},
      {"proc/self/mountinfo", version1Mounts},
      {"sys/fs/cgroup/memory/process_api/7726/memory.limit_in_bytes", bytes(4 * gib)},
      {"sys/fs/cgroup/memory/process_api/7726/memory.usage_in_bytes", bytes(1 * gib)},
      {"sys/fs/cgroup/memory/process_api/memory.limit_in_bytes", bytes(2 * gib)},
      {"sys/fs/cgroup/memory/process_api/memory.usage_in_bytes", bytes(3 * gib / 2)}},
     gib / 2},
    {"Version1GroupBeyondItsLimit",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", version1Groups},
      {"proc/self/mountinfo", version1Mounts},
      {"sys/fs/cgroup/memory/process_api/7726/memory.limit_in_bytes", bytes(1 * gib)},
      {"sys/fs/cgroup/memory/process_api/7726/memory.usage_in_bytes", bytes(2 * gib)}},
     0},
    // v1's "no limit" is a huge number, not room.
    {"Version1NoLimitAnywhere",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", version1Groups},
      {"proc/self/mountinfo", version1Mounts},
      {"sys/fs/cgroup/memory/process_api/7726/memory.limit_in_bytes", version1NoLimit},
      {"sys/fs/cgroup/memory/process_api/7726/memory.usage_in_bytes", bytes(1 * gib)},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", version1NoLimit},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", bytes(9 * gib)}},
     20 * gib},
    {"Version1NoLimitAndNothingAvailableTold",
     {{"proc/self/cgroup", version1Groups},
      {"proc/self/mountinfo", version1Mounts},
      {"sys/fs/cgroup/memory/process_api/7726/memory.limit_in_bytes", version1NoLimit},
      {"sys/fs/cgroup/memory/process_api/7726/memory.usage_in_bytes", bytes(1 * gib)}},
     std::nullopt},
    // A container sees its own group as the top of a mount of part of the
    // hierarchy.
    {"Version1ContainerMount",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", "5:memory:/docker/ab12\n"},
      {"proc/self/mountinfo",
       "30 22 0:26 /docker/ab12 /sys/fs/cgroup/memory ro,nosuid - cgroup cgroup rw,memory\n"},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", bytes(2 * gib)},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", bytes(gib / 4)}},
     7 * gib / 4},
    {"Version2SliceLimited",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", version2Groups},
      {"proc/self/mountinfo", version2Mounts},
      {"sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/memory.max", "max\n"},
      {"sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/memory.current", bytes(1 * gib)},
      {"sys/fs/cgroup/user.slice/user-1000.slice/memory.max", bytes(8 * gib)},
      {"sys/fs/cgroup/user.slice/user-1000.slice/memory.current", bytes(6 * gib)},
      {"sys/fs/cgroup/user.slice/memory.max", "max\n"},
      {"sys/fs/cgroup/user.slice/memory.current", bytes(7 * gib)}},
     2 * gib},
    // The top group has no limit files at all.
    {"Version2OutsideAnyLimit",
     {{"proc/meminfo", meminfo},
      {"proc/self/cgroup", "0::/\n"},
      {"proc/self/mountinfo", version2Mounts},
      {"sys/fs/cgroup/memory.stat", "anon 1048576\n"}},
     20 * gib},
    {"NothingTold", {}, std::nullopt},
};

void PrintTo(const MachineCase& c, std::ostream* os)
{
    *os << c.name;
}

class MachineTest : public ::testing::TestWithParam<MachineCase> {
protected:
    TempWorkDir dir;
};

TEST_P(MachineTest, RoomIsTheLeastTold)
{
    for (const auto& file : GetParam().files)
        ASSERT_TRUE(writeBytes(dir.file(file.first), file.second)) << file.first;
    EXPECT_EQ(GetParam().room, MemoryFiles::room(dir.path().utf8_string()));
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineTest, ::testing::ValuesIn(machineCases),
                         [](const ::testing::TestParamInfo<MachineCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
