#include "OtherInstance.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>

extern char** environ;

namespace {

// posix_spawn rather than fork: a process that runs the toolkit's GUI may
// not fork, and the helper starts a fresh program at once anyway.
pid_t spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

} // namespace

OtherInstance OtherInstance::adding(const wxString& path, int count, const wxString& prefix, bool unprivileged)
{
    std::vector<std::string> arguments{KESTROM_OTHER_INSTANCE, "add", path.utf8_string(), std::to_string(count),
                                       prefix.utf8_string()};
    if (unprivileged)
        arguments.push_back("unprivileged");
    return OtherInstance(spawn(arguments));
}

OtherInstance OtherInstance::holding(const wxString& path, const wxString& line)
{
    const wxString ready = wxFileName::CreateTempFileName("kestrom-other-instance");
    wxRemoveFile(ready);
    OtherInstance other(spawn({KESTROM_OTHER_INSTANCE, "hold", path.utf8_string(), line.utf8_string(),
                               ready.utf8_string(), std::to_string(holdMilliseconds)}));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    other.started_ = false;
    while (other.pid_ > 0 && std::chrono::steady_clock::now() < limit) {
        if (wxFileExists(ready)) {
            other.started_ = true;
            break;
        }
        int status = 0;
        if (waitpid(other.pid_, &status, WNOHANG) == other.pid_) {
            other.pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    wxRemoveFile(ready);
    return other;
}

OtherInstance::OtherInstance(OtherInstance&& other) noexcept : pid_(other.pid_), started_(other.started_)
{
    other.pid_ = -1;
}

OtherInstance::~OtherInstance()
{
    finish();
}

int OtherInstance::finish()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, 0);
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
