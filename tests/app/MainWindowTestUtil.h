// Small helpers shared by the main window's GUI tests.
#pragma once

#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/window.h>

// The static texts among win's children, in creation order.
inline std::vector<wxStaticText*> staticTexts(wxWindow* win)
{
    std::vector<wxStaticText*> labels;
    for (wxWindow* child : win->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label);
    return labels;
}

// A languages file whose line n holds "l<n>|e<n>|f<n>|r<n>", for n from 0 to
// last, so that every text shows its number and language.
inline std::string numberedLanguages(int last = 80)
{
    std::string text = "\xEF\xBB\xBF";
    for (int n = 0; n <= last; ++n) {
        const std::string num = std::to_string(n);
        text += "l" + num + "|e" + num + "|f" + num + "|r" + num + "\n";
    }
    return text;
}
