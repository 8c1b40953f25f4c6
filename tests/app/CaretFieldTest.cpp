// The search field remembers its caret after typing, clicking and key
// releases, with real input under the test display.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "Keyb.h"
#include "MainWindowTestUtil.h"
#include "MyTextCtrl.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

namespace {

class CaretFieldTest : public FrameFixture {
protected:
    void SetUp() override
    {
        start();
        field = find<MyTextCtrl>(ID_TEXT_SEARCH);
        ASSERT_NE(nullptr, field);
        frame->Raise();
        // The display has no window manager: the keyboard goes to the
        // window under the pointer, so point into the field and focus it.
        moveTo(field->GetClientSize().x - 4);
        sim.MouseClick();
        field->SetFocus();
        ASSERT_TRUE(pumpUntil([this] { return field->HasFocus(); })) << "the field did not get the focus";
    }

    // Moves the pointer to x pixels from the field's left edge, halfway
    // down, and waits until the field has seen it arrive, so that the
    // motion, which records the caret, is not taken for a later step.
    void moveTo(int x)
    {
        const wxPoint screen = field->ClientToScreen(wxPoint(x, field->GetClientSize().y / 2));
        const bool moves = wxGetMousePosition() != screen;
        const EventCounter<wxMouseEvent> motions(field, wxEVT_MOTION);
        EXPECT_TRUE(movePointerTo(sim, screen)) << "the pointer did not move";
        EXPECT_TRUE(!moves || pumpUntil([&] { return motions.count > 0; })) << "the field did not see the pointer";
    }

    MyTextCtrl* field = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(CaretFieldTest, TypingRecordsTheCaretAfterEachCharacter)
{
    sim.Text("abc");
    ASSERT_TRUE(pumpUntil([this] { return field->GetValue() == "abc"; })) << field->GetValue();
    EXPECT_EQ(3, field->insertPosition);
}

// Arrow keys change no text: only the release records the caret.
TEST_F(CaretFieldTest, KeyReleaseRecordsTheMovedCaret)
{
    sim.Text("abcd");
    ASSERT_TRUE(pumpUntil([this] { return field->GetValue() == "abcd"; }));
    sim.Char(WXK_LEFT);
    sim.Char(WXK_LEFT);
    EXPECT_TRUE(pumpUntil([this] { return field->insertPosition == 2; })) << field->insertPosition;
    EXPECT_EQ(2, field->GetInsertionPoint());
}

// The press records the caret as it was, and is passed on so that the
// field moves its caret; the release records the new place.
TEST_F(CaretFieldTest, ClickRecordsTheCaretOnRelease)
{
    sim.Text("abcdef");
    ASSERT_TRUE(pumpUntil([this] { return field->GetValue() == "abcdef"; }));
    // Just inside the text, before the first character.
    moveTo(9);
    field->SetInsertionPoint(4);
    field->insertPosition = -1;

    sim.MouseDown();
    EXPECT_TRUE(pumpUntil([this] { return field->insertPosition != -1; }));
    EXPECT_EQ(4, field->insertPosition) << "the press records the caret before it moves";
    sim.MouseUp();
    EXPECT_TRUE(pumpUntil([this] { return field->insertPosition == 0; })) << field->insertPosition;
    EXPECT_EQ(0, field->GetInsertionPoint()) << "the field's own click handling ran";
}

// A change by the program records the caret where it stands once the change
// is done, after the inserted text, although GTK reports the change before
// it moves the caret; the field's text events stay with the field.
TEST_F(CaretFieldTest, ProgramChangesRecordTheCaretAndStayInTheField)
{
    int seenByFrame = 0;
    frame->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++seenByFrame; });
    field->SetValue("xyz");
    field->SetInsertionPoint(1);
    field->insertPosition = -1;
    field->WriteText("vw");
    caretRecorded(field);
    EXPECT_EQ("xvwyz", field->GetValue());
    EXPECT_EQ(3, field->insertPosition);
    EXPECT_EQ(0, seenByFrame);
}

