/*
 * Provides the platform calls that Platform.h declares: large blocks on huge pages, glibc heap
 * trimming, the memory still free to take, the ignored file-size signal, the GTK working folder
 * and the macOS menu items. Preprocessor tests pick each body, and builds without the call do
 * nothing or return empty.
 */
#include "Platform.h"

#include "MemoryFiles.h"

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

#include <csignal>
#include <new>

namespace Platform {

#ifdef __linux__
namespace {
// Blocks from this size on come straight from the system, on huge pages.
constexpr size_t largeBlock = 4u << 20;
} // namespace

void* allocateLarge(size_t bytes)
{
    // Small blocks come from the nothrow operator new, so freeLarge needs the same size to choose
    // operator delete rather than munmap.
    if (bytes < largeBlock)
        return ::operator new(bytes, std::nothrow);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    // The result is ignored: if huge pages are refused, the mapping still works with normal pages.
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

std::optional<uint64_t> roomUnderLimit(int resource, const char* usedField)
{
    rlimit limit{};
    // An unlimited resource gives no figure, so it does not count toward the least.
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const std::optional<uint64_t> used = MemoryFiles::kibField("/proc/self/status", usedField);
    if (!used)
        return std::nullopt;
    // Example: a 1 GiB limit with 300 MiB used leaves 724 MiB; usage at or above the limit gives 0
    // instead of wrapping around.
    return limit.rlim_cur > *used ? limit.rlim_cur - *used : 0;
}

} // namespace

std::optional<uint64_t> availableMemory()
{
    const std::optional<uint64_t> room = MemoryFiles::room("/");
    // An untold figure drops out of least, so the result is empty only when all three are untold.
    return MemoryFiles::least(room, MemoryFiles::least(roomUnderLimit(RLIMIT_DATA, "VmData"),
                                                       roomUnderLimit(RLIMIT_AS, "VmSize")));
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
