// Another instance of the program on the same data folder: the helper
// other_instance (see OtherInstanceMain.cpp) run as a process of its own,
// which changes a settings file through the program's own code while the
// test does.
#pragma once

#include <cstdio>
#include <string>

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

    // One change of path, run to its end: an add of line; the program's
    // Remove of the entry that shows line in a list filled from the file
    // now; Remove all, leaving the one line left when it is not empty. The
    // exit code: 0 when it was made.
    static int appendLine(const wxString& path, const wxString& line);
    static int removeLine(const wxString& path, const wxString& line);
    static int removeAll(const wxString& path, const wxString& left = wxString());

    // Starts a copy with a list of path on screen, stale between its own
    // changes, which changes the file only when change() asks it to.
    static OtherInstance editing(const wxString& path, const wxString& prefix, unsigned seed);
    // Lets it make one change, and returns once it is made: "add <line>" or
    // "tick <line>" for the entry it removed; "" when it failed.
    std::string change();

    OtherInstance(OtherInstance&& other) noexcept;
    OtherInstance& operator=(OtherInstance&&) = delete;
    ~OtherInstance();

    // Whether it was started (and, for holding, took the lock in time).
    bool started() const { return pid_ > 0 && started_; }
    // Waits for it to end (an editing copy is told to end first): its exit
    // code, 0 when every change was written and 5 when it could not become
    // nobody; -1 when it could not be started or did not end normally.
    int finish();

private:
    explicit OtherInstance(pid_t pid) : pid_(pid), started_(pid > 0) {}

    pid_t pid_;
    bool started_;
    // An editing copy's input and output.
    int requests_ = -1;
    FILE* answers_ = nullptr;
};
