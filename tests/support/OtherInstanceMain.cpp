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
//   other_instance append <file> <line>
//       one update that adds line
//   other_instance remove <file> <line>
//       the program's Remove of the first entry that shows line, in a list
//       just filled from the file; exit 1 when no entry shows it
//   other_instance remove-all <file> [<line>]
//       empties the file, as Remove all does; with line, leaves that one
//       line, as the file list's Remove all leaves the old search
//   other_instance edit <file> <prefix> <seed>
//       a copy with the file's list on screen, filled at the start and again
//       after each of its own changes, so that it is stale in between. For
//       each line of its input it makes one change, chosen at random from
//       seed: an add of the line "<prefix> <i>", or, when the list has more
//       than its first entry, the program's Remove of one entry after the
//       first. It answers "add <line>" or "tick <line>", then "."; exit 2
//       when a write failed
#include "SettingsFile.h"
#include "ShownLines.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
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

int append(const wxString& path, const wxString& line)
{
    const SettingsFile::Outcome outcome =
        SettingsFile::update(path, SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
            lines.add(line);
            return true;
        });
    return outcome == SettingsFile::Outcome::Written ? 0 : 2;
}

int remove(const wxString& path, const wxString& line)
{
    const ShownLines shown(SettingsFile::readLines(path));
    size_t entry = 0;
    while (entry < shown.count() && shown[entry] != line)
        ++entry;
    if (entry == shown.count())
        return 1;
    const SettingsFile::Outcome outcome =
        SettingsFile::update(path, SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
            shown.removeFrom(lines, {entry});
            return true;
        });
    return outcome == SettingsFile::Outcome::Written ? 0 : 2;
}

int removeAll(const wxString& path, const wxArrayString& left)
{
    return SettingsFile::replaceLines(path, left) ? 0 : 2;
}

int edit(const wxString& path, const wxString& prefix, unsigned long seed)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    ShownLines shown(SettingsFile::readLines(path));
    long added = 0;
    for (std::string request; std::getline(std::cin, request);) {
        const bool adding = shown.count() <= 1 || random() % 2 == 0;
        const size_t entry = adding ? 0 : 1 + random() % (shown.count() - 1);
        const wxString line = adding ? wxString::Format("%s %ld", prefix, added++) : shown[entry];
        SettingsLines now;
        const SettingsFile::Outcome outcome =
            SettingsFile::update(path, SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
                if (adding)
                    lines.add(line);
                else
                    shown.removeFrom(lines, {entry});
                now = lines;
                return true;
            });
        if (outcome != SettingsFile::Outcome::Written)
            return 2;
        shown = ShownLines(now.texts());
        std::cout << (adding ? "add " : "tick ") << line.utf8_string() << "\n.\n" << std::flush;
    }
    return 0;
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
    if (mode == "append" && argc == 4)
        return append(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]));
    if (mode == "remove" && argc == 4)
        return remove(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]));
    if (mode == "remove-all" && (argc == 3 || argc == 4))
        return removeAll(wxString::FromUTF8(argv[2]),
                         argc == 4 ? wxArrayString(1, wxString::FromUTF8(argv[3])) : wxArrayString());
    if (mode == "edit" && argc == 5)
        return edit(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]), std::strtoul(argv[4], nullptr, 10));
    wxLogError("usage: other_instance add <file> <count> <prefix> [unprivileged] | hold <file> <line> <ready> <ms>"
               " | append <file> <line> | remove <file> <line> | remove-all <file> [<line>]"
               " | edit <file> <prefix> <seed>");
    return 4;
}
