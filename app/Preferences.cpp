// What the lines of settings_pref mean, to start-up and the settings dialog.
#include "Preferences.h"

#include "Platform.h"
#include "SettingsFile.h"

namespace {

wxString preferencesFile()
{
    return Platform::dataFile(DataFiles::preferences);
}

} // namespace

wxString Preferences::line(const wxArrayString& lines, unsigned int n)
{
    if (n == 0 || n > lines.GetCount())
        return wxString();
    return lines[n - 1];
}

// Only "TRUE" turns collation on, but only "FALSE" turns either of the two
// comparison switches away from its start-up state: a line that says
// neither leaves each switch as a fresh start has it.
Preferences Preferences::fromLines(const wxArrayString& lines)
{
    Preferences read;
    read.collation = line(lines, 1) == "TRUE";
    read.collationPath = line(lines, 2);
    const wxString language = line(lines, 3);
    read.language = language == "FI" ? 2 : language == "RU" ? 3 : 1;
    read.fromEnd = line(lines, 4) == "FALSE";
    read.foldCase = line(lines, 5) == "FALSE";
    read.ignoredPath = line(lines, 6);
    return read;
}

wxArrayString Preferences::toLines() const
{
    wxArrayString lines;
    lines.Add(collation ? "TRUE" : "FALSE");
    lines.Add(collationPath);
    lines.Add(language == 2 ? "FI" : language == 3 ? "RU" : "ENG");
    lines.Add(fromEnd ? "FALSE" : "TRUE");
    lines.Add(foldCase ? "FALSE" : "TRUE");
    lines.Add(ignoredPath);
    return lines;
}

wxArrayString Preferences::readFile()
{
    SettingsFile::createIfMissing(preferencesFile());
    return SettingsFile::readLines(preferencesFile());
}

bool Preferences::writeFile(const wxArrayString& lines)
{
    return SettingsFile::replaceLines(preferencesFile(), lines);
}
