// The small settings files of the data folder (settings_pref, settings_regex,
// settings_openfiles, ...): text, one value a line, read whole and
// rewritten whole. Every reader and writer of these files goes through here
// so that they agree on decoding, line ends and failures.
#pragma once

#include "SettingsLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace SettingsFile {

// Reads an existing file into lines. False when it cannot be read or its
// bytes do not decode; the toolkit's error log says why and names the file.
bool open(SettingsLines& lines, const wxString& path);

// Opens the file, creating it empty first when it is missing.
bool openOrCreate(SettingsLines& lines, const wxString& path);

// Creates the file empty when it is missing; false when it cannot be made.
bool createIfMissing(const wxString& path);

// Writes the lines as UTF-8 without a byte-order mark, each with its own
// line end. The old file stays whole until the new one is complete, where
// the folder allows it. False, with one error naming the file and the
// reason, when it could not be written; a line that cannot be encoded
// leaves the file untouched.
bool write(const SettingsLines& lines, const wxString& path);

// Every line of the file, or none when it is missing or unreadable.
wxArrayString readLines(const wxString& path);

// Replaces all lines of the file (created when missing) with these, each
// ended with the platform's line end, whatever the file held. False, as
// write() reports it, when it could not be written.
bool replaceLines(const wxString& path, const wxArrayString& lines);

} // namespace SettingsFile
