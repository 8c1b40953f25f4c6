// Another instance of the program, as far as a settings file sees it: it
// changes the file through the program's own code, in a process of its own.
//
//   other_instance add <file> <count> <prefix> [unprivileged]
//       count updates, each adding the line "<prefix> <i>"; exit 1 when an
//       update found the file without its first line, 2 when a write failed;
//       with unprivileged, run as the user nobody when started as root
//   other_instance hold <file> <line> <ready> <ms>
//       one update that, with the lock held, creates the file ready, waits
//       ms milliseconds and adds line
#include "SettingsFile.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <wx/init.h>
#include <wx/log.h>

namespace {

int add(const wxString& path, long count, const wxString& prefix)
{
    wxString first;
    for (long i = 0; i < count; ++i) {
        bool whole = true;
        const SettingsFile::Outcome outcome =
            SettingsFile::update(path, SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
                if (first.empty() && !lines.empty())
                    first = lines[0];
                whole = !lines.empty() && lines[0] == first;
                lines.add(wxString::Format("%s %ld", prefix, i));
                return whole;
            });
        if (!whole)
            return 1;
        if (outcome != SettingsFile::Outcome::Written)
            return 2;
    }
    return 0;
}

// The user the tests' unprivileged steps run as (see FileFaults.h).
bool becomeNobody()
{
    constexpr uid_t nobody = 65534;
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
}

int hold(const wxString& path, const wxString& line, const wxString& ready, long ms)
{
    const SettingsFile::Outcome outcome =
        SettingsFile::update(path, SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
            close(open(ready.fn_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            lines.add(line);
            return true;
        });
    return outcome == SettingsFile::Outcome::Written ? 0 : 2;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 3;
    const wxString mode = argc > 1 ? wxString(argv[1]) : wxString();
    if (mode == "add" && (argc == 5 || (argc == 6 && wxString(argv[5]) == "unprivileged"))) {
        if (argc == 6 && !becomeNobody())
            return 5;
        return add(wxString::FromUTF8(argv[2]), std::atol(argv[3]), wxString::FromUTF8(argv[4]));
    }
    if (mode == "hold" && argc == 6)
        return hold(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]), wxString::FromUTF8(argv[4]),
                    std::atol(argv[5]));
    wxLogError("usage: other_instance add <file> <count> <prefix> [unprivileged] | hold <file> <line> <ready> <ms>");
    return 4;
}
