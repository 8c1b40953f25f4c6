// The one writer of every file the program writes: saved results, the old
// search and the settings files. Nothing reaches the file until everything
// has been written, and a failure is reported, never taken for success.
//
// The target is the file at the end of its chain of symbolic links. It is
// replaced through a temporary file beside it (see TemporaryFiles.h), which
// takes its place only once complete, whenever the new file can keep the
// old one's owner, group and permissions. Otherwise (a folder the user may
// not write, a file of someone else's, a file with several hard links, and
// a file system with no inode or quota left for a temporary file) it is
// written in place, all at once at commit(), by one writer at a time: what
// the file system or the process's file-size limit would not take whole is
// refused first, with the file untouched, and so is every write that could
// not be undone (a file that cannot be read back, where no room can be set
// aside). A crash during a write in place can leave the file part new, part
// old.
#pragma once

#include <memory>

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

class FileReplacer {
public:
    // Removes first the temporary files of the target that writes killed
    // on this machine left behind.
    explicit FileReplacer(const wxString& target);
    // Removes the temporary file unless commit() succeeded.
    ~FileReplacer();

    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    // Whether the file can be written and every write so far succeeded.
    // Once false, error() says why.
    bool isOk();

    // Where the contents go; valid while this object lives. Each write goes
    // to the file at once, so write large pieces (wxUTF8OutputStream
    // gathers them), unless the file is written in place: then all is held
    // until commit().
    wxOutputStream& stream();

    // Puts everything written into the target, through to the disk.
    bool commit();

    // Why the last step failed, in words; empty while all is well.
    const wxString& error() const { return error_; }

    // The file that is written: the target with every link followed.
    const wxString& realTarget() const { return target_; }

    // Why the file is written in place though it could have been replaced:
    // the system's reason why no temporary file could be made beside it.
    // Empty when it is replaced, or written in place as its setup asks.
    const wxString& forcedInPlace() const { return forcedInPlace_; }

private:
    class FileStream;

    bool startReplacement(bool targetExists);
    bool startInPlace();
    bool keepsOwnerGroupAndMode(int ownerId, int groupId, int mode);
    bool commitReplacement();
    bool commitInPlace();

    bool fail(const wxString& reason);
    bool failWithSystemError(int code);

    wxString target_;
    wxString tempPath_;
    wxFile file_;
    std::unique_ptr<FileStream> stream_;
    bool inPlace_ = false;
    bool committed_ = false;
    wxString error_;
    wxString forcedInPlace_;
};
