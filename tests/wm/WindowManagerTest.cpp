// What only a window manager gives, with openbox on the test's display:
// windows that are really activated by a click, a keyboard window that is
// really minimised, and a main window without a border to resize it by.
// Every click is a real one through the display.
#include "SettingsFixture.h"

#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

class WindowManagerTest : public SettingsFixture {
protected:
    // Waits until the window manager has made win the active window.
    static bool becomesActive(wxTopLevelWindow* win) { return pumpUntil([win] { return win->IsActive(); }, 5000); }

    // A real click on win at its middle (or at), so that the window manager
    // activates its top-level window as it does for a person. Returns once
    // win has had the button's release, which a button acts on.
    static void click(wxWindow* win, wxPoint at = wxDefaultPosition)
    {
        if (at == wxDefaultPosition)
            at = wxPoint(win->GetClientSize().x / 2, win->GetClientSize().y / 2);
        ASSERT_TRUE(clickAt(win, at)) << "the click did not reach " << win->GetClassInfo()->GetClassName();
    }

    // The main window at the top left, the settings dialog below it and the
    // keyboard to its right, as a person would set them side by side, so
    // that a click on one never lands on another.
    void sideBySide()
    {
        EXPECT_TRUE(moveOnScreen(frame, wxPoint(0, 0))) << "the main window did not move";
        if (preferences) {
            EXPECT_TRUE(moveOnScreen(preferences, wxPoint(0, frame->GetSize().y + 10))) << "the dialog did not move";
        }
        if (keyboard) {
            EXPECT_TRUE(moveOnScreen(keyboard, wxPoint(frame->GetSize().x + 10, 0))) << "the keyboard did not move";
        }
    }

    wxString statusOfKeyboard() const { return keyboard->GetStatusBar()->GetStatusText(0); }
};

// The keys go to the field of the window that the user worked in last: the
// settings dialog's expression field after a click into the dialog, the
// search field after a click into the main window, although each time the
// click on a key activates the keyboard window in between.
TEST_F(WindowManagerTest, KeysGoToTheFieldOfTheWindowLastActivated)
{
    seed("characters.txt", u8(L"\u00e4,\u00f6,\u00fc"));
    start();
    ASSERT_TRUE(becomesActive(frame));
    auto* search = find<MyTextCtrl>(ID_TEXT_SEARCH);
    openPreferences();
    ASSERT_TRUE(becomesActive(preferences));
    sideBySide();
    book()->SetSelection(1);
    MyTextCtrl* expression = preferences->getRegExpField();
    click(expression);
    ASSERT_TRUE(becomesActive(preferences));

    click(pref<wxButton>(ID_PREF_BUTTON_VK));
    ASSERT_NE(nullptr, keyboard);
    ASSERT_TRUE(becomesActive(keyboard));
    sideBySide();
    click(key(0));
    EXPECT_EQ(u8(L"\u00e4"), expression->GetValue().utf8_string());
    EXPECT_EQ("", search->GetValue());

    click(search);
    ASSERT_TRUE(becomesActive(frame));
    click(key(1));
    EXPECT_TRUE(becomesActive(keyboard));
    EXPECT_EQ(u8(L"\u00f6"), search->GetValue().utf8_string());
    EXPECT_EQ(u8(L"\u00e4"), expression->GetValue().utf8_string());

    click(expression);
    ASSERT_TRUE(becomesActive(preferences));
    click(key(2));
    EXPECT_EQ(u8(L"\u00e4\u00fc"), expression->GetValue().utf8_string());
    EXPECT_EQ(u8(L"\u00f6"), search->GetValue().utf8_string());
}

// VK on a keyboard that the window manager minimised brings it back:
// restored, active, and above the main window, so that a click where it
// overlaps the main window lands on its key.
TEST_F(WindowManagerTest, VkRestoresRaisesAndFocusesAMinimisedKeyboard)
{
    seed("characters.txt", "k");
    start();
    ASSERT_TRUE(becomesActive(frame));
    auto* vk = find<wxButton>(ID_BUTTON_KEYB);
    click(vk);
    ASSERT_NE(nullptr, keyboard);
    ASSERT_TRUE(becomesActive(keyboard));

    keyboard->Iconize(true);
    ASSERT_TRUE(pumpUntil([] { return keyboard->IsIconized() && !keyboard->IsActive(); }, 5000))
        << "the window manager did not minimise the keyboard";
    // The minimised keyboard still counts as shown, over the VK button, for
    // the toolkit's own search of the window at a point: the button's click
    // is sent as the button sends it.
    wxCommandEvent press(wxEVT_BUTTON, ID_BUTTON_KEYB);
    press.SetEventObject(vk);
    vk->ProcessWindowEvent(press);
    EXPECT_TRUE(pumpUntil([] { return !keyboard->IsIconized(); }, 5000)) << "still minimised";
    EXPECT_TRUE(becomesActive(keyboard)) << "not focused";
    EXPECT_TRUE(keyboard->IsShown());

    // The window manager places the restored window in its own time.
    ASSERT_TRUE(pumpUntil([this] { return frame->GetScreenRect().Contains(key(0)->GetScreenRect()); }, 5000))
        << "the key does not overlap the main window";
    click(key(0));
    EXPECT_EQ("Add character: k", statusOfKeyboard()) << "the key was not on top";
}

// The window manager offers no border to resize the main window by: a drag
// of its frame's corner leaves its size. The same drag on a frame that has a
// resize border shows that the drag reaches the border.
TEST_F(WindowManagerTest, MainWindowHasNoBorderToResizeBy)
{
    start();
    ASSERT_TRUE(becomesActive(frame));
    const wxSize normal = frame->GetSize();

    // Drags the bottom right corner of the window's frame outwards, once the
    // window stands still; returns the size afterwards. A resize shows
    // within resizeShowsWithin, which the main window waits out in full.
    constexpr int resizeShowsWithin = 2000;
    wxUIActionSimulator sim;
    const auto dragCorner = [&sim](wxTopLevelWindow* win) {
        EXPECT_TRUE(settledOnScreen(win)) << "the window did not settle";
        const wxSize start = win->GetSize();
        const wxPoint corner = win->GetScreenRect().GetBottomRight() - wxPoint(1, 1);
        EXPECT_TRUE(movePointerTo(sim, corner));
        sim.MouseDown();
        EXPECT_TRUE(pumpUntil([] { return wxGetMouseState().LeftIsDown(); })) << "the button did not go down";
        for (int step = 1; step <= 10; ++step)
            EXPECT_TRUE(movePointerTo(sim, corner + wxPoint(8 * step, 8 * step)));
        sim.MouseUp();
        EXPECT_TRUE(pumpUntil([] { return !wxGetMouseState().LeftIsDown(); })) << "the button did not come up";
        pumpUntil([win, start] { return win->GetSize() != start; }, resizeShowsWithin);
        return win->GetSize();
    };

    auto* resizable = new wxFrame(nullptr, wxID_ANY, "resizable", frame->GetPosition(), normal,
                                  wxDEFAULT_FRAME_STYLE);
    resizable->Show();
    ASSERT_TRUE(becomesActive(resizable));
    const wxSize before = resizable->GetSize();
    const wxSize dragged = dragCorner(resizable);
    resizable->Destroy();
    ASSERT_NE(before, dragged) << "the drag did not reach a resizable frame's border";

    frame->Raise();
    ASSERT_TRUE(becomesActive(frame));
    EXPECT_EQ(normal, dragCorner(frame));
}

} // namespace
