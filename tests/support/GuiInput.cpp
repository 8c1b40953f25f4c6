// The part of GuiTest.h that waits for windows to be drawn and settled on
// the screen and clicks at real points of them.
#include "GuiTest.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace {

// Pumps until sample() has given the same value for a moment, a value that
// counts only while win is where it should be (sample() gives none
// otherwise); the value, or none when that does not happen within
// timeoutMs.
template <class Value>
std::optional<Value> steadyValue(const std::function<std::optional<Value>()>& sample, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    std::optional<Value> last;
    Clock::time_point since = Clock::now();
    std::optional<Value> steady;
    pumpUntil(
        [&] {
            const std::optional<Value> now = sample();
            if (!now || now != last) {
                last = now;
                since = Clock::now();
                return false;
            }
            if (Clock::now() - since < std::chrono::milliseconds(150))
                return false;
            steady = now;
            return true;
        },
        timeoutMs);
    return steady;
}

// win and the windows inside it, without the top-level windows it owns.
void collectInside(wxWindow* win, std::vector<wxWindow*>& windows)
{
    windows.push_back(win);
    for (wxWindow* child : win->GetChildren())
        if (!child->IsTopLevel())
            collectInside(child, windows);
}

} // namespace

bool drawnOnScreen(wxWindow* win, int timeoutMs)
{
    std::vector<wxWindow*> inside;
    collectInside(win, inside);
    std::vector<std::unique_ptr<EventCounter<wxPaintEvent>>> paints;
    for (wxWindow* w : inside)
        paints.push_back(std::make_unique<EventCounter<wxPaintEvent>>(w, wxEVT_PAINT));
    win->Refresh();
    return pumpUntil(
        [&] {
            for (const auto& painted : paints)
                if (painted->count > 0)
                    return true;
            return false;
        },
        timeoutMs);
}

bool settledOnScreen(wxTopLevelWindow* win, int timeoutMs)
{
    using Place = std::pair<wxRect, wxPoint>;
    return steadyValue<Place>(
               [win]() -> std::optional<Place> {
                   if (!win->IsShownOnScreen())
                       return std::nullopt;
                   return Place(win->GetScreenRect(), win->ClientToScreen(wxPoint(0, 0)));
               },
               timeoutMs)
        .has_value();
}

bool moveOnScreen(wxTopLevelWindow* win, const wxPoint& pos, int timeoutMs)
{
    // The client area's place on the display comes from the display, the
    // window's position from the toolkit, which takes a new one at once and
    // corrects it by what the window manager reports once it has moved the
    // window; the two agree again when the move is done.
    if (!settledOnScreen(win, timeoutMs))
        return false;
    const auto offset = [win] { return win->ClientToScreen(wxPoint(0, 0)) - win->GetPosition(); };
    const wxPoint agreed = offset();
    win->Move(pos);
    return pumpUntil([&] { return offset() == agreed; }, timeoutMs);
}

wxPoint settledScreenPoint(wxWindow* win, const wxPoint& at, int timeoutMs)
{
    return steadyValue<wxPoint>(
               [win, at]() -> std::optional<wxPoint> {
                   const wxPoint now = win->ClientToScreen(at);
                   if (!win->IsShownOnScreen() || wxFindWindowAtPoint(now) != win)
                       return std::nullopt;
                   return now;
               },
               timeoutMs)
        .value_or(wxDefaultPosition);
}

bool movePointerTo(wxUIActionSimulator& sim, const wxPoint& screen)
{
    sim.MouseMove(screen);
    return pumpUntil([&] { return wxGetMousePosition() == screen; });
}

bool clickAt(wxWindow* win, const wxPoint& at)
{
    wxUIActionSimulator sim;
    const wxWeakRef<wxWindow> alive(win);
    const EventCounter<wxMouseEvent> presses(win, wxEVT_LEFT_DOWN);
    const EventCounter<wxMouseEvent> releases(win, wxEVT_LEFT_UP);
    for (int attempt = 0; attempt < 4 && presses.count == 0 && alive; ++attempt) {
        const wxPoint screen = settledScreenPoint(win, at);
        if (screen == wxDefaultPosition)
            break;
        movePointerTo(sim, screen);
        sim.MouseClick();
        pumpUntil([&] { return presses.count > 0 || !alive; }, 500);
    }
    return presses.count > 0 && pumpUntil([&] { return releases.count > 0 || !alive; });
}
