// A literal model of how the collation, ignored-characters and languages
// readers turn a file's bytes into text, one named step per rule, written
// without the reader's code.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "Platform.h"

namespace FileModel {

// ---- The rules that differ between the platform values -------------------

// CR LF arrives as LF; a CR on its own stays.
constexpr bool readsCrLfAsLf = Platform::kind != Platform::Kind::Macos;
// A Ctrl-Z byte ends the text.
constexpr bool endsAtCtrlZ = Platform::kind == Platform::Kind::Windows;
// The settings readers drop a leading UTF-8 byte-order mark and read UTF-16
// and UTF-32 behind theirs; elsewhere a mark is a character of the text.
constexpr bool settingsDropByteOrderMark = Platform::kind == Platform::Kind::Macos;

// Whether a reader that sets aside its file's first character sets aside
// this one: only a byte-order mark.
inline bool dropsAsFirstCharacter(wxUniChar c)
{
    return c == wxUniChar(0xFEFF);
}

// ---- The steps, in the order the readers take them -----------------------

std::string upToFirstCtrlZ(const std::string& bytes);
std::string crLfAsLf(const std::string& bytes);

// Decodes one character of RFC 3629 UTF-8 starting at bytes[at]: its length
// in bytes, or 0 when no well-formed character starts there.
size_t decodeCharacter(const std::string& bytes, size_t at, char32_t& value);

// The whole of bytes as RFC 3629 UTF-8; false when any of it is not.
bool decodeStrict(const std::string& bytes, wxString& text);

enum class FirstCharacter { Kept, Dropped };

// Whether a reader takes the bytes as text at all: the bytes as the
// platform reads them are UTF-8 and hold no zero byte. A reader that does
// not takes nothing of them and says so.
bool readsAsText(const std::string& bytes);

// The text a reader sees: the bytes as the platform reads them, decoded
// strictly (bytes that are not text read as empty text), less the first
// character where the reader drops it.
wxString readText(const std::string& bytes, FirstCharacter first);

// Every well-formed character decoded, and every byte that starts none taken
// as the character of its value: text from any bytes, for the targets that
// make words of their input.
wxString decodeLeniently(const std::string& bytes);

} // namespace FileModel
