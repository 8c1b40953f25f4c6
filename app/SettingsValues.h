// The values the main window keeps in settings_filenum and settings_font:
// the save counter and the result font, taken from the files' lines and
// turned back into lines, without any window.
#pragma once

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/string.h>

namespace SettingsValues {

// The counter of a file of these lines: its first line's number. A file
// without a line counts as a fresh one (1), and so does a number that an
// int cannot hold, as an unreadable file does.
int saveCounter(const wxArrayString& lines);

// The default face (ResultFontFace), 10 points, default family, normal
// style and weight.
wxFont defaultResultFont();

// The font of a file of these lines: face, point size, style, weight and
// underline, the last four as the toolkit's classic numeric codes, the
// family always the default one. Fewer than five lines, or a point size
// below 1 or beyond what the toolkit draws, give the default font; a code
// the toolkit does not take reads as normal.
wxFont resultFont(const wxArrayString& lines);

// The five lines that hold the font, as resultFont() reads them.
wxArrayString fontLines(const wxFont& font);

} // namespace SettingsValues
