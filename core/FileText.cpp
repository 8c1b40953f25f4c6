#include "FileText.h"

#include "Platform.h"

#include <cerrno>
#include <cstdint>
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

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Reads to the end of the file into bytes, which holds the first filled
// bytes already; the file may have grown since it was measured.
bool readToEnd(int fd, std::string& bytes, size_t filled)
{
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() < (1u << 16) ? (1u << 16) : bytes.size() + bytes.size() / 2);
        const ssize_t got = read(fd, &bytes[filled], bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

} // namespace

bool readRegularFile(const wxString& path, std::string& bytes)
{
    bytes.clear();
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const Descriptor fd(open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        wxLogSysError("can't open file '%s'", path);
        return false;
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) {
        wxLogSysError("can't read from file '%s'", path);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        wxLogError("Cannot read '%s': it is %s, not a regular file.", path, kindOf(info.st_mode));
        return false;
    }
    try {
        // One byte more than the file's length shows the end at once.
        bytes.resize(static_cast<size_t>(info.st_size) + 1);
        if (!readToEnd(fd.get(), bytes, 0)) {
            const int error = errno;
            bytes.clear();
            bytes.shrink_to_fit();
            wxLogSysError(error, "can't read from file '%s'", path);
            return false;
        }
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        wxLogError("Not enough memory to read '%s' (%llu bytes).", path,
                   static_cast<unsigned long long>(info.st_size));
        return false;
    }
    return true;
}

std::string readBytes(const wxString& path)
{
    std::string bytes;
    readRegularFile(path, bytes);
    return bytes;
}

void applyLineEnds(std::string& bytes)
{
    if (Platform::ctrlZEndsText) {
        const size_t ctrlZ = bytes.find('\x1A');
        if (ctrlZ != std::string::npos)
            bytes.resize(ctrlZ);
    }
    if (!Platform::readsCrLfAsLf)
        return;

    size_t out = bytes.find("\r\n");
    if (out == std::string::npos)
        return;
    const size_t n = bytes.size();
    for (size_t i = out; i < n; ++i) {
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            continue;
        bytes[out++] = bytes[i];
    }
    bytes.resize(out);
}

bool readTextBytes(const wxString& path, std::string& bytes)
{
    if (!readRegularFile(path, bytes))
        return false;
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    applyLineEnds(bytes);
    return true;
}

std::string readTextBytes(const wxString& path)
{
    std::string bytes;
    readTextBytes(path, bytes);
    return bytes;
}

namespace {

inline bool continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts with the non-ASCII
// byte at s (Unicode table 3-7), or 0.
inline size_t sequenceLength(const unsigned char* s, const unsigned char* end)
{
    const unsigned char b0 = s[0];
    const size_t avail = static_cast<size_t>(end - s);
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return avail >= 2 && continuation(s[1]) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (avail < 3)
            return 0;
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        return s[1] >= lo && s[1] <= hi && continuation(s[2]) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (avail < 4)
            return 0;
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return s[1] >= lo && s[1] <= hi && continuation(s[2]) && continuation(s[3]) ? 4 : 0;
    }
    return 0;
}

// The length of a sequence from its lead byte, for text already validated.
inline size_t validSequenceLength(unsigned char b0)
{
    return b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
}

} // namespace

bool isUtf8(const char* bytes, size_t length)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = s + length;
    while (s < end) {
        // Word lists are mostly ASCII: skip it eight bytes at a time.
        uint64_t eight;
        if (end - s >= 8 && (std::memcpy(&eight, s, 8), (eight & 0x8080808080808080ull) == 0)) {
            s += 8;
            continue;
        }
        if (*s < 0x80) {
            ++s;
            continue;
        }
        const size_t len = sequenceLength(s, end);
        if (len == 0)
            return false;
        s += len;
    }
    return true;
}

size_t decodeValidUtf8(const char* bytes, size_t length, wchar_t* out)
{
    static_assert(sizeof(wchar_t) == 4, "characters are 32-bit code points here");
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = s + length;
    wchar_t* w = out;
    while (s < end) {
        const unsigned char b0 = *s;
        switch (validSequenceLength(b0)) {
        case 1:
            *w++ = b0;
            s += 1;
            break;
        case 2:
            *w++ = static_cast<wchar_t>(((b0 & 0x1F) << 6) | (s[1] & 0x3F));
            s += 2;
            break;
        case 3:
            *w++ = static_cast<wchar_t>(((b0 & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
            s += 3;
            break;
        default:
            *w++ = static_cast<wchar_t>(((b0 & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6)
                                        | (s[3] & 0x3F));
            s += 4;
            break;
        }
    }
    return static_cast<size_t>(w - out);
}

size_t leadingBytes(const char* bytes, size_t length, FirstCharacter first)
{
    if (length == 0 || first == FirstCharacter::Keep)
        return 0;
    if (first == FirstCharacter::DropAny)
        return validSequenceLength(static_cast<unsigned char>(bytes[0]));
    static const char mark[] = "\xEF\xBB\xBF";
    return length >= 3 && std::memcmp(bytes, mark, 3) == 0 ? 3 : 0;
}

bool decodeUtf8(const char* bytes, size_t length, FirstCharacter first, wxString& out)
{
    if (!isUtf8(bytes, length))
        return false;
    const size_t skip = leadingBytes(bytes, length, first);
    bytes += skip;
    length -= skip;
    std::wstring text(length, L'\0');
    text.resize(decodeValidUtf8(bytes, length, &text[0]));
    out = wxString(text);
    return true;
}

wxString readUtf8(const wxString& path, FirstCharacter first)
{
    const std::string bytes = readTextBytes(path);
    wxString text;
    if (!decodeUtf8(bytes.data(), bytes.size(), first, text))
        text.clear();
    return text;
}

wxString readWith(const wxString& path, const wxMBConv& conv)
{
    std::string bytes = readBytes(path);
    applyLineEnds(bytes);
    if (bytes.empty())
        return wxString();
    // A failed conversion gives the empty string.
    return wxString(bytes.data(), conv, bytes.size());
}

} // namespace FileText
