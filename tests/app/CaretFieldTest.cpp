// The search field remembers its caret after typing, clicking and key
// releases, with real input under the test display.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "MyTextCtrl.h"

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

    // Moves the pointer to x pixels from the field's left edge, halfway down.
    void moveTo(int x)
    {
        sim.MouseMove(field->ClientToScreen(wxPoint(x, field->GetClientSize().y / 2)));
        pumpFor(50);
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

// A change by the program records the caret too (GTK reports it as it was
// before the inserted text), and the field's text events stay with the
// field.
TEST_F(CaretFieldTest, ProgramChangesRecordTheCaretAndStayInTheField)
{
    int seenByFrame = 0;
    frame->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++seenByFrame; });
    field->SetValue("xyz");
    field->SetInsertionPoint(1);
    field->insertPosition = -1;
    field->WriteText("w");
    pumpFor(50);
    EXPECT_EQ("xwyz", field->GetValue());
    EXPECT_EQ(1, field->insertPosition);
    EXPECT_EQ(0, seenByFrame);
}

} // namespace
