// UTF-8 as every reader and writer of the program takes it: strict, with no
// overlong forms, surrogates or code points above U+10FFFF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utf8 {

// The byte-order mark: the character, and its bytes in UTF-8.
constexpr wchar_t byteOrderMark = 0xFEFF;
constexpr std::string_view byteOrderMarkBytes("\xEF\xBB\xBF", 3);

// Whether the bytes are strict UTF-8, judged on several threads at once
// when there are many of them.
// On well-formed text it agrees with wxConvUTF8; wxConvUTF8 also lets
// the three-byte and four-byte overlong forms, surrogates and code points up
// to U+13FFFF through, and the toolkit asserts when it converts the last of
// these back to UTF-8, so such files read as invalid instead.
bool isUtf8(const char* bytes, size_t length);

// Decodes bytes that isUtf8 accepted into out, which has room for length
// characters; returns the number of characters written.
size_t decodeValidUtf8(const char* bytes, size_t length, wchar_t* out);

// The length of the character that begins with lead, in bytes that isUtf8
// accepted.
inline size_t validSequenceLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Whether value is a Unicode scalar value, which UTF-8 can hold: not above
// U+10FFFF and not a surrogate.
inline bool isScalarValue(uint32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// The bytes UTF-8 takes for a scalar value.
inline size_t encodedLength(uint32_t value)
{
    return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

// Appends the UTF-8 bytes of a scalar value to out; false, with nothing
// appended, for anything else.
inline bool appendUtf8(std::string& out, uint32_t value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
        return true;
    }
    if (!isScalarValue(value))
        return false;
    if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (value & 0x3F));
    return true;
}

} // namespace Utf8
