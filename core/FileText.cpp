#include "FileText.h"

#include "FileKind.h"
#include "ParallelSlices.h"
#include "Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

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
// far; the file may have grown since it was measured.
bool readToEnd(int fd, Bytes& bytes)
{
    for (;;) {
        if (bytes.size() == bytes.capacity())
            bytes.reserve(bytes.capacity() < (1u << 16) ? (1u << 16) : bytes.capacity() + bytes.capacity() / 2);
        const ssize_t got = read(fd, bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.setSize(bytes.size() + static_cast<size_t>(got));
    }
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
    try {
        // One byte more than the file's length shows the end at once.
        bytes.reserve(static_cast<size_t>(info.st_size) + 1);
        if (!readToEnd(fd.get(), bytes)) {
            const int error = errno;
            bytes.clear();
            logCannotRead(path, error);
            return false;
        }
    } catch (const std::bad_alloc&) {
        bytes.clear();
        wxLogError("Not enough memory to read '%s' (%llu bytes).", path,
                   static_cast<unsigned long long>(info.st_size));
        return false;
    }
    return true;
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

bool readTextBytes(const wxString& path, Bytes& bytes, ZeroByte zero)
{
    if (!readRegularFile(path, bytes))
        return false;
    if (bytes.size() == 0)
        return true;
    if (zero == ZeroByte::EndsText) {
        if (const void* at = std::memchr(bytes.data(), '\0', bytes.size()))
            bytes.setSize(static_cast<size_t>(static_cast<const char*>(at) - bytes.data()));
    }
    applyLineEnds(bytes);
    return true;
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

namespace {

bool isUtf8Slice(const unsigned char* s, const unsigned char* end)
{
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

// A slice is worth a thread of its own from this many bytes on.
constexpr size_t bytesPerSlice = 1 << 20;

} // namespace

bool isUtf8(const char* bytes, size_t length)
{
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    const size_t slices = ParallelSlices::sliceCount(length, bytesPerSlice);
    if (slices == 1)
        return isUtf8Slice(text, text + length);
    // A slice begins where a character can: its first bytes that continue a
    // character belong to the slice before, which judges that character.
    auto startOf = [&](size_t at) {
        while (at < length && continuation(text[at]))
            ++at;
        return at;
    };
    std::vector<char> valid(slices, 1);
    ParallelSlices::run(length, slices, [&](size_t k, size_t begin, size_t end) {
        valid[k] = isUtf8Slice(text + startOf(begin), text + startOf(end));
    });
    return std::all_of(valid.begin(), valid.end(), [](char v) { return v != 0; });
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
    Bytes bytes;
    readTextBytes(path, bytes);
    wxString text;
    if (!decodeUtf8(bytes.data(), bytes.size(), first, text))
        text.clear();
    return text;
}

} // namespace FileText
