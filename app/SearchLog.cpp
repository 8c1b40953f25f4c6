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
    if (!seen)
        held_.push_back({level, msg, info});
}
