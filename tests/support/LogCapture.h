// Collects what the program and the toolkit log, so that tests can check
// that a failure was reported, and so that no log dialog ever pops up.
#pragma once

#include <vector>

#include <wx/log.h>

class LogCapture : public wxLog {
public:
    struct Entry {
        wxLogLevel level;
        wxString text;
    };

    // The one capture installed by the test main.
    static LogCapture& instance();

    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // True when an error (or a system error) was logged whose text holds
    // every one of the given parts.
    bool hasError(std::initializer_list<wxString> parts) const;
    bool hasError(const std::vector<wxString>& parts) const;
    // All logged texts, one a line, for failure messages.
    wxString dump() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Entry> entries_;
};
