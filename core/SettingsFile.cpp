#include "SettingsFile.h"

#include "FileKind.h"
#include "FileText.h"
#include "SettingsEncoding.h"
#include "SettingsLock.h"
#include "UTF8OutputStream.h"
#include "WriteTextFile.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// With the file's lock held, so that no other instance makes or writes it
// meanwhile. The open has no O_EXCL: a file that appeared all the same (the
// old search is written without this lock) is opened, never emptied, and a
// link that leads nowhere is followed to where the file is to be.
bool createLocked(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    struct stat st;
    if (stat(name, &st) == 0) {
        if (S_ISREG(st.st_mode))
            return true;
        wxLogError("Could not create '%s': it is %s.", path, fileKind(st.st_mode));
        return false;
    }
    // O_NONBLOCK: a named pipe put there meanwhile must not block the open.
    const int fd = open(name, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int code = errno;
        if (code == EISDIR)
            wxLogError("Could not create '%s': it is a folder.", path);
        else
            wxLogError("Could not create '%s': %s.", path, wxSysErrorMsgStr(static_cast<unsigned long>(code)));
        return false;
    }
    close(fd);
    return true;
}

bool writeLocked(const SettingsLines& lines, const wxString& path)
{
    const wxString text = lines.text();
    return writeTextFile(path, {"write", "line", SettingsEncoding::writesMark(text)},
                         [&text](wxUTF8OutputStream& out) { out.Write(text); });
}

} // namespace

bool open(SettingsLines& lines, const wxString& path)
{
    std::string bytes;
    if (!readFile(path, bytes))
        return false;
    wxString text;
    if (!SettingsEncoding::decode(bytes, text)) {
        FileText::logNotUtf8(path, "a settings file");
        return false;
    }
    lines = SettingsLines(text);
    return true;
}

bool openOrCreate(SettingsLines& lines, const wxString& path)
{
    return createIfMissing(path) && open(lines, path);
}

bool createIfMissing(const wxString& path)
{
    if (wxFileExists(path))
        return true;
    const SettingsLock lock(path);
    return createLocked(path);
}

bool write(const SettingsLines& lines, const wxString& path)
{
    const SettingsLock lock(path);
    return writeLocked(lines, path);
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

// The file is read again under the lock, whatever the caller read before:
// what another instance wrote meanwhile is kept.
Outcome update(const wxString& path, Missing missing, const std::function<bool(SettingsLines&)>& change)
{
    const SettingsLock lock(path);
    if (missing == Missing::Create && !createLocked(path))
        return Outcome::NotRead;
    SettingsLines lines;
    if (!open(lines, path) && wxFileExists(path))
        return Outcome::NotRead;
    if (!change(lines))
        return Outcome::Unchanged;
    return writeLocked(lines, path) ? Outcome::Written : Outcome::NotWritten;
}

} // namespace SettingsFile
