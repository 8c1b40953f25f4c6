#include "mainFrm.h"

#include "SettingsFile.h"

#include <climits>

#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/listbox.h>

namespace {

// The leading decimal number of a line, as wxString::ToLong reads it:
// leading white space and a sign are accepted, anything after the digits
// is ignored, and a line without leading digits gives 0.
int leadingNumber(const wxString& line)
{
    long value = 0;
    line.ToLong(&value, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The font file's style and weight codes are the toolkit's classic numbers
// (90 normal, 91 light, 92 bold, 93 italic, 94 slanted). A code the toolkit
// would not know is read as normal rather than cast into its enumerations.
wxFontStyle styleFromCode(int code)
{
    return code == 93 ? wxFONTSTYLE_ITALIC : code == 94 ? wxFONTSTYLE_SLANT : wxFONTSTYLE_NORMAL;
}

wxFontWeight weightFromCode(int code)
{
    if (code == 91)
        return wxFONTWEIGHT_LIGHT;
    if (code == 92)
        return wxFONTWEIGHT_BOLD;
    // Numeric weights from 1 to 1000 are the toolkit's own.
    if (code != 90 && code >= 1 && code <= wxFONTWEIGHT_MAX)
        return static_cast<wxFontWeight>(code);
    return wxFONTWEIGHT_NORMAL;
}

wxFont defaultResultFont()
{
    return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Doulos SIL",
                  wxFONTENCODING_DEFAULT);
}

} // namespace

void PelvarFrm::getPreferences()
{
    const wxString path = Platform::dataFile("settings_pref");
    if (!wxFileExists(path)) {
        SettingsFile::createIfMissing(path);
        return;
    }
    prefArray = SettingsFile::readLines(path);
}

// Line prefID, counted from 1; "" for 0 and for a line the file lacks.
wxString PelvarFrm::getPrefItem(unsigned int prefID)
{
    if (prefID == 0 || prefID > prefArray.GetCount())
        return wxString();
    return prefArray[prefID - 1];
}

// The file keeps its empty lines; the list shows only the expressions.
void PelvarFrm::setPredefRegEx()
{
    regExListBox->Clear();
    wxTextFile file;
    if (!SettingsFile::openOrCreate(file, Platform::dataFile("settings_regex")))
        return;
    unsigned int position = 0;
    for (size_t i = 0; i < file.GetLineCount(); ++i) {
        if (!file.GetLine(i).empty())
            regExListBox->Insert(file.GetLine(i), position++);
    }
}

void PelvarFrm::getSaveFileNumber()
{
    const wxString path = Platform::dataFile("settings_filenum");
    if (!wxFileExists(path)) {
        wxTextFile file;
        if (file.Create(path)) {
            SettingsFile::addLine(file, "1");
            SettingsFile::write(file);
        }
        saveFileNumber = 1;
        return;
    }
    // A file without any line counts as a fresh one.
    const wxArrayString lines = SettingsFile::readLines(path);
    saveFileNumber = lines.empty() ? 1 : leadingNumber(lines[0]);
}

void PelvarFrm::writeSaveFileNumber()
{
}

// The file holds face, point size, style, weight and underline, the last
// four as the toolkit's classic numeric codes; the family is always the
// default one. A file of fewer than five lines, or a point size below 1,
// gives the default font.
void PelvarFrm::loadFontData()
{
    const wxArrayString lines = SettingsFile::readLines(Platform::dataFile("settings_font"));
    const int pointSize = lines.GetCount() < 5 ? 0 : leadingNumber(lines[1]);
    if (pointSize < 1) {
        cellFont.reset(new wxFont(defaultResultFont()));
        return;
    }
    cellFont.reset(new wxFont(pointSize, wxFONTFAMILY_DEFAULT, styleFromCode(leadingNumber(lines[2])),
                              weightFromCode(leadingNumber(lines[3])), leadingNumber(lines[4]) != 0, lines[0],
                              wxFONTENCODING_DEFAULT));
}

void PelvarFrm::saveFontData()
{
}
