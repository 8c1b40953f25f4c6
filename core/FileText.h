// Reading a whole file into one text, as the word-list, collation,
// ignored-characters, languages and characters readers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/string.h>

#include "LargeArray.h"

namespace FileText {

// A file's bytes, in memory that is not cleared before the read fills it
// (see LargeArray): a large word list is touched once, by the read itself.
class Bytes {
public:
    const char* data() const { return storage_.data(); }
    char* data() { return storage_.data(); }
    size_t size() const { return size_; }
    size_t capacity() const { return storage_.size(); }
    // Room for at least capacity bytes, keeping the bytes there are.
    void reserve(size_t capacity);
    // The first size bytes count; size is not above capacity().
    void setSize(size_t size) { size_ = size; }
    void clear();

private:
    LargeArray<char> storage_;
    size_t size_ = 0;
};

// What a reader does with the first character of a file's text.
enum class FirstCharacter {
    Keep,     // read from the first character on
    DropMark, // a leading byte-order mark (U+FEFF) is set aside
    DropAny,  // the first character goes whatever it is (the old-search file)
};

// Reads a regular file whole into bytes. A file that is missing or cannot
// be read, a folder, a named pipe or a device, and a file too large for
// memory give false and one error in the toolkit's log naming the file and
// the reason. The open never blocks.
bool readRegularFile(const wxString& path, Bytes& bytes);

// The platform's reading of line ends (see Platform.h): CR LF as LF where
// the platform reads so, and the text cut at a Ctrl-Z byte on Windows.
void applyLineEnds(Bytes& bytes);

// What a zero byte in a file means to its reader.
enum class ZeroByte {
    EndsText, // the text ends there: what follows is not read
    Kept,     // it stays in the bytes, for the reader to judge
};

// The bytes the UTF-8 readers decode: the file with the platform's line
// ends, up to its first zero byte unless the reader keeps it. False, and
// bytes empty, when the file was refused.
bool readTextBytes(const wxString& path, Bytes& bytes, ZeroByte zero = ZeroByte::EndsText);

// Strict UTF-8 (no overlong forms, surrogates or code points above U+10FFFF),
// judged on several threads at once when there is much of it.
// On well-formed text it gives what wxConvUTF8 gives; wxConvUTF8 also lets
// the three-byte and four-byte overlong forms, surrogates and code points up
// to U+13FFFF through, and the toolkit asserts when it converts the last of
// these back to UTF-8, so such files read as invalid instead.
bool isUtf8(const char* bytes, size_t length);

// Decodes bytes that isUtf8 accepted into out, which has room for length
// characters; returns the number of characters written.
size_t decodeValidUtf8(const char* bytes, size_t length, wchar_t* out);

// Whether value is a Unicode scalar value, which UTF-8 can hold: not above
// U+10FFFF and not a surrogate.
inline bool isScalarValue(uint32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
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

// How many leading bytes of well-formed UTF-8 text the rule sets aside.
size_t leadingBytes(const char* bytes, size_t length, FirstCharacter first);

// Decodes strict UTF-8 (see isUtf8), less what the rule sets aside at the
// start. Returns false, leaving out untouched, when the bytes are not valid.
bool decodeUtf8(const char* bytes, size_t length, FirstCharacter first, wxString& out);

// The file as the readers see it: readTextBytes decoded as UTF-8; "" when
// the file was refused or is not valid UTF-8 (which is not reported).
wxString readUtf8(const wxString& path, FirstCharacter first = FirstCharacter::Keep);

} // namespace FileText
