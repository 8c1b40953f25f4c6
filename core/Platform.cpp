#include "Platform.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

#include <new>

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

#ifdef __GLIBC__
namespace {
// glibc raises the threshold above which it gives the free top of a heap
// back to the system up to 64 MiB once a large block has been freed, which
// every search does; the worker threads' heaps then keep tens of megabytes
// of a page's word lists after the page no longer holds them. A fixed
// threshold keeps that from happening, at no cost measured in reading.
const bool fixedTrimThreshold = mallopt(M_TRIM_THRESHOLD, 128 * 1024) == 1;
} // namespace
#endif

void releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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
