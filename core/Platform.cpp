#include "Platform.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

namespace Platform {

#ifdef __linux__
namespace {
// Blocks from this size on come straight from the system, on huge pages.
constexpr size_t largeBlock = 4u << 20;
} // namespace

void* allocateLarge(size_t bytes)
{
    if (bytes < largeBlock)
        return ::operator new(bytes, std::nothrow);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    madvise(memory, bytes, MADV_HUGEPAGE);
    return memory;
}

void freeLarge(void* memory, size_t bytes)
{
    if (bytes < largeBlock)
        ::operator delete(memory);
    else if (memory)
        munmap(memory, bytes);
}
#else
void* allocateLarge(size_t bytes)
{
    return ::operator new(bytes, std::nothrow);
}

void freeLarge(void* memory, size_t)
{
    ::operator delete(memory);
}
#endif

void fixMemoryTrimThreshold()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

#ifdef __linux__
namespace {

// The figure of the line "name: N kB" of a /proc file, in bytes.
std::optional<uint64_t> kibField(const char* path, const std::string& name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':')
            return std::strtoull(line.c_str() + name.size() + 1, nullptr, 10) * 1024;
    return std::nullopt;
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

std::optional<uint64_t> least(std::optional<uint64_t> a, std::optional<uint64_t> b)
{
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

std::optional<uint64_t> roomUnderLimit(int resource, const char* usedField)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::optional<uint64_t> used = kibField("/proc/self/status", usedField);
    if (!used)
        return std::nullopt;
    return limit.rlim_cur > *used ? limit.rlim_cur - *used : 0;
}

// Where the process's group lies in the cgroup v2 hierarchy: the file
// system's mount point, and the group's path below it ("" for the top).
struct ControlGroup {
    std::string mountPoint;
    std::string path;
};

std::optional<ControlGroup> controlGroup()
{
    std::optional<std::string> path;
    {
        std::ifstream in("/proc/self/cgroup");
        std::string line;
        while (!path && std::getline(in, line))
            if (line.compare(0, 3, "0::") == 0)
                path = line.substr(3);
    }
    if (!path)
        return std::nullopt;
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        const size_t dash = line.find(" - ");
        if (dash == std::string::npos || line.compare(dash + 3, 8, "cgroup2 ") != 0)
            continue;
        std::istringstream fields(line.substr(0, dash));
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        // A mount of part of the hierarchy shows the groups below its root.
        if (root != "/" && path->compare(0, root.size(), root) == 0)
            path->erase(0, root.size());
        if (*path == "/")
            path->clear();
        return ControlGroup{mountPoint, *path};
    }
    return std::nullopt;
}

// The limit of every group above the process's bounds it too.
std::optional<uint64_t> roomUnderControlGroup()
{
    const std::optional<ControlGroup> group = controlGroup();
    if (!group)
        return std::nullopt;
    std::optional<uint64_t> room;
    std::string path = group->path;
    for (;;) {
        const std::string folder = group->mountPoint + path;
        const std::optional<uint64_t> limit = groupFigure(folder + "/memory.max");
        const std::optional<uint64_t> current = groupFigure(folder + "/memory.current");
        if (limit && current)
            room = least(room, *limit > *current ? *limit - *current : 0);
        if (path.empty())
            return room;
        const size_t slash = path.find_last_of('/');
        path.erase(slash == std::string::npos ? 0 : slash);
    }
}

} // namespace

std::optional<uint64_t> availableMemory()
{
    std::optional<uint64_t> room = kibField("/proc/meminfo", "MemAvailable");
    room = least(room, roomUnderLimit(RLIMIT_DATA, "VmData"));
    room = least(room, roomUnderLimit(RLIMIT_AS, "VmSize"));
    return least(room, roomUnderControlGroup());
}
#else
std::optional<uint64_t> availableMemory()
{
    return std::nullopt;
}
#endif

#ifdef SIGXFSZ
void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
#else
void ignoreFileSizeSignal()
{
}
#endif

#ifdef __WXGTK__
void enterProgramFolder()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    wxSetWorkingDirectory(program.GetPath());
}
#else
void enterProgramFolder()
{
}
#endif

#ifdef __WXOSX__
void setApplicationMenuItems(int aboutId, int preferencesId, const wxString& helpMenuTitle)
{
    wxApp::s_macAboutMenuItemId = aboutId;
    wxApp::s_macPreferencesMenuItemId = preferencesId;
    wxApp::s_macHelpMenuTitleName = helpMenuTitle;
}
#else
void setApplicationMenuItems(int, int, const wxString&)
{
}
#endif

} // namespace Platform
