/*
 * Holds the state and helpers every fuzz target shares. start records the target's name and
 * initialises wxWidgets once. It also routes every log entry and every assertion to fail, and
 * makes a unique scratch folder that is removed at normal exit. start must run before scratchPath
 * or InScratchFolder, because scratch is empty until then. KeptLog temporarily replaces the active
 * log target to collect entries for check, and restores the previous target when it goes away.
 * InScratchFolder switches the working directory to the scratch folder and back.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

namespace FuzzTarget {

namespace {

// This default names failures reported before start runs.
std::string name = "fuzz";
std::string scratch;

// A reader logs only when a file cannot be opened or memory runs out, and a
// fuzz input is a small file that opens; a target whose reader reports a
// file it refuses keeps that report aside with KeptLog.
class FailOnLog : public wxLog {
protected:
    // Any entry that reaches this target aborts the run, whatever its level.
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override
    {
        fail("unexpected log entry: " + msg.utf8_string());
    }
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    fail("assertion " + cond.utf8_string() + " failed in " + func.utf8_string() + " (" + file.utf8_string() + ":"
         + std::to_string(line) + "): " + msg.utf8_string());
}

void removeScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

} // namespace

void start(const char* targetName)
{
    name = targetName;
    // Being static, the initializer runs only on the first call and lives until exit.
    static wxInitializer wx;
    if (!wx.IsOk())
        fail("cannot start wxWidgets");
    wxLog::SetActiveTarget(new FailOnLog);
    wxSetAssertHandler(failOnAssert);

    const char* tmp = getenv("TMPDIR");
    // An empty or unset TMPDIR falls back to /tmp. mkdtemp replaces the XXXXXX in place, which is
    // why it is given the string's writable buffer.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrom-fuzz-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        fail("cannot make the scratch folder");
    // The path is made absolute so that later chdir calls in InScratchFolder do not change what it
    // names.
    scratch = std::filesystem::absolute(pattern).string();
    // abort, as called by fail, skips atexit handlers, so a failing run leaves its scratch folder
    // behind.
    atexit(removeScratch);
}

void fail(const std::string& what)
{
    fprintf(stderr, "%s: %s\n", name.c_str(), what.c_str());
    abort();
}

std::string scratchPath(const std::string& relative)
{
    return scratch + "/" + relative;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    // An error from create_directories is held until after the write, so that one report covers
    // both steps.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (error || !out)
        fail("cannot write " + path);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    // The extra parentheses make this a variable rather than a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        fail("cannot read " + path);
    return bytes;
}

// SetActiveTarget returns the target it replaces, so this one becomes active and the old one is
// kept for the destructor.
KeptLog::KeptLog() : previous_(wxLog::SetActiveTarget(this))
{
}

KeptLog::~KeptLog()
{
    wxLog::SetActiveTarget(previous_);
}

void KeptLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    entries_.emplace_back(level, msg);
}

void KeptLog::check(bool refused, std::initializer_list<std::string> parts, const std::string& step)
{
    std::vector<std::pair<wxLogLevel, wxString>> logged;
    // Swapping empties entries_, so each check, passing or not, looks only at what was logged
    // since the previous check or clear.
    logged.swap(entries_);
    if (!refused) {
        if (!logged.empty())
            fail(step + " logged: " + logged.front().second.utf8_string());
        return;
    }
    // A refusal needs exactly one entry, and that entry must be at error level.
    if (logged.size() != 1 || logged.front().first != wxLOG_Error)
        fail(step + " did not log exactly one error, but " + std::to_string(logged.size()) + " entries");
    for (const std::string& part : parts) {
        if (!logged.front().second.Contains(wxString::FromUTF8(part)))
            fail(step + " logged \"" + logged.front().second.utf8_string() + "\", which does not say \"" + part
                 + "\"");
    }
}

// A descriptor of the current directory is kept so the destructor can return to it with fchdir. If
// open fails, previous_ is negative and the constructor fails.
InScratchFolder::InScratchFolder() : previous_(open(".", O_RDONLY | O_DIRECTORY))
{
    if (previous_ < 0 || chdir(scratch.c_str()) != 0)
        fail("cannot enter the scratch folder");
}

InScratchFolder::~InScratchFolder()
{
    if (fchdir(previous_) != 0)
        fail("cannot leave the scratch folder");
    // The descriptor is closed only after the working directory has been restored.
    close(previous_);
}

} // namespace FuzzTarget
