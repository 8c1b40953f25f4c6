// The main window's settings values: the save counter and the result font,
// from and to the lines of their files.
#include "SettingsValues.h"

#include "ResultFontFace.h"

#include <climits>

#include <wx/crt.h>

namespace SettingsValues {

namespace {

// The largest point size the toolkit draws. Beneath it FreeType draws
// glyphs of at most 65535 pixels, which at 288 dots per inch is 16383
// points; beyond that whole windows fail to draw, and from about 1.5
// million points the toolkit's size in 1/1024 points overflows.
constexpr int largestPointSize = 16383;

// The leading decimal number of a line, as wxString::ToLong reads it:
// leading white space and a sign are accepted, anything after the digits
// is ignored, and a line without leading digits gives 0. False, leaving
// value alone, when the number lies outside the range of int.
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
    leadingNumber(line, value);
    return value;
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

} // namespace

int saveCounter(const wxArrayString& lines)
{
    return lines.empty() ? 1 : leadingNumberOr(lines[0], 1);
}

wxFont defaultResultFont()
{
    return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_DEFAULT).FaceName(ResultFontFace::byDefault));
}

// The toolkit's constructor that takes the classic codes reads a size of 70
// (its old wxDEFAULT) as "the system's size"; the font is described instead.
// Any number other than 0 underlines, one too large for an int too.
wxFont resultFont(const wxArrayString& lines)
{
    const int pointSize = lines.GetCount() < 5 ? 0 : leadingNumberOr(lines[1], 0);
    if (pointSize < 1 || pointSize > largestPointSize)
        return defaultResultFont();
    return wxFont(wxFontInfo(pointSize)
                      .Family(wxFONTFAMILY_DEFAULT)
                      .Style(styleFromCode(leadingNumberOr(lines[2], 90)))
                      .Weight(weightFromCode(leadingNumberOr(lines[3], 90)))
                      .Underlined(leadingNumberOr(lines[4], 1) != 0)
                      .FaceName(lines[0])
                      .Encoding(wxFONTENCODING_DEFAULT));
}

wxArrayString fontLines(const wxFont& font)
{
    wxArrayString lines;
    lines.Add(font.GetFaceName());
    lines.Add(wxString::Format("%d", font.GetPointSize()));
    lines.Add(wxString::Format("%d", styleCode(font)));
    lines.Add(wxString::Format("%d", weightCode(font)));
    lines.Add(font.GetUnderlined() ? "1" : "0");
    return lines;
}

} // namespace SettingsValues
