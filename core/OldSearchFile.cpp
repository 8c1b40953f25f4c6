#include "OldSearchFile.h"

#include "FileReplacer.h"
#include "Platform.h"
#include "UTF8OutputStream.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace OldSearchFile {

wxString path()
{
    return Platform::dataFile("settings_oldsearch");
}

bool isOldSearchFile(const wxString& candidate)
{
    wxFileName file(candidate);
    wxFileName oldSearch(path());
    file.MakeAbsolute();
    oldSearch.MakeAbsolute();
    return file.SameAs(oldSearch);
}

// A grid can hold a million rows: they are streamed to the file one line at
// a time rather than gathered into one text first.
bool write(const wxString& path, int rows, int cols, const std::function<wxString(int, int)>& cellAt)
{
    wxString reason;
    {
        // One message below names the file and the reason.
        wxLogNull quiet;
        FileReplacer file(path);
        if (file.isOk()) {
            wxUTF8OutputStream out(&file.stream(), false);
            wxString line;
            for (int r = 0; r < rows && out.IsOk(); ++r) {
                line = r == 0 ? "." : "";
                for (int c = 0; c < cols; ++c) {
                    if (c > 0)
                        line += ',';
                    line += cellAt(r, c);
                }
                line += Platform::lineEnd();
                out.Write(line);
            }
            if (out.Flush() && file.commit())
                return true;
            if (file.isOk())
                reason = "a cell holds text that cannot be written as UTF-8";
        }
        if (reason.empty())
            reason = file.error();
    }
    wxLogError("Could not write the previous search to \"%s\": %s.", path, reason);
    return false;
}

} // namespace OldSearchFile
