// Another instance of the program on the same data folder: the helper
// other_instance (see OtherInstanceMain.cpp) run as a process of its own,
// which changes a settings file through the program's own code while the
// test does.
#pragma once

#include <sys/types.h>

#include <wx/string.h>

class OtherInstance {
public:
    // Starts adding count lines "<prefix> <i>" to path, one change at a
    // time, and returns at once; unprivileged, as the user nobody when the
    // tests run as root (see FileFaults.h).
    static OtherInstance adding(const wxString& path, int count, const wxString& prefix, bool unprivileged = false);
    // Starts one change of path that adds line, and returns once the other
    // instance holds the file's lock; it keeps it for holdMilliseconds.
    static OtherInstance holding(const wxString& path, const wxString& line);

    static constexpr int holdMilliseconds = 500;

    OtherInstance(OtherInstance&& other) noexcept;
    OtherInstance& operator=(OtherInstance&&) = delete;
    ~OtherInstance();

    // Whether it was started (and, for holding, took the lock in time).
    bool started() const { return pid_ > 0 && started_; }
    // Waits for it to end: its exit code, 0 when every change was written
    // and 5 when it could not become nobody; -1 when it could not be
    // started or did not end normally.
    int finish();

private:
    explicit OtherInstance(pid_t pid) : pid_(pid), started_(pid > 0) {}

    pid_t pid_;
    bool started_;
};
