// The toolkit's log while a search runs: what the search logs is held back
// and passed on when it ends, each distinct message once, and then shown.
// A file that two entries of one search read (ticked twice, or two
// "Show all" pages of it) is reported once, not once per read.
#pragma once

#include <vector>

#include <wx/log.h>

class SearchLog : public wxLog {
public:
    SearchLog();
    ~SearchLog() override;

    SearchLog(const SearchLog&) = delete;
    SearchLog& operator=(const SearchLog&) = delete;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* previous_;
    struct Held {
        wxLogLevel level;
        wxString text;
        wxLogRecordInfo info;
    };
    std::vector<Held> held_;
};
