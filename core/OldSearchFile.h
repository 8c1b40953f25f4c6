// The old-search file: the cells of a result grid written so that the
// word-list reader reads them back as a word list.
#pragma once

#include <functional>

#include <wx/string.h>

namespace OldSearchFile {

// The file in the data folder, as the file list's first entry names it.
wxString path();

// True when path names that same file, however it is written (relative or
// absolute, through links): its first character is then a "." to drop.
bool isOldSearchFile(const wxString& path);

// Writes rows lines of cols cells each, the cell (r, c) being cellAt(r, c):
// cells joined by "," with nothing quoted, every line ended by the
// platform's line end, UTF-8 without a byte-order mark, and "." before the
// first cell in the place of the mark that the reader skips. No rows give
// an empty file. The file is replaced only once it is written whole; false
// when it could not be, with the reason in the toolkit's error log.
bool write(const wxString& path, int rows, int cols, const std::function<wxString(int, int)>& cellAt);

} // namespace OldSearchFile
