// The names of the files in the data folder, each spelled here once; code
// asks Platform::dataFile for the path of one. The names are part of the
// program's stored behaviour: the files a run made must still be found by
// the next, and the shipped ones where the build copies them.
#pragma once

namespace DataFiles {

// Written by the program, read whole and rewritten whole.
constexpr const char* preferences = "settings_pref";       // the settings dialog's six lines
constexpr const char* storedExpressions = "settings_regex"; // one regular expression a line
constexpr const char* fileList = "settings_openfiles";     // the file list, one path a line
constexpr const char* oldSearch = "settings_oldsearch";    // the file list's first entry
constexpr const char* openFolder = "settings_openpath";    // the Open dialog's last folder
constexpr const char* saveCounter = "settings_filenum";    // the default save name's number
constexpr const char* resultFont = "settings_font";        // the result font in five lines

// Shipped with the program.
constexpr const char* languages = "languages.txt";
constexpr const char* characters = "characters.txt";
constexpr const char* startupPage = "StartupPage.html";
// The folder of the help and about pages where they do not lie in the data
// folder itself.
constexpr const char* helpFolder = "help";

} // namespace DataFiles
