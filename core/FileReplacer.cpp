#include "FileReplacer.h"

#include "TemporaryFiles.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

// Owners, groups, link counts, locks, room on the disk and truncation have
// no toolkit interface, so this file asks the system directly.

namespace {

// How many names the temporary file may try before giving up; another
// name is taken only when one already exists.
constexpr int tempNameAttempts = 100;

// The system's own limit on a chain of symbolic links.
constexpr int maxLinkLevels = 40;

wxString systemReason(int code)
{
    return code != 0 ? wxSysErrorMsgStr(static_cast<unsigned long>(code)) : wxString("unknown error");
}

bool statPath(const wxString& path, struct stat& st, bool followLink)
{
    const wxCharBuffer name = path.fn_str();
    return (followLink ? stat(name, &st) : lstat(name, &st)) == 0;
}

// Follows every symbolic link at the end of path, a relative one from the
// folder that holds the link, so that path names the file that writing
// through it reaches (which need not exist yet).
bool followLinks(wxString& path, wxString& reason)
{
    for (int level = 0; level < maxLinkLevels; ++level) {
        struct stat st;
        if (!statPath(path, st, false) || !S_ISLNK(st.st_mode))
            return true;
        std::vector<char> text(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
        const ssize_t length = readlink(path.fn_str(), text.data(), text.size());
        if (length < 0) {
            reason = systemReason(errno);
            return false;
        }
        const wxString link(text.data(), *wxConvFileName, static_cast<size_t>(length));
        path = wxFileName(link).IsAbsolute() ? link : wxFileName(path).GetPathWithSep() + link;
    }
    reason = systemReason(ELOOP);
    return false;
}

// A file without a write bit is read-only for root too, who may write it
// regardless: the user made it so.
bool isReadOnly(const wxString& path, const struct stat& st)
{
    return (st.st_mode & 0222) == 0 || access(path.fn_str(), W_OK) != 0;
}

// The whole file open as fd, when it was opened for reading too.
bool readWhole(int fd, std::string& bytes)
{
    struct stat st;
    if ((fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR || fstat(fd, &st) != 0)
        return false;
    try {
        bytes.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return pread(fd, &bytes[0], bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

// Waits for any other writer of the file; released when fd is closed. A
// file system without locks is written all the same, as before there were.
void lockForWriting(int fd)
{
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (fcntl(fd, F_SETLKW, &whole) != 0 && errno == EINTR) {
    }
}

// roomFor's answer when the file may be written only if nothing fails.
constexpr int cannotUndo = -1;
const char* const cannotUndoReason =
    "the file can only be written over in place, and as it can neither be read back nor have room set aside "
    "first, a failed write could not be undone";

// Whether size bytes can be written to the file from its start: 0, or the
// system error that refuses them, or cannotUndo. The room is set aside
// without changing the file's size (posix_fallocate would extend it where
// the file system has no such call, as glibc emulates it by writing).
int roomFor(int fd, off_t size, bool canRestore)
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && static_cast<rlim_t>(size) > limit.rlim_cur)
        return EFBIG;
    if (size == 0)
        return 0;
    int result;
    do
        result = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return 0;
    const int code = errno;
    if (code == ENOSPC || code == EDQUOT || code == EFBIG) {
        // Some file systems keep what part of the room they found; cutting
        // the file at its own end gives it back.
        struct stat st;
        if (fstat(fd, &st) == 0 && size > st.st_size)
            ftruncate(fd, st.st_size);
        return code;
    }
    return canRestore ? 0 : cannotUndo;
}

} // namespace

// Passes what it is given straight on to the file, or, holding all, only
// when flushed; its writers gather their bytes into large pieces. Once the
// file refuses bytes the stream reports a write error and takes nothing
// more.
class FileReplacer::FileStream : public wxOutputStream {
public:
    FileStream(wxFile& file, bool holdAll) : file_(file), holdAll_(holdAll) {}

    // Writes out what is held; false when the file refused some of it.
    bool flush()
    {
        if (!writeOut(held_.data(), held_.size()))
            return false;
        held_.clear();
        return true;
    }

    // How many bytes are waiting to be written.
    size_t held() const { return held_.size(); }
    const wxString& reason() const { return reason_; }

protected:
    size_t OnSysWrite(const void* data, size_t size) override
    {
        if (m_lasterror != wxSTREAM_NO_ERROR)
            return 0;
        if (!holdAll_)
            return writeOut(static_cast<const char*>(data), size) ? size : 0;
        try {
            held_.append(static_cast<const char*>(data), size);
        } catch (const std::bad_alloc&) {
            refuse("not enough memory");
            return 0;
        }
        return size;
    }

private:
    bool writeOut(const char* rest, size_t left)
    {
        while (left > 0) {
            const size_t written = file_.Write(rest, left);
            if (written == 0)
                return refuse(systemReason(file_.GetLastError()));
            rest += written;
            left -= written;
        }
        return true;
    }

    bool refuse(const wxString& reason)
    {
        if (reason_.empty())
            reason_ = reason;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return false;
    }

    wxFile& file_;
    const bool holdAll_;
    std::string held_;
    wxString reason_;
};

FileReplacer::FileReplacer(const wxString& target)
{
    wxFileName name(target);
    name.MakeAbsolute();
    target_ = name.GetFullPath();
    wxString reason;
    if (!followLinks(target_, reason)) {
        fail(reason);
        return;
    }

    struct stat old;
    const bool exists = statPath(target_, old, true);
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            fail("it is a folder");
            return;
        }
        // Renaming over a device or a pipe would put a file in its place.
        if (!S_ISREG(old.st_mode)) {
            fail("it is not a regular file");
            return;
        }
        // Renaming would replace a read-only file, which the user made so
        // to keep it; it is refused before anything is written.
        if (isReadOnly(target_, old)) {
            fail("the file is read-only");
            return;
        }
    }
    // A write killed before it could remove its temporary file left it
    // behind, as large as the file.
    TemporaryFiles::removeLeftovers(target_);
    // Renaming over a file with other hard links would part it from them.
    if (exists && old.st_nlink > 1) {
        startInPlace();
        return;
    }
    if (startReplacement(exists)) {
        if (!exists || keepsOwnerGroupAndMode(static_cast<int>(old.st_uid), static_cast<int>(old.st_gid),
                                              static_cast<int>(old.st_mode & 07777)))
            return;
        stream_.reset();
        file_.Close();
        wxRemoveFile(tempPath_);
        tempPath_.clear();
    } else if (!exists) {
        return;
    }
    startInPlace();
}

FileReplacer::~FileReplacer()
{
    stream_.reset();
    file_.Close();
    if (!tempPath_.empty() && !committed_)
        wxRemoveFile(tempPath_);
}

// The temporary file lies beside the target, so that renaming it over the
// target replaces the old file at once. When the target exists, a failure
// here leaves writing in place to be tried and sets no error.
bool FileReplacer::startReplacement(bool targetExists)
{
    static std::atomic<unsigned long> counter{0};
    for (int attempt = 0; attempt < tempNameAttempts; ++attempt) {
        const wxString candidate = TemporaryFiles::nameFor(target_, counter++);
        // Create() without overwriting fails on any existing name, a
        // symbolic link included.
        if (file_.Create(candidate, false, wxS_DEFAULT)) {
            tempPath_ = candidate;
            stream_ = std::make_unique<FileStream>(file_, false);
            return true;
        }
        const int code = file_.GetLastError();
        if (!wxFileName::Exists(candidate, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) {
            if (!targetExists)
                fail(systemReason(code));
            else if (code == ENOSPC || code == EDQUOT)
                forcedInPlace_ = systemReason(code);
            return false;
        }
    }
    if (!targetExists)
        fail("no free name for a temporary file");
    return false;
}

// The new file takes the old one's place, so it must take its owner, group
// and permissions too; only root may give a file to another user, and only
// a member of a group to that group.
bool FileReplacer::keepsOwnerGroupAndMode(int ownerId, int groupId, int mode)
{
    const int fd = file_.fd();
    if (fchmod(fd, static_cast<mode_t>(mode)) != 0)
        return false;
    struct stat made;
    if (fstat(fd, &made) != 0)
        return false;
    if (static_cast<int>(made.st_uid) != ownerId || static_cast<int>(made.st_gid) != groupId) {
        if (fchown(fd, static_cast<uid_t>(ownerId), static_cast<gid_t>(groupId)) != 0)
            return false;
        // Changing the owner may clear the set-user and set-group bits.
        if (fchmod(fd, static_cast<mode_t>(mode)) != 0 || fstat(fd, &made) != 0)
            return false;
    }
    return static_cast<int>(made.st_uid) == ownerId && static_cast<int>(made.st_gid) == groupId
           && static_cast<int>(made.st_mode & 07777) == mode;
}

// Everything is held until commit(), so that a failure while the contents
// are made (a cell that cannot be encoded, no memory) never touches the
// file. The old contents are read back in if the write fails, where the
// file may be read.
bool FileReplacer::startInPlace()
{
    inPlace_ = true;
    int fd = open(target_.fn_str(), O_RDWR);
    if (fd < 0 && errno == EACCES)
        fd = open(target_.fn_str(), O_WRONLY);
    if (fd < 0)
        return failWithSystemError(errno);
    file_.Attach(fd);
    stream_ = std::make_unique<FileStream>(file_, true);
    return true;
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
    return fail(stream_->reason().empty() ? wxString("not all of the data could be written") : stream_->reason());
}

bool FileReplacer::commit()
{
    if (!isOk())
        return false;
    return inPlace_ ? commitInPlace() : commitReplacement();
}

bool FileReplacer::commitReplacement()
{
    if (!stream_->flush())
        return isOk();
    if (!file_.Flush() || !file_.Close())
        return failWithSystemError(file_.GetLastError());
    // The system's rename replaces the target in one step; the toolkit's
    // would fall back to copying.
    if (std::rename(tempPath_.fn_str(), target_.fn_str()) != 0)
        return failWithSystemError(errno);
    committed_ = true;
    return true;
}

// Under a lock that every writer of this program takes on the file, so
// that two writing it in place at once never mix their bytes or leave the
// other's past their own end. The new size is made sure of first: what
// cannot be written whole is refused before the file is touched.
bool FileReplacer::commitInPlace()
{
    const int fd = file_.fd();
    lockForWriting(fd);
    std::string old;
    const bool canRestore = readWhole(fd, old);

    const off_t size = static_cast<off_t>(stream_->held());
    const int refusal = roomFor(fd, size, canRestore);
    if (refusal != 0) {
        file_.Close();
        return refusal == cannotUndo ? fail(cannotUndoReason) : failWithSystemError(refusal);
    }

    int code = 0;
    if (lseek(fd, 0, SEEK_SET) != 0)
        code = errno;
    else if (!stream_->flush())
        code = file_.GetLastError();
    else if (ftruncate(fd, size) != 0 || fsync(fd) != 0)
        code = errno;
    if (code == 0) {
        committed_ = true;
        return file_.Close() || failWithSystemError(file_.GetLastError());
    }

    // What was written so far is undone as far as the system lets it.
    if (canRestore && pwrite(fd, old.data(), old.size(), 0) == static_cast<ssize_t>(old.size())
        && ftruncate(fd, static_cast<off_t>(old.size())) == 0)
        fsync(fd);
    file_.Close();
    return failWithSystemError(code);
}

bool FileReplacer::fail(const wxString& reason)
{
    if (error_.empty())
        error_ = reason;
    return false;
}

bool FileReplacer::failWithSystemError(int code)
{
    return fail(systemReason(code != 0 ? code : static_cast<int>(wxSysErrorCode())));
}
