#include "SettingsEncoding.h"

#include "FileText.h"
#include "Platform.h"
#include "Utf8.h"

#include <cstdint>

namespace SettingsEncoding {

namespace {

enum class Form { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct Mark {
    const char* bytes;
    size_t length;
    Form form;
};

// The byte-order marks that the macOS decoder recognises, the UTF-32 ones
// before the UTF-16 ones that begin them.
const Mark marks[] = {
    {"\x00\x00\xFE\xFF", 4, Form::Utf32BE},
    {"\xFF\xFE\x00\x00", 4, Form::Utf32LE},
    {Utf8::byteOrderMarkBytes.data(), Utf8::byteOrderMarkBytes.size(), Form::Utf8},
    {"\xFE\xFF", 2, Form::Utf16BE},
    {"\xFF\xFE", 2, Form::Utf16LE},
};

// The length of the mark the bytes begin with, 0 without one.
size_t byteOrderMark(const std::string& bytes, Form& form)
{
    for (const Mark& mark : marks) {
        if (bytes.size() >= mark.length && bytes.compare(0, mark.length, mark.bytes, mark.length) == 0) {
            form = mark.form;
            return mark.length;
        }
    }
    form = Form::Utf8;
    return 0;
}

// A code unit of width bytes at p, in the given byte order.
uint32_t unitAt(const unsigned char* p, size_t width, bool bigEndian)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(bigEndian ? p[i] : p[width - 1 - i]) << (8 * (width - 1 - i));
    return value;
}

// UTF-16 with its surrogates paired, or UTF-32 of scalar values only, in
// whole code units.
bool decodeWide(const char* bytes, size_t length, size_t width, bool bigEndian, wxString& text)
{
    if (length % width != 0)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    std::wstring decoded;
    decoded.reserve(length / width);
    while (p < end) {
        uint32_t value = unitAt(p, width, bigEndian);
        p += width;
        if (width == 2 && value >= 0xD800 && value <= 0xDBFF && p < end) {
            const uint32_t low = unitAt(p, width, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
                p += width;
            }
        }
        if (!Utf8::isScalarValue(value))
            return false;
        decoded += static_cast<wchar_t>(value);
    }
    text = wxString(decoded);
    return true;
}

} // namespace

bool decode(const std::string& bytes, wxString& text)
{
    Form form = Form::Utf8;
    const size_t mark = Platform::recognisesByteOrderMark ? byteOrderMark(bytes, form) : 0;
    const char* const rest = bytes.data() + mark;
    const size_t length = bytes.size() - mark;
    switch (form) {
    case Form::Utf16LE:
        return decodeWide(rest, length, 2, false, text);
    case Form::Utf16BE:
        return decodeWide(rest, length, 2, true, text);
    case Form::Utf32LE:
        return decodeWide(rest, length, 4, false, text);
    case Form::Utf32BE:
        return decodeWide(rest, length, 4, true, text);
    default:
        return FileText::decodeUtf8(rest, length, FileText::FirstCharacter::Keep, text);
    }
}

bool writesMark(const wxString& text)
{
    return Platform::recognisesByteOrderMark && text.StartsWith(wxString(Utf8::byteOrderMark));
}

} // namespace SettingsEncoding
