#include "TemporaryFiles.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

// The folder is read with readdir rather than wxDir, which looks up every
// name in it to tell files from folders, at every write.

namespace TemporaryFiles {

namespace {

const char* const suffix = ".tmp";

// The machine's name as it stands in a temporary file's name, with any
// character that could be taken for the name's own separators replaced.
const std::string& hostName()
{
    static const std::string name = [] {
        char text[HOST_NAME_MAX + 1] = {};
        if (gethostname(text, sizeof text - 1) != 0)
            return std::string();
        std::string host(text);
        for (char& c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_')
                c = '_';
        return host;
    }();
    return name;
}

// ".<name>." for the file at path, in the bytes of the file system.
std::string prefixOf(const wxFileName& path)
{
    return std::string(".") + static_cast<const char*>(path.GetFullName().fn_str()) + ".";
}

// A process of another user's cannot be signalled (EPERM), but runs.
bool hasEnded(long pid)
{
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Whether name is the temporary file of a process of this machine that has
// ended: "<prefix><pid>-<n>[@<host>].tmp".
bool isLeftover(const std::string& name, const std::string& prefix)
{
    const size_t suffixLength = std::char_traits<char>::length(suffix);
    if (name.size() <= prefix.size() + suffixLength || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - suffixLength, suffixLength, suffix) != 0)
        return false;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffixLength);
    const size_t at = middle.find('@');
    if (at != std::string::npos && middle.compare(at + 1, std::string::npos, hostName()) != 0)
        return false;
    const std::string numbers = middle.substr(0, at);
    const size_t dash = numbers.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == numbers.size() || dash > 9
        || numbers.find_first_not_of("0123456789", dash + 1) != std::string::npos
        || numbers.find_first_not_of("0123456789") != dash)
        return false;
    const long pid = std::strtol(numbers.c_str(), nullptr, 10);
    return pid > 0 && pid != static_cast<long>(getpid()) && hasEnded(pid);
}

} // namespace

wxString nameFor(const wxString& path, unsigned long n)
{
    const wxFileName name(path);
    return name.GetPathWithSep() + "." + name.GetFullName()
           + wxString::Format(".%lu-%lu@%s%s", static_cast<unsigned long>(getpid()), n, wxString::FromUTF8(hostName()),
                              suffix);
}

void removeLeftovers(const wxString& path)
{
    const wxFileName name(path);
    const std::string folder = static_cast<const char*>(name.GetPathWithSep().fn_str());
    const std::string prefix = prefixOf(name);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        if (!isLeftover(entry->d_name, prefix))
            continue;
        const std::string leftover = folder + entry->d_name;
        struct stat st;
        if (lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(leftover.c_str());
    }
}

} // namespace TemporaryFiles
