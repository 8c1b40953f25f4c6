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

// The classic codes of a font's style and weight, as the font file keeps
// them whatever the toolkit's own enumeration: a weight lighter than normal
// is light, one of semi-bold or heavier is bold.
int styleCode(const wxFont& font)
{
    switch (font.GetStyle()) {
    case wxFONTSTYLE_ITALIC:
        return 93;
    case wxFONTSTYLE_SLANT:
        return 94;
    default:
        return 90;
    }
}

int weightCode(const wxFont& font)
{
    const int weight = font.GetNumericWeight();
    if (weight < wxFONTWEIGHT_NORMAL)
        return 91;
    if (weight >= wxFONTWEIGHT_SEMIBOLD)
        return 92;
    return 90;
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
    SettingsLines file;
    if (!SettingsFile::openOrCreate(file, Platform::dataFile("settings_regex")))
        return;
    unsigned int position = 0;
    for (size_t i = 0; i < file.count(); ++i) {
        if (!file[i].empty())
            regExListBox->Insert(file[i], position++);
    }
}

void PelvarFrm::getSaveFileNumber()
{
    const wxString path = Platform::dataFile("settings_filenum");
    if (!wxFileExists(path)) {
        saveFileNumber = 1;
        writeSaveFileNumber();
        return;
    }
    // A file without any line counts as a fresh one.
    const wxArrayString lines = SettingsFile::readLines(path);
    saveFileNumber = lines.empty() ? 1 : leadingNumber(lines[0]);
}

void PelvarFrm::writeSaveFileNumber()
{
    SettingsFile::replaceLines(Platform::dataFile("settings_filenum"),
                               wxArrayString(1, wxString::Format("%d", saveFileNumber)));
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

// Lines beyond the fifth in an older file are gone afterwards.
void PelvarFrm::saveFontData()
{
    wxArrayString lines;
    lines.Add(cellFont->GetFaceName());
    lines.Add(wxString::Format("%d", cellFont->GetPointSize()));
    lines.Add(wxString::Format("%d", styleCode(*cellFont)));
    lines.Add(wxString::Format("%d", weightCode(*cellFont)));
    lines.Add(cellFont->GetUnderlined() ? "1" : "0");
    SettingsFile::replaceLines(Platform::dataFile("settings_font"), lines);
}
