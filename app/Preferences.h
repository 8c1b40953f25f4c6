// The six lines of data/settings_pref and what they mean: the one reading
// of the file and of its lines that start-up, the settings dialog and its
// OK share, so that a missing, short or unreadable file means the same
// thing to each of them, and the lines OK writes, without any window.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct Preferences {
    bool collation = false;   // line 1 "TRUE": order results by the collation
    wxString collationPath;   // line 2, as it stands
    int language = 1;         // line 3: "FI" 2, "RU" 3, anything else 1 (English)
    bool fromEnd = false;     // line 4 "FALSE": compare words from their end
    bool foldCase = false;    // line 5 "FALSE": fold case through the pairs
    wxString ignoredPath;     // line 6, as it stands

    // Line n of lines, counted from 1; "" for 0 and for a line they lack.
    static wxString line(const wxArrayString& lines, unsigned int n);

    // What the lines mean. Every comparison is exact, the whole line and
    // case-sensitive; a line they lack reads as "", and lines beyond the
    // sixth mean nothing.
    static Preferences fromLines(const wxArrayString& lines);

    // The six lines that fromLines reads back as these preferences.
    wxArrayString toLines() const;

    // The lines of the file, as start-up and the dialog both read them: a
    // missing file is made empty and gives none, and so does one that
    // cannot be read.
    static wxArrayString readFile();

    // Replaces the file's lines with these; false, logged, when it could
    // not be written.
    static bool writeFile(const wxArrayString& lines);
};
