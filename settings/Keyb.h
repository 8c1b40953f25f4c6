// The virtual keyboard: 14 rows of 11 keys whose texts come from
// data/characters.txt. A key hands its text to the main window, which
// inserts it at the remembered caret of the search field or of the settings
// dialog's expression field.
#pragma once

#include <wx/frame.h>

class wxButton;
class wxPanel;

class PelvarKeyb : public wxFrame {
public:
    static constexpr int rows = 14;
    static constexpr int columns = 11;

    PelvarKeyb(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    virtual ~PelvarKeyb();

    // The handler of every key.
    void AddChar(wxCommandEvent& event);
    // The close box only hides the window.
    void OnClose(wxCloseEvent& event);
    // The whole text of the characters file; "" when it cannot be read or
    // is not valid in its encoding.
    wxString getCharString();

    // Child windows, owned by the toolkit. Key k is keybButton[k / 11][k % 11].
    wxPanel* keybPanel = nullptr;
    wxButton* keybButton[rows][columns] = {};

private:
    wxDECLARE_EVENT_TABLE();
};
