/*
 * Writes the text to a temporary file, runs the system grep -E on it through a shell, and returns
 * the matching lines as 0-based numbers. Each expression and the path are single-quoted for the
 * shell. A failure to write the file, to start the shell or of grep itself is reported as a test
 * failure.
 */
#include "GrepLines.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <wx/filename.h>

namespace {

std::string shellQuoted(const std::string& text)
{
    // Inside single quotes the shell keeps every character as it is except the quote itself, so
    // each ' closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

} // namespace

std::vector<int> grepMatchingLines(const std::vector<std::string>& expressions, const std::string& text,
                                   GrepCase letterCase)
{
    const wxString file = wxFileName::CreateTempFileName("kestrom-grep");
    std::vector<int> lines;
    if (file.empty() || !writeBytes(file, text)) {
        ADD_FAILURE() << "cannot write the lines for grep";
        return lines;
    }
    // Only the line numbers come through the pipe, then grep's own status:
    // 0 with lines, 1 without, anything else a failure.
    std::string command = "{ LC_ALL=C.UTF-8 grep -E -n";
    if (letterCase == GrepCase::Ignored)
        command += " -i";
    for (const std::string& expression : expressions)
        command += " -e " + shellQuoted(expression);
    // cut keeps what comes before the first colon, which is grep's line number, and leaves the
    // status line whole because it holds no colon.
    command += " " + shellQuoted(file.utf8_string()) + "; echo \"status $?\"; } | cut -d: -f1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        wxRemoveFile(file);
        return lines;
    }
    // Stays -1 when no status line arrives, which the check below counts as a failure.
    int grepStatus = -1;
    char line[64];
    while (std::fgets(line, sizeof line, pipe)) {
        if (std::sscanf(line, "status %d", &grepStatus) != 1)
            lines.push_back(std::atoi(line) - 1);
    }
    pclose(pipe);
    wxRemoveFile(file);
    EXPECT_TRUE(grepStatus == 0 || grepStatus == 1) << command << " ended with status " << grepStatus;
    return lines;
}
