#include "mainFrm.h"

#include "SettingsFile.h"

#include <climits>

#include <wx/filefn.h>
#include <wx/crt.h>
#include <wx/font.h>
#include <wx/listbox.h>

namespace {

// The largest point size the toolkit draws. Beneath it FreeType draws
// glyphs of at most 65535 pixels, which at 288 dots per inch is 16383
// points; beyond that whole windows fail to draw, and from about 1.5
// million points the toolkit's size in 1/1024 points overflows.
constexpr int largestPointSize = 16383;

// The leading decimal number of a line, as wxString::ToLong reads it:
// leading white space and a sign are accepted, anything after the digits
// is ignored, and a line without leading digits gives 0. False when the
// number lies outside the range of int.
bool leadingNumber(const wxString& line, int& value)
{
    wxString::const_iterator p = line.begin();
    const wxString::const_iterator end = line.end();
    while (p != end && wxIsspace(*p))
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    long long number = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        number = number * 10 + (*p - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}

// The number, or fallback when it lies outside the range of int.
int leadingNumberOr(const wxString& line, int fallback)
{
    int value = fallback;
    return leadingNumber(line, value) ? value : fallback;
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
    // The toolkit also takes its numeric weights, the hundreds up to 1000;
    // any other number makes it assert.
    if (code % 100 == 0 && code >= wxFONTWEIGHT_THIN && code <= wxFONTWEIGHT_MAX)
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

// A file without any line counts as a fresh one, and so does a number that
// an int cannot hold, as an unreadable file does.
void PelvarFrm::getSaveFileNumber()
{
    const wxString path = Platform::dataFile("settings_filenum");
    if (!wxFileExists(path)) {
        saveFileNumber = 1;
        writeSaveFileNumber();
        return;
    }
    const wxArrayString lines = SettingsFile::readLines(path);
    saveFileNumber = lines.empty() ? 1 : leadingNumberOr(lines[0], 1);
}

void PelvarFrm::writeSaveFileNumber()
{
    SettingsFile::replaceLines(Platform::dataFile("settings_filenum"),
                               wxArrayString(1, wxString::Format("%d", static_cast<int>(saveFileNumber))));
}

// The file holds face, point size, style, weight and underline, the last
// four as the toolkit's classic numeric codes; the family is always the
// default one. A file of fewer than five lines, or a point size below 1 or
// beyond what the toolkit takes, gives the default font. Any number other
// than 0 underlines, one too large for an int too.
void PelvarFrm::loadFontData()
{
    const wxArrayString lines = SettingsFile::readLines(Platform::dataFile("settings_font"));
    const int pointSize = lines.GetCount() < 5 ? 0 : leadingNumberOr(lines[1], 0);
    if (pointSize < 1 || pointSize > largestPointSize) {
        cellFont.reset(new wxFont(defaultResultFont()));
        return;
    }
    cellFont.reset(new wxFont(pointSize, wxFONTFAMILY_DEFAULT, styleFromCode(leadingNumberOr(lines[2], 90)),
                              weightFromCode(leadingNumberOr(lines[3], 90)), leadingNumberOr(lines[4], 1) != 0,
                              lines[0], wxFONTENCODING_DEFAULT));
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
