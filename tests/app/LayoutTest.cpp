// The main window's controls where each platform puts them: parent, place,
// size, window name and font. The Windows and macOS figures are the
// design's; the linux build has figures of its own where GTK draws a control
// larger than the Windows size allows.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "MainWindowTestUtil.h"
#include "PlatformColumns.h"

#include <wx/aui/auibook.h>
#include <wx/font.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

namespace {

struct Placed {
    const char* what;
    int id;     // wxID_ANY: the static text number `label` of the parent
    int label;
    int parent; // wxID_ANY: the frame
    PerPlatform<wxRect> rect;
    const char* name;
    PerPlatform<bool> bold;
    // GTK makes a label at least as tall as its line of text, which for the
    // bold headings is more than the Windows figure.
    bool atLeastItsHeight = false;
};


// The linux, Windows and macOS figures.
PerPlatform<wxRect> figures(wxRect linux, wxRect windows, wxRect macos)
{
    return {linux, windows, macos};
}

const PerPlatform<bool> plain{false, false, false};
const PerPlatform<bool> bold{true, true, true};

const Placed placed[] = {
    {"WxPanel1", ID_WXPANEL1, 0, wxID_ANY, onEveryPlatform(wxRect(0, 35, 950, 670)), "panel", plain},
    {"WxNotebook1", ID_WXNOTEBOOK1, 0, ID_WXPANEL1, onEveryPlatform(wxRect(320, 24, 615, 590)), nullptr, plain},
    {"labelSearch", wxID_ANY, 0, ID_WXPANEL1,
     figures({12, 25, 300, 18}, {12, 25, 300, 14}, {12, 25, 300, 14}), "", bold, true},
    {"textSearch", ID_TEXT_SEARCH, 0, ID_WXPANEL1,
     figures({12, 52, 168, 25}, {12, 54, 170, 21}, {12, 54, 130, 21}), "", plain},
    {"buttonKeyb", ID_BUTTON_KEYB, 0, ID_WXPANEL1,
     figures({268, 52, 40, 25}, {290, 52, 24, 25}, {279, 52, 35, 25}), "", plain},
    {"buttonSearch", ID_BUTTON_SEARCH, 0, ID_WXPANEL1,
     figures({184, 52, 80, 25}, {186, 52, 100, 25}, {146, 52, 129, 25}), "", plain},
    // macOS sets the bold heading font on the options notebook too.
    {"MenuBook", ID_MENUBOOK, 0, ID_WXPANEL1, onEveryPlatform(wxRect(13, 81, 295, 300)), "notebook",
     {false, false, true}},
    {"labelPosition", wxID_ANY, 0, ID_PAGE_SEARCH,
     figures({11, 4, 280, 18}, {11, 4, 300, 14}, {11, 4, 300, 14}), "", bold, true},
    {"checkBeginning", ID_CHECK_BEGINNING, 0, ID_PAGE_SEARCH,
     figures({11, 25, 95, 20}, {11, 25, 80, 17}, {11, 25, 95, 17}), "WxCheckBox1", plain},
    {"checkInside", ID_CHECK_INSIDE, 0, ID_PAGE_SEARCH,
     figures({106, 25, 85, 20}, {91, 25, 80, 17}, {106, 25, 95, 17}), "WxCheckBox1", plain},
    {"checkEnd", ID_CHECK_END, 0, ID_PAGE_SEARCH,
     figures({191, 25, 90, 20}, {171, 25, 80, 17}, {201, 25, 95, 17}), "WxCheckBox1", plain},
    {"regExListBox", ID_REGEX_LIST, 0, ID_PAGE_ADVANCED,
     figures({11, 14, 263, 236}, {11, 14, 263, 248}, {11, 14, 263, 248}), "listBox", plain},
    {"MainList", ID_MAIN_LIST, 0, ID_WXPANEL1, onEveryPlatform(wxRect(13, 394, 295, 187)), "listBox", plain},
    {"buttonAdd", ID_BUTTON_ADD, 0, ID_WXPANEL1,
     figures({13, 590, 95, 25}, {27, 590, 85, 25}, {17, 590, 95, 25}), "WxButton3", plain},
    {"buttonRemove", ID_BUTTON_REMOVE, 0, ID_WXPANEL1,
     figures({113, 590, 95, 25}, {117, 590, 85, 25}, {117, 590, 95, 25}), "WxButton2", plain},
    {"buttonRemoveAll", ID_BUTTON_REMOVE_ALL, 0, ID_WXPANEL1,
     figures({213, 590, 95, 25}, {207, 590, 85, 25}, {217, 590, 95, 25}), "WxButton1", plain},
    {"buttonOpenFile", ID_BUTTON_SHOW_ALL, 0, ID_PAGE_SEARCH,
     figures({1, 225, 155, 25}, {1, 249, 155, 25}, {7, 229, 155, 25}), "WxButton3", plain},
    {"labelSetColumn", wxID_ANY, 1, ID_PAGE_SEARCH,
     figures({11, 79, 135, 18}, {11, 75, 100, 14}, {11, 75, 100, 14}), "", plain, true},
    {"columnLeft", ID_COLUMN_LEFT, 0, ID_PAGE_SEARCH,
     figures({150, 75, 36, 27}, {175, 75, 20, 21}, {155, 75, 40, 21}), "", plain},
    {"targetColumn", ID_TARGET_COLUMN, 0, ID_PAGE_SEARCH,
     figures({189, 75, 36, 27}, {200, 75, 20, 21}, {200, 75, 20, 21}), "", plain},
    {"columnRight", ID_COLUMN_RIGHT, 0, ID_PAGE_SEARCH,
     figures({228, 75, 36, 27}, {225, 75, 20, 21}, {225, 75, 40, 21}), "", plain},
};

using LayoutTest = FrameFixture;

TEST_F(LayoutTest, EveryControlStandsWhereItsPlatformPutsIt)
{
    start();
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        wxWindow* parent = p.parent == wxID_ANY ? frame : wxWindow::FindWindowById(p.parent, frame);
        ASSERT_NE(nullptr, parent);
        wxWindow* win = nullptr;
        if (p.id == wxID_ANY) {
            const std::vector<wxStaticText*> labels = staticTexts(parent);
            ASSERT_LT(static_cast<size_t>(p.label), labels.size());
            win = labels[static_cast<size_t>(p.label)];
        } else {
            win = wxWindow::FindWindowById(p.id, frame);
        }
        ASSERT_NE(nullptr, win);
        EXPECT_EQ(parent, win->GetParent());
        const wxRect want = p.rect.here();
        const wxRect got = win->GetRect();
        if (p.atLeastItsHeight) {
            EXPECT_EQ(want.GetPosition(), got.GetPosition());
            EXPECT_EQ(want.width, got.width);
            EXPECT_GE(got.height, want.height);
        } else {
            EXPECT_EQ(want, got) << got.x << "," << got.y << " " << got.width << "x" << got.height;
        }
        if (p.name) {
            EXPECT_EQ(p.name, win->GetName());
        }
        const wxFont font = win->GetFont();
        EXPECT_EQ(p.bold.here(), font.GetWeight() == wxFONTWEIGHT_BOLD);
        if (p.bold.here()) {
            EXPECT_EQ(10, font.GetPointSize());
            EXPECT_EQ(wxFONTFAMILY_SWISS, font.GetFamily());
            EXPECT_EQ(wxFONTSTYLE_NORMAL, font.GetStyle());
            EXPECT_FALSE(font.GetUnderlined());
        }
    }
}

// The result notebook is a wxNotebook named "notebook", on macOS an AUI
// notebook without close buttons on its tabs; the status bar has one field.
TEST_F(LayoutTest, ResultNotebookAndStatusBarAreOfTheirPlatformsKind)
{
    start();
    wxWindow* book = find<wxWindow>(ID_WXNOTEBOOK1);
    const PerPlatform<std::string> kind{"wxNotebook", "wxNotebook", "wxAuiNotebook"};
    EXPECT_EQ(kind.here(), wxString(book->GetClassInfo()->GetClassName()).utf8_string());
    if (builtFor == Column::macos) {
        const long tabs = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS;
        const long closing = wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_CLOSE_ON_ALL_TABS;
        EXPECT_EQ(tabs, book->GetWindowStyleFlag() & (tabs | closing | wxAUI_NB_BOTTOM));
    } else {
        EXPECT_EQ("notebook", book->GetName());
    }

    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(1, bar->GetFieldsCount());
    EXPECT_EQ("status_line", bar->GetName());
    EXPECT_TRUE(bar->HasFlag(wxST_SIZEGRIP));
}

} // namespace
