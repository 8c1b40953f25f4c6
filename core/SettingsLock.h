// Settings-file reading and writing, shared by the main window and the dialog.
//
// An advisory lock that every instance of the program takes on a settings
// file while it reads, changes and writes it, so that two instances on one
// data folder keep each other's lines.
//
// The lock is held on a hidden file beside the settings file (".name.lock"),
// since replacing the settings file gives it a new inode; the lock file is
// removed again on release. Where the folder allows no lock file, the
// settings file itself is locked: it is then written in place, so it keeps
// its inode.
#pragma once

#include <wx/string.h>

class SettingsLock {
public:
    // Waits until no other instance holds the lock of path.
    explicit SettingsLock(const wxString& path);
    ~SettingsLock();

    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

private:
    bool lockFile();
    void lockTarget(const wxString& path);

    int fd_ = -1;
    wxString lockPath_; // empty when the settings file itself is locked
};
