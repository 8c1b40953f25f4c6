#include "FileText.h"

#include "FileKind.h"
#include "Platform.h"
#include "Utf8.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

namespace FileText {

namespace {

// Closes a descriptor when the read is over, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The reason in the message itself: wxLogSysError would keep the error
// code beside it, and a log that holds messages back and passes them on
// (the search's) would have the toolkit append the reason a second time.
void logCannotRead(const wxString& path, int code)
{
    wxLogError("Cannot read '%s': %s.", path, wxSysErrorMsgStr(static_cast<unsigned long>(code)));
}

// Reads to the end of the file into bytes, which holds the bytes filled so
// far, or until it holds most bytes; the file may have grown since it was
// measured.
bool readToEnd(int fd, Bytes& bytes, size_t most)
{
    while (bytes.size() < most) {
        if (bytes.size() == bytes.capacity()) {
            const size_t grown = bytes.capacity() < (1u << 16) ? (1u << 16) : bytes.capacity() + bytes.capacity() / 2;
            bytes.reserve(grown < most ? grown : most);
        }
        const ssize_t got = read(fd, bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.setSize(bytes.size() + static_cast<size_t>(got));
    }
    return true;
}

void logTooLarge(const wxString& path, const SizeLimit& limit)
{
    wxLogError("Cannot read '%s' as %s: it is larger than %llu bytes.", path, limit.readAs,
               static_cast<unsigned long long>(limit.bytes));
}

// Both readings of a regular file; without a limit, as much as the file
// holds.
bool readRegular(const wxString& path, Bytes& bytes, const SizeLimit* limit)
{
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const Descriptor fd(open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        logCannotRead(path, errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) {
        logCannotRead(path, errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        wxLogError("Cannot read '%s': it is %s, not a regular file.", path, fileKind(info.st_mode));
        return false;
    }
    const auto length = static_cast<unsigned long long>(info.st_size);
    if (limit && length > limit->bytes) {
        logTooLarge(path, *limit);
        return false;
    }
    // One byte past the limit shows a file that grew beyond it.
    const size_t most = limit ? limit->bytes + 1 : static_cast<size_t>(-1);
    try {
        // One byte more than the file's length shows the end at once.
        bytes.reserve(static_cast<size_t>(info.st_size) + 1);
        if (!readToEnd(fd.get(), bytes, most)) {
            const int error = errno;
            bytes.clear();
            logCannotRead(path, error);
            return false;
        }
    } catch (const std::bad_alloc&) {
        bytes.clear();
        wxLogError("Not enough memory to read '%s' (%llu bytes).", path, length);
        return false;
    }
    if (limit && bytes.size() > limit->bytes) {
        bytes.clear();
        logTooLarge(path, *limit);
        return false;
    }
    return true;
}

} // namespace

void Bytes::reserve(size_t capacity)
{
    if (capacity <= storage_.size())
        return;
    LargeArray<char> larger(capacity);
    if (size_ != 0)
        std::memcpy(larger.data(), storage_.data(), size_);
    storage_ = std::move(larger);
}

void Bytes::clear()
{
    storage_ = LargeArray<char>();
    size_ = 0;
}

bool readRegularFile(const wxString& path, Bytes& bytes)
{
    return readRegular(path, bytes, nullptr);
}

bool readRegularFile(const wxString& path, Bytes& bytes, const SizeLimit& limit)
{
    return readRegular(path, bytes, &limit);
}

void applyLineEnds(Bytes& bytes)
{
    char* const data = bytes.data();
    size_t n = bytes.size();
    if (n == 0)
        return;
    if (Platform::ctrlZEndsText) {
        if (const void* ctrlZ = std::memchr(data, '\x1A', n))
            n = static_cast<size_t>(static_cast<const char*>(ctrlZ) - data);
    }
    // Bytes before the first CR stay where they are.
    const void* cr = Platform::readsCrLfAsLf ? std::memchr(data, '\r', n) : nullptr;
    if (cr) {
        size_t out = static_cast<size_t>(static_cast<const char*>(cr) - data);
        for (size_t i = out; i < n; ++i) {
            if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
                continue;
            data[out++] = data[i];
        }
        n = out;
    }
    bytes.setSize(n);
}

bool readTextBytes(const wxString& path, Bytes& bytes)
{
    if (!readRegularFile(path, bytes))
        return false;
    applyLineEnds(bytes);
    return true;
}

bool isText(const char* bytes, size_t length)
{
    return length == 0 || (std::memchr(bytes, '\0', length) == nullptr && Utf8::isUtf8(bytes, length));
}

void logNotUtf8(const wxString& path, const char* readAs)
{
    wxLogError("Cannot read '%s' as %s: it is not UTF-8 text.", path, readAs);
}

size_t leadingBytes(const char* bytes, size_t length, FirstCharacter first)
{
    if (length == 0 || first == FirstCharacter::Keep)
        return 0;
    if (first == FirstCharacter::DropAny)
        return Utf8::validSequenceLength(static_cast<unsigned char>(bytes[0]));
    const std::string_view mark = Utf8::byteOrderMarkBytes;
    return std::string_view(bytes, length).substr(0, mark.size()) == mark ? mark.size() : 0;
}

bool decodeUtf8(const char* bytes, size_t length, FirstCharacter first, wxString& out)
{
    if (!Utf8::isUtf8(bytes, length))
        return false;
    const size_t skip = leadingBytes(bytes, length, first);
    bytes += skip;
    length -= skip;
    std::wstring text(length, L'\0');
    text.resize(Utf8::decodeValidUtf8(bytes, length, &text[0]));
    out = wxString(text);
    return true;
}

bool readText(const wxString& path, const char* readAs, FirstCharacter first, wxString& text)
{
    Bytes bytes;
    if (!readTextBytes(path, bytes))
        return false;
    if (!isText(bytes.data(), bytes.size())) {
        logNotUtf8(path, readAs);
        return false;
    }
    return decodeUtf8(bytes.data(), bytes.size(), first, text);
}

} // namespace FileText