// A paste from the field's context menu: the caret is remembered after the
// pasted text, from the paste itself. The pointer rests away from the
// field, so that no mouse event and no key release reaches it after the
// paste to record the caret instead. GTK reports a paste, as it reports
// typing, once it has moved the caret; a change made by the program it
// reports before (see above).
TEST_F(CaretFieldTest, PasteFromTheContextMenuRecordsTheCaretAfterThePastedText)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("pq"));
    wxTheClipboard->Close();
    field->ChangeValue("xyz");
    field->SetInsertionPoint(1);

    int afterPaste = 0;
    const auto count = [&](wxEvent& event) {
        ++afterPaste;
        event.Skip();
    };
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
                                                     wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN,
                                                     wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                                                     wxEVT_MOUSEWHEEL})
        field->Bind(type, count);
    field->Bind(wxEVT_KEY_UP, count);
    const wxPoint away = field->ClientToScreen(wxPoint(field->GetClientSize().x / 2, field->GetClientSize().y + 40));
    ASSERT_TRUE(movePointerTo(sim, away)) << "the pointer did not move away";

    afterPaste = 0;
    field->insertPosition = -1;
    pasteFromContextMenu(field);
    ASSERT_TRUE(pumpUntil([this] { return field->GetValue() == "xpqyz"; })) << field->GetValue();
    EXPECT_TRUE(pumpUntil([this] { return field->insertPosition == 3; }, 500)) << field->insertPosition;
    EXPECT_EQ(3, field->GetInsertionPoint());
    EXPECT_EQ(0, afterPaste) << "the caret was recorded by an event after the paste";
}

// A preset double-clicked into the field and a key of the virtual keyboard
// change the text from the program; the next key goes after their text.
class ProgramChangeTest : public FrameFixture {
protected:
    void SetUp() override
    {
        seed("settings_regex", "^ab\n");
        seed("characters.txt", u8(L"\u00e4,\u00f6"));
        start();
        field = find<MyTextCtrl>(ID_TEXT_SEARCH);
        wxCommandEvent open(wxEVT_MENU, ID_MENU_KEYBOARD);
        frame->ProcessWindowEvent(open);
        ASSERT_NE(nullptr, keyboard);
    }

    void doubleClickPreset() { ::doubleClickPreset(find<wxListBox>(ID_REGEX_LIST), field, 0); }

    // Key k of the virtual keyboard: "ä" is key 0, "ö" key 1.
    void pressKey(int k)
    {
        wxButton* key = keyboard->keybButton[0][k];
        wxCommandEvent ev(wxEVT_BUTTON, key->GetId());
        ev.SetEventObject(key);
        key->ProcessWindowEvent(ev);
        caretRecorded(field);
    }

    MyTextCtrl* field = nullptr;
};

TEST_F(ProgramChangeTest, ADoubleClickedPresetLeavesTheCaretAfterIt)
{
    doubleClickPreset();
    EXPECT_EQ("^ab", field->GetValue());
    EXPECT_EQ(3, field->insertPosition);
    pressKey(0);
    EXPECT_EQ(u8(L"^ab\u00e4"), field->GetValue().utf8_string());
}

TEST_F(ProgramChangeTest, AKeyOfTheVirtualKeyboardLeavesTheCaretAfterIt)
{
    field->ChangeValue("xyz");
    field->insertPosition = 1;
    pressKey(0);
    EXPECT_EQ(u8(L"x\u00e4yz"), field->GetValue().utf8_string());
    EXPECT_EQ(2, field->insertPosition);
    pressKey(1);
    EXPECT_EQ(u8(L"x\u00e4\u00f6yz"), field->GetValue().utf8_string());
    EXPECT_EQ(3, field->insertPosition);
    doubleClickPreset();
    EXPECT_EQ(u8(L"x\u00e4\u00f6^abyz"), field->GetValue().utf8_string())
        << "the preset goes in at the field's own caret, where the key left it";
    EXPECT_EQ(6, field->insertPosition);
}

} // namespace
