#include "MemoryFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace MemoryFiles {

namespace {

// path, an absolute path of the system, below root.
std::string below(const std::string& root, const std::string& path)
{
    const size_t end = root.find_last_not_of('/');
    return (end == std::string::npos ? std::string() : root.substr(0, end + 1)) + path;
}

bool listHolds(const std::string& commaSeparated, const std::string& item)
{
    std::istringstream items(commaSeparated);
    std::string each;
    while (std::getline(items, each, ','))
        if (each == item)
            return true;
    return false;
}

// The number a control-group file holds; none for "max" or a missing file.
std::optional<uint64_t> groupFigure(const std::string& path)
{
    std::ifstream in(path);
    std::string word;
    if (!(in >> word) || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::strtoull(word.c_str(), nullptr, 10);
}

// One hierarchy of control groups: cgroup v2's, or that of a v1 controller,
// with the files of a group that hold its limit and what it uses.
struct Hierarchy {
    const char* controller; // "" for cgroup v2
    const char* limitFile;
    const char* usageFile;
};

const Hierarchy version2 = {"", "memory.max", "memory.current"};
const Hierarchy version1 = {"memory", "memory.limit_in_bytes", "memory.usage_in_bytes"};

// A v1 group without a limit reads as the largest count of pages that fits
// a signed 64-bit number (9223372036854771712 with 4 KiB pages): no limit.
constexpr uint64_t noLimit = uint64_t(1) << 62;

// The process's group in the hierarchy, as /proc/self/cgroup names it:
// "0::path" in cgroup v2, "id:controllers:path" in v1.
std::optional<std::string> groupPath(const std::string& root, const Hierarchy& hierarchy)
{
    std::ifstream in(below(root, "/proc/self/cgroup"));
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const bool wanted = *hierarchy.controller ? listHolds(controllers, hierarchy.controller)
                                                  : controllers.empty() && line.compare(0, first, "0") == 0;
        if (wanted)
            return line.substr(second + 1);
    }
    return std::nullopt;
}

// The folder of the process's group: where the hierarchy is mounted, and
// the group's path below that mount ("" for the mount's top).
struct Group {
    std::string mountPoint;
    std::string path;
};

std::optional<Group> mountedGroup(const std::string& root, const Hierarchy& hierarchy, std::string path)
{
    std::ifstream in(below(root, "/proc/self/mountinfo"));
    std::string line;
    while (std::getline(in, line)) {
        const size_t dash = line.find(" - ");
        if (dash == std::string::npos)
            continue;
        std::istringstream mount(line.substr(0, dash));
        std::string id, parent, device, mountRoot, mountPoint;
        mount >> id >> parent >> device >> mountRoot >> mountPoint;
        std::istringstream system(line.substr(dash + 3));
        std::string type, source, options;
        system >> type >> source >> options;
        const bool wanted = *hierarchy.controller ? type == "cgroup" && listHolds(options, hierarchy.controller)
                                                  : type == "cgroup2";
        if (!wanted)
            continue;
        // A mount of part of the hierarchy shows the groups below its root.
        if (mountRoot != "/" && path.compare(0, mountRoot.size(), mountRoot) == 0
            && (path.size() == mountRoot.size() || path[mountRoot.size()] == '/'))
            path.erase(0, mountRoot.size());
        if (path == "/")
            path.clear();
        return Group{below(root, mountPoint), path};
    }
    return std::nullopt;
}

// The limit of every group above the process's bounds it too.
std::optional<uint64_t> roomUnderGroups(const std::string& root, const Hierarchy& hierarchy)
{
    const std::optional<std::string> path = groupPath(root, hierarchy);
    const std::optional<Group> group = path ? mountedGroup(root, hierarchy, *path) : std::nullopt;
    if (!group)
        return std::nullopt;
    std::optional<uint64_t> room;
    std::string at = group->path;
    for (;;) {
        const std::string folder = group->mountPoint + at + "/";
        const std::optional<uint64_t> limit = groupFigure(folder + hierarchy.limitFile);
        const std::optional<uint64_t> used = groupFigure(folder + hierarchy.usageFile);
        if (limit && used && *limit < noLimit)
            room = least(room, *limit > *used ? *limit - *used : 0);
        if (at.empty())
            return room;
        const size_t slash = at.find_last_of('/');
        at.erase(slash == std::string::npos ? 0 : slash);
    }
}

} // namespace

std::optional<uint64_t> least(std::optional<uint64_t> a, std::optional<uint64_t> b)
{
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

std::optional<uint64_t> kibField(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':')
            return std::strtoull(line.c_str() + name.size() + 1, nullptr, 10) * 1024;
    return std::nullopt;
}

std::optional<uint64_t> room(const std::string& root)
{
    const std::optional<uint64_t> available = kibField(below(root, "/proc/meminfo"), "MemAvailable");
    return least(available, least(roomUnderGroups(root, version2), roomUnderGroups(root, version1)));
}

} // namespace MemoryFiles
