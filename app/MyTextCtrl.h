// A single-line text field that remembers where its caret was when the user
// last typed, clicked or changed its text, so that the virtual keyboard can
// insert there after the focus has moved to the keyboard window.
#pragma once

#include <wx/textctrl.h>

class MyTextCtrl : public wxTextCtrl {
public:
    MyTextCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size, int style,
               const wxValidator& validator, const wxString& name);
    virtual ~MyTextCtrl();

    void OnText(wxCommandEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    // The remembered caret: a character index, 0 before the first character.
    int insertPosition = 0;

private:
    void recordCaret();

    wxDECLARE_EVENT_TABLE();
};
