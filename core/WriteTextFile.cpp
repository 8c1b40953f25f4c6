#include "WriteTextFile.h"

#include "FileReplacer.h"

#include <wx/log.h>

bool writeTextFile(const wxString& path, const WrittenText& what,
                   const std::function<void(wxUTF8OutputStream&)>& produce)
{
    wxString reason;
    wxString forcedInPlace;
    bool written = false;
    {
        // The messages below name the file and the reason.
        wxLogNull quiet;
        FileReplacer file(path);
        forcedInPlace = file.forcedInPlace();
        if (file.isOk()) {
            wxUTF8OutputStream out(&file.stream(), what.withMark);
            produce(out);
            out.Flush();
            if (!out.IsOk())
                reason = wxString::Format("a %s holds text that cannot be written as UTF-8", what.piece);
            else
                written = file.commit();
        }
        if (!written && reason.empty())
            reason = file.error();
    }
    // Written over from its start, the file holds new bytes followed by old
    // ones until the write ends.
    if (!forcedInPlace.empty())
        wxLogWarning("Could not make a temporary file beside '%s' (%s), so it is written over in place: a crash "
                     "during the write could leave it mixed.",
                     path, forcedInPlace);
    if (written)
        return true;
    wxLogError("Could not %s '%s': %s.", what.action, path, reason);
    return false;
}
