#include "MyTextCtrl.h"

wxBEGIN_EVENT_TABLE(MyTextCtrl, wxTextCtrl)
    // Text changes, by the user or by the program
    EVT_TEXT          (wxID_ANY, MyTextCtrl::OnText)
    // Every mouse event, passed on to the control afterwards
    EVT_LEFT_DOWN     (MyTextCtrl::OnMouseEvent)
    EVT_LEFT_UP       (MyTextCtrl::OnMouseEvent)
    EVT_MIDDLE_DOWN   (MyTextCtrl::OnMouseEvent)
    EVT_MIDDLE_UP     (MyTextCtrl::OnMouseEvent)
    EVT_RIGHT_DOWN    (MyTextCtrl::OnMouseEvent)
    EVT_RIGHT_UP      (MyTextCtrl::OnMouseEvent)
    EVT_MOTION        (MyTextCtrl::OnMouseEvent)
    EVT_LEFT_DCLICK   (MyTextCtrl::OnMouseEvent)
    EVT_MIDDLE_DCLICK (MyTextCtrl::OnMouseEvent)
    EVT_RIGHT_DCLICK  (MyTextCtrl::OnMouseEvent)
    EVT_LEAVE_WINDOW  (MyTextCtrl::OnMouseEvent)
    EVT_ENTER_WINDOW  (MyTextCtrl::OnMouseEvent)
    EVT_MOUSEWHEEL    (MyTextCtrl::OnMouseEvent)
    // Key releases: caret moves by arrow keys, Home, End
    EVT_KEY_UP        (MyTextCtrl::OnKeyUp)
wxEND_EVENT_TABLE()

MyTextCtrl::MyTextCtrl(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                       int style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
}

MyTextCtrl::~MyTextCtrl() = default;

// Consumed: the field's text changes do not travel on to its parents. GTK
// reports a change made by the program (WriteText) before it moves the caret
// past the inserted text, so the caret is read again once the change is
// done; no key release or mouse event need follow to correct it.
void MyTextCtrl::OnText(wxCommandEvent&)
{
    recordCaret();
    CallAfter(&MyTextCtrl::recordCaret);
}

void MyTextCtrl::recordCaret()
{
    insertPosition = static_cast<int>(GetInsertionPoint());
}

// The control handles the event only after this returns, so a press records
// the caret as it was before it; the release and the motion that follow
// record the new place.
void MyTextCtrl::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
    insertPosition = static_cast<int>(GetInsertionPoint());
}

void MyTextCtrl::OnKeyUp(wxKeyEvent&)
{
    insertPosition = static_cast<int>(GetInsertionPoint());
}
