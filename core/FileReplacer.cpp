#include "FileReplacer.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <string>

namespace {

// How many names the temporary file may try before giving up; another
// name is taken only when one already exists.
constexpr int tempNameAttempts = 100;

// Bytes collected before one write to the file: a row at a time would cost
// a system call per row.
constexpr size_t bufferSize = 1 << 16;

wxString systemReason(int code)
{
    return code != 0 ? wxSysErrorMsgStr(static_cast<unsigned long>(code)) : wxString("unknown error");
}

} // namespace

// Collects what it is given and writes it to the file in large pieces.
// Once the file refuses bytes the stream reports a write error and takes
// nothing more.
class FileReplacer::BufferedFileStream : public wxOutputStream {
public:
    explicit BufferedFileStream(wxFile& file) : file_(file) { buffer_.reserve(bufferSize); }

    // Writes out what is collected; false when the file refused some of it.
    bool flush()
    {
        const char* rest = buffer_.data();
        size_t left = buffer_.size();
        while (left > 0) {
            const size_t written = file_.Write(rest, left);
            if (written == 0) {
                m_lasterror = wxSTREAM_WRITE_ERROR;
                return false;
            }
            rest += written;
            left -= written;
        }
        buffer_.clear();
        return true;
    }

protected:
    size_t OnSysWrite(const void* data, size_t size) override
    {
        if (buffer_.size() + size > bufferSize && !flush())
            return 0;
        buffer_.append(static_cast<const char*>(data), size);
        if (buffer_.size() >= bufferSize && !flush())
            return 0;
        return size;
    }

private:
    wxFile& file_;
    std::string buffer_;
};

FileReplacer::FileReplacer(const wxString& target)
{
    wxFileName name(target);
    name.MakeAbsolute();
    if (wxFileName::Exists(name.GetFullPath(), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW)) {
        name = name.ResolveLink();
        name.MakeAbsolute();
    }
    target_ = name.GetFullPath();

    // Renaming over the target would replace a read-only file or fail only
    // after everything was written; both are refused before writing.
    if (wxDirExists(target_)) {
        fail("it is a folder");
        return;
    }
    if (wxFileExists(target_) && !wxIsWritable(target_)) {
        fail("the file is read-only");
        return;
    }

    static unsigned long counter = 0;
    const wxString prefix = name.GetPathWithSep() + "." + name.GetFullName() + ".";
    for (int attempt = 0; attempt < tempNameAttempts; ++attempt) {
        const wxString candidate = prefix + wxString::Format("%lu-%lu.tmp", wxGetProcessId(), counter++);
        // Create() without overwriting fails on any existing name, a
        // symbolic link included.
        if (file_.Create(candidate, false, wxS_DEFAULT)) {
            tempPath_ = candidate;
            stream_ = std::make_unique<BufferedFileStream>(file_);
            return;
        }
        const int code = file_.GetLastError();
        if (!wxFileName::Exists(candidate, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) {
            fail(systemReason(code));
            return;
        }
    }
    fail("no free name for a temporary file");
}

FileReplacer::~FileReplacer()
{
    stream_.reset();
    file_.Close();
    if (!tempPath_.empty() && !committed_)
        wxRemoveFile(tempPath_);
}

bool FileReplacer::fail(const wxString& reason)
{
    if (error_.empty())
        error_ = reason;
    return false;
}

bool FileReplacer::failWithSystemError()
{
    return fail(systemReason(file_.GetLastError() != 0 ? file_.GetLastError()
                                                       : static_cast<int>(wxSysErrorCode())));
}

wxOutputStream& FileReplacer::stream()
{
    return *stream_;
}

bool FileReplacer::isOk()
{
    if (!error_.empty() || !stream_)
        return false;
    if (stream_->IsOk())
        return true;
    // A short write that the system did not call an error leaves no code.
    if (file_.GetLastError() == 0)
        return fail("not all of the data could be written");
    return failWithSystemError();
}

bool FileReplacer::commit()
{
    if (!isOk())
        return false;
    if (!stream_->flush())
        return isOk();
    if (!file_.Flush() || !file_.Close())
        return failWithSystemError();

    // The new file takes the place of the old one, so it takes its
    // permissions too; a new target keeps the default ones.
    wxStructStat old;
    if (wxFileExists(target_) && wxStat(target_, &old) == 0)
        wxFileName(tempPath_).SetPermissions(static_cast<int>(old.st_mode & 07777));

    if (!wxRenameFile(tempPath_, target_, true)) {
        const int code = static_cast<int>(wxSysErrorCode());
        return fail(systemReason(code));
    }
    committed_ = true;
    return true;
}
