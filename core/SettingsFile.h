// The small settings files of the data folder (settings_pref, settings_regex,
// settings_openfiles, ...): UTF-8 text, one value a line, read whole with the
// platform's settings decoder and rewritten whole. Every reader and writer of
// these files goes through here so that they agree on decoding and line ends.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/textfile.h>

namespace SettingsFile {

// Opens an existing file into file. False when it cannot be read or decoded;
// wxTextFile logs why.
bool open(wxTextFile& file, const wxString& path);

// Opens the file, creating it empty first when it is missing.
bool openOrCreate(wxTextFile& file, const wxString& path);

// Creates the file empty when it is missing; false when it cannot be made.
bool createIfMissing(const wxString& path);

// Appends a line ended with the platform's line end. A last line that had no
// line end gets one first, so that the two stay separate lines.
void addLine(wxTextFile& file, const wxString& line);

// Inserts a line ended with the platform's line end before line n.
void insertLine(wxTextFile& file, const wxString& line, size_t n);

// Writes the file back as UTF-8 without a byte-order mark, through a
// temporary file beside it. Lines read from the file keep their own line
// ends. False when it could not be written; wxTextFile logs why.
bool write(wxTextFile& file);

// Every line of the file, or none when it is missing or unreadable.
wxArrayString readLines(const wxString& path);

// Replaces all lines of the file (created when missing) with these, each
// ended with the platform's line end, whatever the file held. False when it
// could not be written; wxTextFile logs why.
bool replaceLines(const wxString& path, const wxArrayString& lines);

} // namespace SettingsFile
