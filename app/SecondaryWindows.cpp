// The settings dialog and the virtual keyboard, each made once as a child of
// the main window and afterwards only shown, and the keyboard's keys going
// to one of the two fields that remember their caret.
#include "mainFrm.h"

#include "Images.h"
#include "Keyb.h"
#include "MyTextCtrl.h"
#include "Pref.h"

#include <algorithm>

#include <wx/icon.h>

// Modeless. The dialog centres itself while it is built, so the position
// given has no visible effect. Shown again, it keeps what the user left.
void PelvarFrm::OnPreferences(wxCommandEvent&)
{
    if (!preferences) {
        preferences = new PelvarPref(this, getUIItem(UI_SETTINGS_TITLE), wxPoint(10, 10), wxSize(550, 400),
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFULL_REPAINT_ON_RESIZE);
        preferences->Show(true);
    } else if (!preferences->IsShown()) {
        preferences->Show(true);
    }
}

// A keyboard already on screen is restored, focused and raised; a new or
// hidden one is only shown.
void PelvarFrm::OnKeyboard(wxCommandEvent&)
{
    const wxIcon icon(Frame_XPM);
    if (!keyboard) {
        keyboard = new PelvarKeyb(this, getUIItem(UI_KEYBOARD_TITLE), wxPoint(10, 10),
                                  wxSize(530, Platform::Keyboard::windowHeight),
                                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                                      wxFULL_REPAINT_ON_RESIZE);
        keyboard->SetIcon(icon);
    }
    if (keyboard->IsShown()) {
        keyboard->Maximize(false);
        keyboard->SetFocus();
        keyboard->Raise();
    } else {
        keyboard->Show(true);
    }
}

// The caret moves one place on whatever the length of key, so a key of two
// characters leaves it between them. The focus stays on the keyboard.
void PelvarFrm::setCharToSearch(wxString key)
{
    MyTextCtrl* target = preferences && preferences->IsShown() && keybToRegExp ? preferences->getRegExpField()
                                                                                : textSearch;
    const long end = target->GetLastPosition();
    // A remembered place beyond the end counts as the end.
    const long p = std::min<long>(std::max(target->insertPosition, 0), end);
    target->SetValue(target->GetRange(0, p) + key + target->GetRange(p, end));
    const long caret = std::min(p + 1, target->GetLastPosition());
    target->SetSelection(caret, caret);
    target->insertPosition = static_cast<int>(caret);
}

// Activation and deactivation alike; not passed on, so the toolkit's own
// activation handling of the frame does not run.
void PelvarFrm::OnActivateKeyb(wxActivateEvent&)
{
    keybToRegExp = false;
}

void PelvarFrm::setKeybToRegExp(bool val)
{
    keybToRegExp = val;
}

bool PelvarFrm::getKeybToRegExp()
{
    return keybToRegExp;
}
