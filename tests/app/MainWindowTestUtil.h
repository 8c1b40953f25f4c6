// Small helpers shared by the main window's GUI tests.
#pragma once

#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include "GuiTest.h"
#include "MyTextCtrl.h"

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
// last, so that every text shows its number and language. Tests over it
// expect texts by their line: "e74" is the English text of line 74, the one
// UITextIds.h names UI_STATUS_SEARCH_FOR.
inline std::string numberedLanguages(int last = 80)
{
    std::string text = "\xEF\xBB\xBF";
    for (int n = 0; n <= last; ++n) {
        const std::string num = std::to_string(n);
        text += "l" + num + "|e" + num + "|f" + num + "|r" + num + "\n";
    }
    return text;
}

// Waits until field remembers its caret where it stands: a change made by
// the program records the caret once more after the change is done.
inline bool caretRecorded(MyTextCtrl* field)
{
    return pumpUntil([field] { return field->insertPosition == field->GetInsertionPoint(); });
}

// A double-click on entry n of the main window's preset expressions, as the
// toolkit reports it; returns once the search field has taken the preset.
inline void doubleClickPreset(wxListBox* presets, MyTextCtrl* field, int n)
{
    presets->SetSelection(n);
    wxCommandEvent ev(wxEVT_LISTBOX_DCLICK, presets->GetId());
    ev.SetEventObject(presets);
    ev.SetInt(n);
    presets->ProcessWindowEvent(ev);
    EXPECT_TRUE(caretRecorded(field)) << "the search field did not record its caret";
}
