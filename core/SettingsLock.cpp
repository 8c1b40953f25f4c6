#include "SettingsLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

namespace {

bool lockExclusively(int fd)
{
    int result;
    do
        result = flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

wxString lockFileOf(const wxString& path)
{
    const wxFileName name(path);
    return name.GetPathWithSep() + "." + name.GetFullName() + ".lock";
}

} // namespace

SettingsLock::SettingsLock(const wxString& path) : lockPath_(lockFileOf(path))
{
    if (!lockFile())
        lockTarget(path);
}

SettingsLock::~SettingsLock()
{
    // Removed while still held: whoever opened it meanwhile finds, once it
    // holds it, that the name no longer leads to it, and takes a new one.
    if (fd_ >= 0 && !lockPath_.empty())
        unlink(lockPath_.fn_str());
    if (fd_ >= 0)
        close(fd_);
}

// A lock file that another user made may be opened for reading only; that
// is enough to lock it.
bool SettingsLock::lockFile()
{
    const wxCharBuffer name = lockPath_.fn_str();
    for (;;) {
        int fd = open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            fd = open(name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (!lockExclusively(fd)) {
            close(fd);
            return false;
        }
        struct stat held, named;
        if (fstat(fd, &held) == 0 && stat(name, &named) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino) {
            fd_ = fd;
            return true;
        }
        close(fd);
    }
}

// Without a lock file: a file that cannot be opened either cannot be
// written, and needs no lock.
void SettingsLock::lockTarget(const wxString& path)
{
    lockPath_.clear();
    // O_NONBLOCK: a named pipe in the file's place must not block the open.
    const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    if (lockExclusively(fd))
        fd_ = fd;
    else
        close(fd);
}
