// What every fuzz target shares: the toolkit started once, a fault for any
// log entry or assertion, and a scratch folder of its own for the files it
// hands to the readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <wx/log.h>

namespace FuzzTarget {

// Starts the toolkit and the scratch folder; the target's name begins every
// failure report. Called from LLVMFuzzerInitialize.
void start(const char* targetName);

// Reports what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const std::string& what);

// A path inside the scratch folder, which is removed when the target ends.
std::string scratchPath(const std::string& name);

// Writes bytes to path, creating its folders.
void writeFile(const std::string& path, const std::string& bytes);

// The bytes of the file at path.
std::string readFile(const std::string& path);

inline std::string bytesOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the input to path, for a reader to read, and returns its bytes.
inline std::string writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    std::string bytes = bytesOf(data, size);
    writeFile(path, bytes);
    return bytes;
}

// While it lives, what the code under test logs is kept instead of failing
// the run, for the readers that report a file they refuse.
class KeptLog : public wxLog {
public:
    KeptLog();
    ~KeptLog() override;

    KeptLog(const KeptLog&) = delete;
    KeptLog& operator=(const KeptLog&) = delete;

    // Fails, naming step, unless what was logged since the last check is
    // exactly one error holding every one of parts when refused is true,
    // and nothing at all when it is false.
    void check(bool refused, std::initializer_list<std::string> parts, const std::string& step);
    // Forgets what was logged since the last check.
    void clear() { entries_.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* previous_;
    std::vector<std::pair<wxLogLevel, wxString>> entries_;
};

// Makes the scratch folder the working directory while it lives, for the
// readers that name their file relative to it.
class InScratchFolder {
public:
    InScratchFolder();
    ~InScratchFolder();

    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

private:
    int previous_;
};

} // namespace FuzzTarget
