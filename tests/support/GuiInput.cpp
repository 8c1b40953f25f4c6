#include "GuiTest.h"

#include <chrono>

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

wxPoint settledScreenPoint(wxWindow* win, const wxPoint& at, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    wxPoint last = wxDefaultPosition;
    Clock::time_point since = Clock::now();
    wxPoint settled = wxDefaultPosition;
    pumpUntil(
        [&] {
            const wxPoint now = win->ClientToScreen(at);
            const bool there = win->IsShownOnScreen() && wxFindWindowAtPoint(now) == win;
            if (!there || now != last) {
                last = now;
                since = Clock::now();
                return false;
            }
            if (Clock::now() - since < std::chrono::milliseconds(150))
                return false;
            settled = now;
            return true;
        },
        timeoutMs);
    return settled;
}

namespace {

struct PressCounter {
    int presses = 0;
    void onDown(wxMouseEvent& event)
    {
        ++presses;
        event.Skip();
    }
};

} // namespace

bool clickAt(wxWindow* win, const wxPoint& at)
{
    wxUIActionSimulator sim;
    PressCounter counter;
    const wxWeakRef<wxWindow> alive(win);
    win->Bind(wxEVT_LEFT_DOWN, &PressCounter::onDown, &counter);
    for (int attempt = 0; attempt < 4 && counter.presses == 0 && alive; ++attempt) {
        const wxPoint screen = settledScreenPoint(win, at);
        if (screen == wxDefaultPosition)
            break;
        sim.MouseMove(screen);
        pumpUntil([&] { return wxGetMousePosition() == screen; });
        sim.MouseClick();
        pumpUntil([&] { return counter.presses > 0 || !alive; }, 500);
    }
    if (alive)
        win->Unbind(wxEVT_LEFT_DOWN, &PressCounter::onDown, &counter);
    return counter.presses > 0;
}
