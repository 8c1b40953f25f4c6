#include "SearchLog.h"

#include <algorithm>

SearchLog::SearchLog() : previous_(wxLog::SetActiveTarget(this))
{
}

SearchLog::~SearchLog()
{
    wxLog::SetActiveTarget(previous_);
    for (const Held& entry : held_)
        wxLog::OnLog(entry.level, entry.text, entry.info);
    wxLog::FlushActive();
}

void SearchLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info)
{
    const bool seen = std::any_of(held_.begin(), held_.end(),
                                  [&](const Held& entry) { return entry.level == level && entry.text == msg; });
    if (seen)
        return;
    // The message already ends with the system's reason, where it has one;
    // the record passed on without the error code keeps the toolkit from
    // adding it a second time.
    wxLogRecordInfo plain(info.filename, info.line, info.func, info.component);
    plain.timestampMS = info.timestampMS;
    held_.push_back({level, msg, plain});
}
