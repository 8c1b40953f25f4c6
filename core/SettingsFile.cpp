#include "SettingsFile.h"

#include "FileReplacer.h"
#include "FileText.h"
#include "SettingsEncoding.h"

#include <string>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace SettingsFile {

namespace {

// The file's bytes; false, with the reason logged, when it cannot be read.
bool readFile(const wxString& path, std::string& bytes)
{
    FileText::Bytes raw;
    if (!FileText::readRegularFile(path, raw))
        return false;
    bytes.assign(raw.data(), raw.size());
    return true;
}

} // namespace

bool open(SettingsLines& lines, const wxString& path)
{
    std::string bytes;
    if (!readFile(path, bytes))
        return false;
    wxString text;
    if (!SettingsEncoding::decode(bytes, text)) {
        wxLogError("Cannot read \"%s\": it is not UTF-8 text.", path);
        return false;
    }
    lines = SettingsLines(text);
    return true;
}

bool openOrCreate(SettingsLines& lines, const wxString& path)
{
    if (!wxFileExists(path)) {
        lines.clear();
        return createIfMissing(path);
    }
    return open(lines, path);
}

// Made only when no file of that name exists at that moment, so that a
// file another instance has just written is never emptied.
bool createIfMissing(const wxString& path)
{
    if (wxFileExists(path))
        return true;
    wxFile file;
    int code = 0;
    {
        wxLogNull quiet;
        if (file.Create(path, false, wxS_DEFAULT))
            return true;
        code = file.GetLastError();
    }
    if (wxFileExists(path))
        return true;
    wxLogError("Could not create \"%s\": %s.", path, wxSysErrorMsgStr(static_cast<unsigned long>(code)));
    return false;
}

bool write(const SettingsLines& lines, const wxString& path)
{
    std::string bytes;
    if (!SettingsEncoding::encode(lines.text(), bytes)) {
        wxLogError("Could not write \"%s\": a line holds text that cannot be written as UTF-8.", path);
        return false;
    }
    wxString reason;
    {
        // The toolkit's own messages about the steps are held back: one
        // message below names the file and the reason.
        wxLogNull quiet;
        FileReplacer file(path);
        if (file.isOk()) {
            file.stream().Write(bytes.data(), bytes.size());
            if (file.commit())
                return true;
        }
        reason = file.error();
    }
    wxLogError("Could not write \"%s\": %s.", path, reason);
    return false;
}

wxArrayString readLines(const wxString& path)
{
    SettingsLines lines;
    if (!wxFileExists(path) || !open(lines, path))
        return wxArrayString();
    return lines.texts();
}

// The old lines do not count, so the file is not read: one that does not
// decode is replaced all the same. Writing creates a missing file.
bool replaceLines(const wxString& path, const wxArrayString& lines)
{
    SettingsLines file;
    for (const wxString& line : lines)
        file.add(line);
    return write(file, path);
}

} // namespace SettingsFile
