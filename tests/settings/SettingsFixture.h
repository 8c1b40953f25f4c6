// The main window with its settings dialog and keyboard, opened as the user
// opens them, and the dialog's controls found the way a test can reach them
// (by id, or by their place among the page's children where they have none).
#pragma once

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "Collation.h"
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "Keyb.h"
#include "MyTextCtrl.h"
#include "Pref.h"
#include "StringTable.h"

// Every from in text replaced by to.
inline void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

class SettingsFixture : public FrameFixture {
protected:
    // The collation file alphabet.txt and the ignored-characters file
    // ignored.txt of the data folder, which settings lines may name.
    void seedPathFiles()
    {
        seed("alphabet.txt", "\xEF\xBB\xBF" "AaBb\n");
        seed("ignored.txt", "-,\n");
    }

    // text with COLL, IGN and GONE put for the full paths of those two files
    // and of a file that does not exist.
    std::string withDataPaths(std::string text) const
    {
        replaceAll(text, "COLL", dataPath("alphabet.txt").utf8_string());
        replaceAll(text, "IGN", dataPath("ignored.txt").utf8_string());
        replaceAll(text, "GONE", dataPath("deleted.txt").utf8_string());
        return text;
    }

    // Settings > Settings... of the main window; returns once the dialog is
    // on screen.
    PelvarPref* openPreferences()
    {
        wxCommandEvent menu(wxEVT_MENU, ID_MENU_SETTINGS);
        frame->ProcessWindowEvent(menu);
        if (preferences) {
            EXPECT_TRUE(drawnOnScreen(preferences)) << "the settings dialog was not drawn";
        }
        return preferences;
    }

    // View > Virtual Keyboard of the main window; returns once the keyboard
    // is on screen.
    PelvarKeyb* openKeyboard()
    {
        wxCommandEvent menu(wxEVT_MENU, ID_MENU_KEYBOARD);
        frame->ProcessWindowEvent(menu);
        if (keyboard) {
            EXPECT_TRUE(drawnOnScreen(keyboard)) << "the keyboard was not drawn";
        }
        return keyboard;
    }

    template <class T>
    T* pref(int id) const
    {
        T* win = dynamic_cast<T*>(wxWindow::FindWindowById(id, preferences));
        EXPECT_NE(nullptr, win) << "no dialog control with id " << id;
        return win;
    }

    wxCheckBox* checkCollation() const { return pref<wxCheckBox>(ID_PREF_CHECK_COLLATION); }
    wxCheckBox* checkBegin() const { return pref<wxCheckBox>(ID_PREF_CHECK_BEGIN); }
    wxCheckBox* checkEnd() const { return pref<wxCheckBox>(ID_PREF_CHECK_END); }
    wxRadioBox* languageBox() const { return pref<wxRadioBox>(ID_PREF_RADIO_LANGUAGE); }
    wxCheckListBox* regexBox() const { return pref<wxCheckListBox>(ID_PREF_REGEX_BOX); }
    wxNotebook* book() const { return pref<wxNotebook>(ID_PREF_BOOK); }
    wxWindow* page1() const { return wxWindow::FindWindowById(ID_PREF_PAGE1, preferences); }

    // The case check box is the only one of page 1 without an id of its own.
    wxCheckBox* checkCase() const
    {
        for (wxWindow* child : page1()->GetChildren())
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                if (box->GetId() < 0)
                    return box;
        ADD_FAILURE() << "no case check box";
        return nullptr;
    }

    // The read-only file fields of page 1: the collation file's, then the
    // ignored-characters file's.
    wxTextCtrl* fileField(size_t which) const
    {
        std::vector<wxTextCtrl*> fields;
        for (wxWindow* child : page1()->GetChildren())
            if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                fields.push_back(field);
        EXPECT_EQ(2u, fields.size());
        return which < fields.size() ? fields[which] : nullptr;
    }
    wxTextCtrl* collationField() const { return fileField(0); }
    wxTextCtrl* ignoredField() const { return fileField(1); }

    // The seven controls that only matter with collation on.
    std::vector<wxWindow*> collationControls() const
    {
        return {checkBegin(), checkEnd(), checkCase(), pref<wxWindow>(ID_PREF_BUTTON_SELECT),
                pref<wxWindow>(ID_PREF_BUTTON_IGNORE), collationField(), ignoredField()};
    }

    // A click on a check box as the toolkit reports it: the value toggles,
    // then the event goes to the box and up to the dialog.
    void click(wxCheckBox* box)
    {
        box->SetValue(!box->GetValue());
        wxCommandEvent ev(wxEVT_CHECKBOX, box->GetId());
        ev.SetInt(box->GetValue());
        ev.SetEventObject(box);
        box->ProcessWindowEvent(ev);
    }

    // A click on a button of the dialog or of the keyboard.
    static void press(wxWindow* button)
    {
        wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
        ev.SetEventObject(button);
        button->ProcessWindowEvent(ev);
    }
    void pressPref(int id) { press(pref<wxWindow>(id)); }

    // The texts of the stored-expressions list, in order.
    std::vector<std::string> regexEntries() const
    {
        std::vector<std::string> entries;
        for (unsigned int i = 0; i < regexBox()->GetCount(); ++i)
            entries.push_back(regexBox()->GetString(i).utf8_string());
        return entries;
    }

    // Activation or deactivation of a window, as the toolkit sends it.
    static void activate(wxWindow* win, bool active)
    {
        wxActivateEvent ev(wxEVT_ACTIVATE, active, win->GetId());
        ev.SetEventObject(win);
        win->ProcessWindowEvent(ev);
    }

    // The rows in the order the collation gives them under the switches in
    // force, by the alphabet AaBbCc: how a test sees case folding and the
    // ignored characters.
    static std::vector<std::string> ordered(const std::vector<std::string>& rows)
    {
        StringTable table(rows.size(), 1);
        for (size_t r = 0; r < rows.size(); ++r)
            table.rows()[r][0] = wxString::FromUTF8(rows[r]);
        PelvarCollation collation(table.rows(), static_cast<int>(rows.size()));
        collation.setCollationString("AaBbCc");
        collation.sortArray(table.rows(), static_cast<int>(rows.size()), 0);
        std::vector<std::string> result;
        for (size_t r = 0; r < rows.size(); ++r)
            result.push_back(collation.getSortedPointer()[r][0].utf8_string());
        return result;
    }

    // The window's close box, as the toolkit reports a click on it; returns
    // once the window is hidden or gone.
    static void closeBox(wxWindow* win)
    {
        const wxWeakRef<wxWindow> alive(win);
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, win->GetId());
        close.SetEventObject(win);
        close.SetCanVeto(true);
        win->ProcessWindowEvent(close);
        pumpUntil([&] { return !alive || !alive->IsShown(); });
    }

    wxButton* key(int k) const { return keyboard->keybButton[k / PelvarKeyb::columns][k % PelvarKeyb::columns]; }
};
