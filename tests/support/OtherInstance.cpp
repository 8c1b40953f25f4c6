/*
 * Starts the helper program KESTROM_OTHER_INSTANCE with a mode word and arguments, so that tests
 * can change a file from another process. Each factory starts one run and returns an object that
 * owns the process id and, in edit mode, the two pipe ends to it. finish() first closes the pipes,
 * so the helper reading requests sees end of input, then waits for the process and reaps it. The
 * destructor calls finish(), and a moved-from object holds nothing to finish.
 */
#include "OtherInstance.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>

extern char** environ;

namespace {

// posix_spawn rather than fork: a process that runs the toolkit's GUI may
// not fork, and the helper starts a fresh program at once anyway.
pid_t spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must name the program file. A failed spawn
    // gives -1, which later steps treat as no process.
    return posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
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
    // Creating and then removing the file gives an unused name, so a file that appears there later
    // is the helper's signal.
    const wxString ready = wxFileName::CreateTempFileName("kestrom-other-instance");
    wxRemoveFile(ready);
    OtherInstance other(spawn({KESTROM_OTHER_INSTANCE, "hold", path.utf8_string(), line.utf8_string(),
                               ready.utf8_string(), std::to_string(holdMilliseconds)}));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    other.started_ = false;
    // Polls every 2 ms for at most 30 s. A helper that exits first is reaped here, which sets pid_
    // to -1, and started_ stays false.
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
    // Removed whether or not it appeared, so no temporary file is left behind.
    wxRemoveFile(ready);
    return other;
}

int OtherInstance::appendLine(const wxString& path, const wxString& line)
{
    return OtherInstance(spawn({KESTROM_OTHER_INSTANCE, "append", path.utf8_string(), line.utf8_string()})).finish();
}

int OtherInstance::removeLine(const wxString& path, const wxString& line)
{
    return OtherInstance(spawn({KESTROM_OTHER_INSTANCE, "remove", path.utf8_string(), line.utf8_string()})).finish();
}

int OtherInstance::removeAll(const wxString& path, const wxString& left)
{
    std::vector<std::string> arguments{KESTROM_OTHER_INSTANCE, "remove-all", path.utf8_string()};
    // left is passed only when it is not empty.
    if (!left.empty())
        arguments.push_back(left.utf8_string());
    return OtherInstance(spawn(arguments)).finish();
}

// Its input and output are pipes: a line in asks for one change, and its
// answer ends with a line ".".
OtherInstance OtherInstance::editing(const wxString& path, const wxString& prefix, unsigned seed)
{
    int in[2];
    int out[2];
    // O_CLOEXEC keeps every pipe end out of the helper except the two copies that dup2 places on
    // its stdin and stdout, because dup2 clears the flag on those copies.
    if (pipe2(in, O_CLOEXEC) != 0)
        return OtherInstance(-1);
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return OtherInstance(-1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    OtherInstance other(spawn({KESTROM_OTHER_INSTANCE, "edit", path.utf8_string(), prefix.utf8_string(),
                               std::to_string(seed)},
                              &actions));
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the helper's ends, so answers_ reaches end of file once the helper exits.
    close(in[0]);
    close(out[1]);
    if (other.pid_ <= 0) {
        close(in[1]);
        close(out[0]);
        return other;
    }
    other.requests_ = in[1];
    other.answers_ = fdopen(out[0], "r");
    // When fdopen fails, the descriptor is closed here and change() gives empty strings.
    if (!other.answers_)
        close(out[0]);
    return other;
}

std::string OtherInstance::change()
{
    // Each request is one empty line. A failed send gives an empty string, and so does an answer
    // that ends before its "." line.
    if (requests_ < 0 || !answers_ || write(requests_, "\n", 1) != 1)
        return std::string();
    std::string answer;
    char line[4096];
    while (fgets(line, sizeof line, answers_)) {
        const std::string text(line);
        if (text == ".\n")
            return answer;
        // Lines are joined without their newlines: "a\n", "b\n", ".\n" give "ab". A line longer
        // than the buffer arrives in pieces, and the pieces are joined the same way.
        answer += text.substr(0, text.find('\n'));
    }
    return std::string();
}

OtherInstance::OtherInstance(OtherInstance&& other) noexcept
    : pid_(other.pid_), started_(other.started_), requests_(other.requests_), answers_(other.answers_)
{
    // The source is emptied, so its destructor neither closes these pipes nor waits for the
    // process.
    other.pid_ = -1;
    other.requests_ = -1;
    other.answers_ = nullptr;
}

OtherInstance::~OtherInstance()
{
    finish();
}

int OtherInstance::finish()
{
    if (requests_ >= 0) {
        close(requests_);
        requests_ = -1;
    }
    if (answers_) {
        fclose(answers_);
        answers_ = nullptr;
    }
    // A process that never started or was already reaped gives -1. So does one that did not exit
    // normally, such as one killed by a signal.
    if (pid_ <= 0)
        return -1;
    int status = 0;
    // Blocks until the helper ends.
    const pid_t ended = waitpid(pid_, &status, 0);
    pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
