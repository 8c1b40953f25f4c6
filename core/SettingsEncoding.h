// Settings-file reading and writing, shared by the main window and the dialog.
//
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

// Whether the bytes that decode() reads back as text begin with a
// byte-order mark before the text's own UTF-8: only where the platform
// drops a mark, for text that begins with U+FEFF, so that the mark dropped
// is that one.
bool writesMark(const wxString& text);

} // namespace SettingsEncoding
