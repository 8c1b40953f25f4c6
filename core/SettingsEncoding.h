// The bytes of a settings file and the text they hold. Only bytes that
// decode are text: a settings file that does not decode is refused, never
// read as something else and never written back.
#pragma once

#include <string>

#include <wx/string.h>

namespace SettingsEncoding {

// Strict UTF-8, as the word-list reader checks it. Where the platform
// recognises a byte-order mark (macOS), a UTF-8 one is dropped, and text
// behind a UTF-16 or UTF-32 one is decoded as such, just as strictly; a
// file of the mark alone is empty text. Elsewhere a mark stays as U+FEFF.
// False, leaving text untouched, when the bytes do not decode.
bool decode(const std::string& bytes, wxString& text);

// The bytes that decode() reads back as text: UTF-8 without a byte-order
// mark, except that where the platform drops a mark, text that begins with
// U+FEFF gets one before it, to be dropped in its place. False when the
// text holds a character that UTF-8 cannot hold (a surrogate, a value above
// U+10FFFF).
bool encode(const wxString& text, std::string& bytes);

} // namespace SettingsEncoding
