// The font of the headings and labels of the main window and the settings
// dialog, and of the macOS notebook tabs: 10 points, Swiss, upright.
#pragma once

#include <wx/font.h>

inline wxFont labelFont(wxFontWeight weight)
{
    return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, "", wxFONTENCODING_DEFAULT);
}
