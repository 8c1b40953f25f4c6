// Ways to make writing a file fail, and what a test looks at afterwards.
//
// The tests run as root in CI, where permission bits stop nothing: a step
// that needs them runs as the unprivileged user "nobody" (uid and gid
// 65534) when the tests run as root, and as the user itself otherwise.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/string.h>

#include "LogCapture.h"

constexpr uid_t nobodyId = 65534;

inline bool runningAsRoot()
{
    return geteuid() == 0;
}

// The names in a folder, hidden ones included, sorted: a test sees that no
// temporary file was left behind.
inline std::vector<wxString> namesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

inline struct stat statOf(const wxString& path)
{
    struct stat st = {};
    lstat(path.fn_str(), &st);
    return st;
}

// How many errors the log holds since it was last cleared; given naming,
// only those whose text holds it.
inline size_t loggedErrors(const wxString& naming = wxString())
{
    const auto& entries = LogCapture::instance().entries();
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [&naming](const LogCapture::Entry& e) {
        return e.level <= wxLOG_Error && (naming.empty() || e.text.Contains(naming));
    }));
}

// While it lives, the process may not write files larger than the given
// size. The signal that would end the process is ignored from the start, as
// the program ignores it, so such a write fails with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit saved_;
};

// Gives a file or folder to the user that unprivileged steps run as.
inline bool giveToUnprivilegedUser(const wxString& path)
{
    return !runningAsRoot() || chown(path.fn_str(), nobodyId, nobodyId) == 0;
}

// Runs step in a child process, as nobody when running as root, and gives
// its result: 0 for success, any other number for a failure the step
// chose; 125 when the child could not switch users. The child never
// returns into the test.
inline int inUnprivilegedChild(const std::function<int()>& step)
{
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return 125;
    if (child == 0) {
        if (runningAsRoot() && (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(125);
        _exit(step());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 126;
    return WEXITSTATUS(status);
}

// In this process, as nobody while it lives when running as root; the saved
// user id leads back. For the GUI tests, whose process cannot fork.
class UnprivilegedScope {
public:
    UnprivilegedScope()
    {
        if (!runningAsRoot())
            return;
        dropped_ = setresgid(nobodyId, nobodyId, 0) == 0 && setresuid(nobodyId, nobodyId, 0) == 0;
        failed_ = !dropped_;
    }
    ~UnprivilegedScope()
    {
        if (dropped_) {
            setresuid(0, 0, 0);
            setresgid(0, 0, 0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    bool failed() const { return failed_; }

private:
    bool dropped_ = false;
    bool failed_ = false;
};

// While it lives, the folder below top is one that the unprivileged user
// (see UnprivilegedScope) may search and read but not write, while the
// files named stay writable for it: as root the folder stays root's and the
// files become nobody's; otherwise the folder loses its write permission.
class UnwritableFolder {
public:
    UnwritableFolder(const wxString& top, const wxString& folder, const std::vector<wxString>& writableFiles)
        : folder_(folder)
    {
        for (wxString path = folder; path.length() >= top.length(); path = path.BeforeLast('/'))
            ok_ = chmod(path.fn_str(), 0755) == 0 && ok_;
        for (const wxString& file : writableFiles)
            ok_ = giveToUnprivilegedUser(file) && ok_;
        if (!runningAsRoot())
            ok_ = chmod(folder.fn_str(), 0555) == 0 && ok_;
    }
    ~UnwritableFolder() { chmod(folder_.fn_str(), 0755); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool ok() const { return ok_; }

private:
    wxString folder_;
    bool ok_ = true;
};
