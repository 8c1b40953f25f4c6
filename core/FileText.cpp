#include "FileText.h"

#include "Platform.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <wx/ffile.h>

namespace FileText {

std::string readBytes(const wxString& path)
{
    std::string bytes;
    wxFFile file;
    if (!file.Open(path, "rb"))
        return bytes;

    // The first chunk shows whether the file can be read at all: a folder
    // opens on POSIX, reports a meaningless length, and fails its first read,
    // which wxFFile::Read logs. After it, the rest of a large file is read
    // at once into a buffer of the file's length, so that it is not copied
    // as the buffer grows, and then on in chunks, since the file may grow.
    char chunk[1 << 16];
    size_t got = file.Read(chunk, sizeof chunk);
    bytes.assign(chunk, got);
    if (got == sizeof chunk && !file.Error()) {
        const wxFileOffset length = file.Length();
        if (length > static_cast<wxFileOffset>(got)) {
            bytes.resize(static_cast<size_t>(length));
            bytes.resize(got + file.Read(&bytes[got], bytes.size() - got));
        }
        do {
            got = file.Read(chunk, sizeof chunk);
            bytes.append(chunk, got);
        } while (got == sizeof chunk && !file.Error());
    }
    if (file.Error())
        bytes.clear();
    return bytes;
}

void applyTextMode(std::string& bytes)
{
    const size_t ctrlZ = bytes.find('\x1A');
    if (ctrlZ != std::string::npos)
        bytes.resize(ctrlZ);

    size_t out = 0;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            continue;
        bytes[out++] = bytes[i];
    }
    bytes.resize(out);
}

std::string readTextBytes(const wxString& path)
{
    std::string bytes = readBytes(path);
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    if (Platform::readsInTextMode)
        applyTextMode(bytes);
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

size_t firstCharacterLength(const char* bytes, size_t length)
{
    return length == 0 ? 0 : validSequenceLength(static_cast<unsigned char>(bytes[0]));
}

bool decodeUtf8(const char* bytes, size_t length, bool skipFirst, wxString& out)
{
    if (!isUtf8(bytes, length))
        return false;
    if (skipFirst) {
        const size_t first = firstCharacterLength(bytes, length);
        bytes += first;
        length -= first;
    }
    std::wstring text(length, L'\0');
    text.resize(decodeValidUtf8(bytes, length, &text[0]));
    out = wxString(text);
    return true;
}

wxString readUtf8(const wxString& path, bool skipFirst)
{
    const std::string bytes = readTextBytes(path);
    wxString text;
    if (!decodeUtf8(bytes.data(), bytes.size(), skipFirst, text))
        text.clear();
    return text;
}

wxString readWith(const wxString& path, const wxMBConv& conv)
{
    std::string bytes = readBytes(path);
    if (Platform::readsInTextMode)
        applyTextMode(bytes);
    if (bytes.empty())
        return wxString();
    // A failed conversion gives the empty string.
    return wxString(bytes.data(), conv, bytes.size());
}

} // namespace FileText
