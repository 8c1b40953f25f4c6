#include "WriteTextFile.h"

#include "FileReplacer.h"

#include <wx/log.h>

bool writeTextFile(const wxString& path, const WrittenText& what,
                   const std::function<void(wxUTF8OutputStream&)>& produce)
{
    wxString reason;
    {
        // One message below names the file and the reason.
        wxLogNull quiet;
        FileReplacer file(path);
        if (file.isOk()) {
            wxUTF8OutputStream out(&file.stream(), what.withMark);
            produce(out);
            out.Flush();
            if (!out.IsOk())
                reason = wxString::Format("a %s holds text that cannot be written as UTF-8", what.piece);
            else if (file.commit())
                return true;
        }
        if (reason.empty())
            reason = file.error();
    }
    wxLogError("Could not %s \"%s\": %s.", what.action, path, reason);
    return false;
}
