// What a GUI test needs: the hook class that turns dialog expectations into
// test failures, expectations for the dialogs the program shows, and event
// pumping with a time limit.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

class GtestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GtestModalHook
#include <wx/testing.h>

// Reports unmet or unexpected dialogs inside wxTEST_DIALOG as test failures.
class GtestModalHook : public wxTestingModalHook {
public:
    GtestModalHook(const char* file, int line, const char* func) : wxTestingModalHook(file, line, func) {}

protected:
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_string(); }
};

// A message box with this text and caption, answered with OK.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(const wxString& message, const wxString& caption = "Message")
        : message_(message), caption_(caption)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        EXPECT_EQ(message_.utf8_string(), dlg->GetMessage().utf8_string());
        EXPECT_EQ(caption_.utf8_string(), dlg->GetCaption().utf8_string());
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override
    {
        return "message box \"" + message_ + "\"";
    }

private:
    wxString message_;
    wxString caption_;
};

// A file dialog answered with one chosen path (or cancelled); a dialog that
// allows several files needs ExpectFileDialogPaths. On GTK the
// chosen path only shows in GetPath() once the dialog has digested it, so
// this pumps events until it does. inspect, when given, sees the dialog
// first (its title, folder, wildcard, style).
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog> {
public:
    explicit ExpectFileDialog(const wxString& path, int answer = wxID_OK,
                              std::function<void(wxFileDialog*)> inspect = {})
        : path_(path), answer_(answer), inspect_(std::move(inspect))
    {
    }
    static ExpectFileDialog Cancel(std::function<void(wxFileDialog*)> inspect = {})
    {
        return ExpectFileDialog(wxString(), wxID_CANCEL, std::move(inspect));
    }

protected:
    int OnInvoked(wxFileDialog* dlg) const override;
    wxString GetDefaultDescription() const override { return "file dialog for \"" + path_ + "\""; }

private:
    wxString path_;
    int answer_;
    std::function<void(wxFileDialog*)> inspect_;
};

// A file dialog that allows several files (wxFD_MULTIPLE), answered with
// these paths chosen at once, all in one folder, or cancelled when paths is
// empty. The dialog reports them in its own order, that of their names, so
// give them in that order. inspect, when given, sees the dialog first.
// Reaches into GTK's file chooser: link kestrom_gtk_dialogs to use it.
class ExpectFileDialogPaths : public wxExpectModalBase<wxFileDialog, ExpectFileDialogPaths> {
public:
    explicit ExpectFileDialogPaths(const wxArrayString& paths, std::function<void(wxFileDialog*)> inspect = {})
        : paths_(paths), inspect_(std::move(inspect))
    {
    }

protected:
    int OnInvoked(wxFileDialog* dlg) const override;
    wxString GetDefaultDescription() const override
    {
        return wxString::Format("file dialog for %zu files", paths_.size());
    }

private:
    wxArrayString paths_;
    std::function<void(wxFileDialog*)> inspect_;
};

// A font dialog answered with this font (or cancelled when it is not Ok()).
class ExpectFontDialog : public wxExpectModalBase<wxFontDialog, ExpectFontDialog> {
public:
    explicit ExpectFontDialog(const wxFont& font, int answer = wxID_OK) : font_(font), answer_(answer) {}

protected:
    int OnInvoked(wxFontDialog* dlg) const override
    {
        if (answer_ == wxID_OK)
            dlg->GetFontData().SetChosenFont(font_);
        return answer_;
    }

private:
    wxFont font_;
    int answer_;
};

class wxTextCtrl;
class wxWindow;
// Pastes the clipboard into a single-line field as its context menu's Paste
// item does (GTK only; link kestrom_gtk_dialogs to use it). The paste takes
// place once the clipboard has answered: pump events afterwards.
void pasteFromContextMenu(wxTextCtrl* field);

// The smallest size in which GTK draws win's widget whole: its text, padding
// and border (GTK only; link kestrom_gtk_dialogs to use it).
wxSize gtkMinimumSize(wxWindow* win);
// The width of the border that GTK's theme draws left and right of win's
// widget, such as a button's frame.
int gtkHorizontalBorder(wxWindow* win);

// Counts the events of one type that reach a window while both live; the
// window may go first.
template <class Event>
class EventCounter {
public:
    EventCounter(wxWindow* win, wxEventTypeTag<Event> type) : win_(win), type_(type)
    {
        win->Bind(type_, &EventCounter::onEvent, this);
    }
    ~EventCounter()
    {
        if (win_)
            win_->Unbind(type_, &EventCounter::onEvent, this);
    }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count = 0;

private:
    void onEvent(Event& event)
    {
        ++count;
        event.Skip();
    }

    wxWeakRef<wxWindow> win_;
    wxEventTypeTag<Event> type_;
};

// Processes pending events until done() holds or timeoutMs have passed;
// returns done(). Use after simulated input instead of fixed sleeps.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Refreshes win and waits until the toolkit has drawn it on the display: a
// paint has reached win or a window inside it. A window just shown is drawn
// only once events are processed, so this also waits for it to appear.
bool drawnOnScreen(wxWindow* win, int timeoutMs = 3000);

class wxTopLevelWindow;
// Waits until win has stood still on the display for a moment: its place
// and size as the toolkit has them and its client area's place on the
// display. A window manager may still place or size a window it has just
// shown or activated.
bool settledOnScreen(wxTopLevelWindow* win, int timeoutMs = 3000);
// Moves win to pos, once it has settled, and waits until the display shows
// it there: the toolkit takes the new position at once, a window manager
// applies it in its own time.
bool moveOnScreen(wxTopLevelWindow* win, const wxPoint& pos, int timeoutMs = 3000);

// The point at of win in screen coordinates, once win is on screen there and
// has stood still for a moment: a page just added is laid out only when the
// toolkit next gets to it, and may still move. wxDefaultPosition when that
// does not happen within timeoutMs.
wxPoint settledScreenPoint(wxWindow* win, const wxPoint& at, int timeoutMs = 3000);

class wxUIActionSimulator;
// Moves the pointer to screen (simulated input) and waits until the display
// has it there.
bool movePointerTo(wxUIActionSimulator& sim, const wxPoint& screen);

// A real left click at the point at of win (simulated input through the
// display). Now and then the display drops the first press into a window
// just made, so the click is repeated, at the window's current place, until
// win has seen a press or is gone (a close button). True once the press and
// then the release have reached win, which a button acts on, or win went
// away after the press.
bool clickAt(wxWindow* win, const wxPoint& at);
