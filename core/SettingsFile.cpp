#include "SettingsFile.h"

#include "Platform.h"

#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace SettingsFile {

bool open(wxTextFile& file, const wxString& path)
{
    // A converter that recognises a byte-order mark remembers what it found;
    // each file gets a fresh one.
    std::unique_ptr<wxMBConv> conv(Platform::settingsConv().Clone());
    if (!file.Open(path, *conv))
        return false;
    // wxTextFile takes text it cannot decode for a file without lines, and
    // says nothing. Such a file is not empty: it must never be written over
    // as if it were.
    const wxULongLong size = wxFileName::GetSize(path);
    if (file.GetLineCount() == 0 && size != wxInvalidSize && size != 0) {
        wxLogError("Cannot read \"%s\": it is not UTF-8 text.", path);
        file.Close();
        return false;
    }
    return true;
}

bool openOrCreate(wxTextFile& file, const wxString& path)
{
    if (!wxFileExists(path))
        return file.Create(path);
    return open(file, path);
}

bool createIfMissing(const wxString& path)
{
    if (wxFileExists(path))
        return true;
    wxTextFile file;
    return file.Create(path);
}

void addLine(wxTextFile& file, const wxString& line)
{
    const size_t count = file.GetLineCount();
    if (count > 0 && file.GetLineType(count - 1) == wxTextFileType_None) {
        const wxString last = file.GetLine(count - 1);
        file.RemoveLine(count - 1);
        file.AddLine(last, Platform::lineType());
    }
    file.AddLine(line, Platform::lineType());
}

void insertLine(wxTextFile& file, const wxString& line, size_t n)
{
    file.InsertLine(line, n, Platform::lineType());
}

bool write(wxTextFile& file)
{
    return file.Write(wxTextFileType_None, wxConvUTF8);
}

wxArrayString readLines(const wxString& path)
{
    wxArrayString lines;
    wxTextFile file;
    if (!wxFileExists(path) || !open(file, path))
        return lines;
    for (size_t i = 0; i < file.GetLineCount(); ++i)
        lines.Add(file.GetLine(i));
    return lines;
}

// The old lines do not count, so the file is not read: one that does not
// decode is replaced all the same. Writing creates a missing file.
bool replaceLines(const wxString& path, const wxArrayString& lines)
{
    wxTextFile file(path);
    for (const wxString& line : lines)
        addLine(file, line);
    return write(file);
}

} // namespace SettingsFile
