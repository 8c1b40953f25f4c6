// Settings-file reading and writing, shared by the main window and the dialog.
//
// The small settings files of the data folder (settings_pref, settings_regex,
// settings_openfiles, ...): text, one value a line, read whole and
// rewritten whole. Every reader and writer of these files goes through here
// so that they agree on decoding, line ends and failures.
//
// Every change of a file (writing it, creating it, reading, changing and
// writing it) runs under the file's lock (see SettingsLock), so that two
// instances of the program on one data folder keep each other's lines.
// Reading alone takes no lock.
#pragma once

#include "SettingsLines.h"

#include <functional>

#include <wx/arrstr.h>
#include <wx/string.h>

namespace SettingsFile {

// Reads an existing file into lines. False when it cannot be read or its
// bytes do not decode; the toolkit's error log says why and names the file.
bool open(SettingsLines& lines, const wxString& path);

// Opens the file, creating it empty first when it is missing.
bool openOrCreate(SettingsLines& lines, const wxString& path);

// Creates the file empty when it is missing; false, with one error saying
// what stands in its place or why it cannot be made, when it cannot be. A
// symbolic link that leads nowhere is followed: the file is made where it
// leads.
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

// What update() does with a file that is missing.
enum class Missing {
    Create,     // create it empty first, as its readers do
    ReadAsNone, // log the failed open and hand over no lines; a write makes it
};

// How an update ended.
enum class Outcome {
    NotRead,    // the file could not be read or made: change was not called
    Unchanged,  // change asked for no write
    Written,
    NotWritten, // the write failed and was reported; the file is as it was
};

// Under the file's lock: reads it, hands its lines to change, and writes
// them when change returns true. change runs while the lock is held, so it
// must not touch the same file itself nor wait for the user.
Outcome update(const wxString& path, Missing missing, const std::function<bool(SettingsLines&)>& change);

} // namespace SettingsFile
