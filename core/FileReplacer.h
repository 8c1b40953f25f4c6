// Writes a file beside its target and puts it in the target's place only
// once everything is written, so that a failed write never leaves a
// half-written file or destroys the old one.
#pragma once

#include <memory>

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

class FileReplacer {
public:
    // Makes the temporary file beside target. A target that is a symbolic
    // link is written through: the file it points to is replaced.
    explicit FileReplacer(const wxString& target);
    // Removes the temporary file unless commit() succeeded.
    ~FileReplacer();

    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    // Whether the temporary file is open and every write so far succeeded.
    // Once false, error() says why.
    bool isOk();

    // Where the contents go; valid while this object lives.
    wxOutputStream& stream();

    // Writes the temporary file through to the disk and renames it over the
    // target, which takes the old file's permissions.
    bool commit();

    // Why the last step failed, in words; empty while all is well.
    const wxString& error() const { return error_; }

private:
    class BufferedFileStream;

    bool fail(const wxString& reason);
    bool failWithSystemError();

    wxString target_;
    wxString tempPath_;
    wxFile file_;
    std::unique_ptr<BufferedFileStream> stream_;
    bool committed_ = false;
    wxString error_;
};
