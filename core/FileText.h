// Reading a whole file into one text, as the word-list, collation,
// ignored-characters, languages and characters readers do.
#pragma once

#include <string>

#include <wx/string.h>

namespace FileText {

// The bytes of the file, or "" when it cannot be opened or read; the
// toolkit's error log names the file and the reason.
std::string readBytes(const wxString& path);

// The C library's text mode on Windows: each CR LF becomes LF, a CR not
// followed by LF stays, and a Ctrl-Z byte ends the text.
void applyTextMode(std::string& bytes);

// The bytes the UTF-8 readers decode: the file up to its first zero byte,
// in text mode on the platforms that read so; "" when it cannot be read.
std::string readTextBytes(const wxString& path);

// Strict UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
// On well-formed text it gives what wxConvUTF8 gives; wxConvUTF8 also lets
// the three-byte and four-byte overlong forms, surrogates and code points up
// to U+13FFFF through, and the toolkit asserts when it converts the last of
// these back to UTF-8, so such files read as invalid instead.
bool isUtf8(const char* bytes, size_t length);

// Decodes bytes that isUtf8 accepted into out, which has room for length
// characters; returns the number of characters written.
size_t decodeValidUtf8(const char* bytes, size_t length, wchar_t* out);

// The number of bytes of the first character of well-formed UTF-8 text.
size_t firstCharacterLength(const char* bytes, size_t length);

// Decodes strict UTF-8 (see isUtf8). Returns false, leaving out untouched,
// when the bytes are not valid. skipFirst drops the first decoded character,
// as the word-list and collation readers want.
bool decodeUtf8(const char* bytes, size_t length, bool skipFirst, wxString& out);

// The file as the readers see it: readTextBytes decoded as UTF-8; "" when
// the file cannot be read or is not valid UTF-8.
wxString readUtf8(const wxString& path, bool skipFirst = false);

// The same, decoded with the given converter instead (the characters file on
// macOS recognises a byte-order mark).
wxString readWith(const wxString& path, const wxMBConv& conv);

} // namespace FileText
