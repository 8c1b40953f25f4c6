#include "OldSearchFile.h"

#include "Platform.h"
#include "UTF8OutputStream.h"
#include "WriteTextFile.h"

#include <wx/filename.h>

namespace OldSearchFile {

wxString path()
{
    return Platform::dataFile(DataFiles::oldSearch);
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
    return writeTextFile(path, {"write the previous search to", "cell", false}, [&](wxUTF8OutputStream& out) {
        wxString line;
        for (int r = 0; r < rows && out.CanWrite(); ++r) {
            line = r == 0 ? "." : "";
            for (int c = 0; c < cols; ++c) {
                if (c > 0)
                    line += ',';
                line += cellAt(r, c);
            }
            line += Platform::lineEnd();
            out.Write(line);
        }
    });
}

} // namespace OldSearchFile
