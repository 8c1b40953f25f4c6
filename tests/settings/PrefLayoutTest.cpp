// The settings dialog's controls and the keyboard window where each platform
// puts them. The Windows and macOS figures are the design's; the linux build
// has figures of its own where GTK's controls need more room.
#include "PlatformColumns.h"
#include "SettingsFixture.h"

namespace {

using PrefLayoutTest = SettingsFixture;

struct Placed {
    const char* what;
    int id;
    PerPlatform<wxRect> rect; // linux, windows, macos
    const char* name;
};


const Placed placed[] = {
    {"prefBook", ID_PREF_BOOK, onEveryPlatform(wxRect(5, 0, 540, 330)), "notebook"},
    {"checkCollation", ID_PREF_CHECK_COLLATION, {{5, 28, 340, 20}, {5, 30, 300, 17}, {5, 30, 300, 17}},
     "Collation checkbox"},
    {"checkBegin", ID_PREF_CHECK_BEGIN, {{30, 50, 300, 20}, {30, 50, 300, 15}, {30, 50, 300, 15}}, ""},
    {"checkEnd", ID_PREF_CHECK_END, {{30, 70, 300, 20}, {30, 65, 300, 15}, {30, 65, 300, 15}}, ""},
    {"buttonSelect", ID_PREF_BUTTON_SELECT, {{340, 136, 90, 25}, {350, 120, 70, 25}, {350, 120, 130, 25}},
     "Select button"},
    {"buttonIgnore", ID_PREF_BUTTON_IGNORE, {{340, 188, 90, 25}, {350, 160, 70, 25}, {350, 160, 130, 25}},
     "Ignore button"},
    {"wxRadioBox1", ID_PREF_RADIO_LANGUAGE, {{360, 28, 160, 92}, {5, 215, 160, 83}, {5, 205, 160, 83}},
     "WxRadioBox1"},
    {"addRegEx", ID_PREF_BUTTON_ADD_REGEX, {{300, 28, 95, 25}, {300, 30, 95, 25}, {300, 30, 95, 25}}, "Add button"},
    {"remRegEx", ID_PREF_BUTTON_REMOVE_REGEX, onEveryPlatform(wxRect(100, 228, 95, 25)), "Remove rexEx"},
    {"remAllRegEx", ID_PREF_BUTTON_REMOVE_ALL_REGEX, onEveryPlatform(wxRect(210, 228, 95, 25)), "Remove all rexEx"},
    {"buttonVK", ID_PREF_BUTTON_VK, onEveryPlatform(wxRect(320, 228, 55, 25)), "VK"},
    {"regExBox", ID_PREF_REGEX_BOX, onEveryPlatform(wxRect(100, 58, 295, 160)), "listBox"},
    {"buttonOK", ID_PREF_BUTTON_OK, {{375, 335, 80, 25}, {400, 335, 65, 25}, {350, 335, 80, 25}}, "OK button"},
    {"buttonClose", ID_PREF_BUTTON_CLOSE, {{460, 335, 80, 25}, {470, 335, 65, 25}, {450, 335, 80, 25}},
     "Close button"},
};

TEST_F(PrefLayoutTest, DialogControlsStandWhereTheirPlatformPutsThem)
{
    start();
    ASSERT_NE(nullptr, openPreferences());
    EXPECT_EQ("dialog", preferences->GetName());
    // The panel is made 550 x 450; as the dialog's only child the toolkit
    // makes it fill the dialog.
    EXPECT_EQ(wxRect(wxPoint(0, 0), preferences->GetClientSize()), pref<wxWindow>(ID_PREF_PANEL)->GetRect());
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        wxWindow* win = pref<wxWindow>(p.id);
        ASSERT_NE(nullptr, win);
        const wxRect got = win->GetRect();
        EXPECT_EQ(p.rect.here(), got) << got.x << "," << got.y << " " << got.width << "x" << got.height;
        EXPECT_EQ(p.name, win->GetName());
    }
}

// The keyboard window is taller on macOS; its panel, the only child beside
// the status bar, fills it.
TEST_F(PrefLayoutTest, KeyboardIsTallerOnMacos)
{
    start();
    ASSERT_NE(nullptr, openKeyboard());
    const PerPlatform<int> height = asWindowsOrMacos(450, 600);
    EXPECT_EQ(wxSize(530, height.here()), keyboard->GetSize());
    EXPECT_EQ(wxRect(wxPoint(0, 0), keyboard->GetClientSize()), keyboard->keybPanel->GetRect());
}

} // namespace
