#include "FileText.h"

#include "Platform.h"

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

    // Read in chunks rather than trusting Length(): a folder opens on POSIX
    // and only its first read fails, which wxFFile::Read logs.
    char chunk[1 << 16];
    for (;;) {
        const size_t got = file.Read(chunk, sizeof chunk);
        bytes.append(chunk, got);
        if (got < sizeof chunk)
            break;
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

namespace {

// Length of the well-formed UTF-8 sequence at s (Unicode table 3-7), or 0.
inline size_t sequenceLength(const unsigned char* s, const unsigned char* end, wchar_t& cp)
{
    const unsigned char b0 = s[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    const size_t avail = static_cast<size_t>(end - s);
    auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (avail < 2 || !cont(s[1]))
            return 0;
        cp = ((b0 & 0x1F) << 6) | (s[1] & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (avail < 3)
            return 0;
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        if (s[1] < lo || s[1] > hi || !cont(s[2]))
            return 0;
        cp = ((b0 & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (avail < 4)
            return 0;
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (s[1] < lo || s[1] > hi || !cont(s[2]) || !cont(s[3]))
            return 0;
        cp = ((b0 & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F);
        return 4;
    }
    return 0;
}

} // namespace

bool decodeUtf8(const char* bytes, size_t length, bool skipFirst, wxString& out)
{
    static_assert(sizeof(wchar_t) == 4, "characters are 32-bit code points here");
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = s + length;

    std::wstring text;
    text.resize(length);
    wchar_t* w = &text[0];
    bool first = true;
    while (s < end) {
        // Runs of ASCII are the common case in word lists.
        if (*s < 0x80) {
            if (first && skipFirst) {
                ++s;
                first = false;
                continue;
            }
            first = false;
            *w++ = *s++;
            continue;
        }
        wchar_t cp;
        const size_t len = sequenceLength(s, end, cp);
        if (len == 0)
            return false;
        s += len;
        if (first && skipFirst) {
            first = false;
            continue;
        }
        first = false;
        *w++ = cp;
    }
    text.resize(static_cast<size_t>(w - text.data()));
    out = wxString(text);
    return true;
}

wxString readUtf8(const wxString& path, bool skipFirst)
{
    std::string bytes = readBytes(path);
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    if (Platform::readsInTextMode)
        applyTextMode(bytes);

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
