/*
 * Stores every log record it receives, in arrival order, and answers queries over that list.
 * instance() makes the one object.
 */
#include "LogCapture.h"

LogCapture& LogCapture::instance()
{
    // Never freed, so the reference stays valid for as long as the process runs.
    static LogCapture* capture = new LogCapture;
    return *capture;
}

bool LogCapture::hasError(std::initializer_list<wxString> parts) const
{
    return hasError(std::vector<wxString>(parts));
}

bool LogCapture::hasError(const std::vector<wxString>& parts) const
{
    for (const Entry& e : entries_) {
        // Lower levels are more severe, so fatal errors and errors pass and warnings are skipped.
        if (e.level > wxLOG_Error)
            continue;
        // An empty parts list matches any error.
        bool all = true;
        for (const wxString& part : parts)
            all = all && e.text.Contains(part);
        if (all)
            return true;
    }
    return false;
}

wxString LogCapture::dump() const
{
    wxString text;
    for (const Entry& e : entries_)
        text << e.level << ": " << e.text << "\n";
    return text;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    entries_.push_back({level, msg});
}
