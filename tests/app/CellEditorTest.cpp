// Editing a result cell with real input: a cell too long for the editor is
// not opened in it, and no comma or line break gets into a cell, however it
// is typed or pasted; what is saved reads back as the page's table.
#include "ControlIds.h"
#include "GuiTest.h"
#include "ResultCellEditor.h"
#include "SearchRoadFixture.h"

#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>

namespace {

const std::string bom = "\xEF\xBB\xBF";

class CellEditorTest : public SearchRoadFixture {
protected:
    // Shows the whole of one word list; its page's grid.
    wxGrid* showAll(const std::string& text)
    {
        listFiles({wordList("list.txt", text)});
        start();
        tick({1});
        press(ID_BUTTON_SHOW_ALL);
        return access().grid(0);
    }

    // A real double-click in the middle of a cell.
    void doubleClick(wxGrid* grid, int row, int col)
    {
        frame->Raise();
        const wxRect cell = grid->CellToRect(row, col);
        const wxPoint middle = grid->CalcScrolledPosition(cell.GetPosition()) + cell.GetSize() / 2;
        const wxPoint screen = settledScreenPoint(grid->GetGridWindow(), middle);
        ASSERT_NE(wxDefaultPosition, screen) << "the grid is not on screen";
        ASSERT_TRUE(movePointerTo(sim, screen));
        sim.MouseDblClick();
    }

    // Opens the cell's editor with a double-click; its field, which has the
    // keyboard.
    wxTextCtrl* openEditor(wxGrid* grid, int row, int col)
    {
        doubleClick(grid, row, col);
        wxTextCtrl* field = nullptr;
        pumpUntil([&] {
            field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
            return grid->IsCellEditControlShown() && field;
        });
        EXPECT_TRUE(field) << "the editor did not open";
        return field;
    }

    // Ends the edit with Enter, as a user does.
    void pressEnter(wxGrid* grid)
    {
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(pumpUntil([&] { return !grid->IsCellEditControlShown(); })) << "the edit did not end";
    }

    std::string savedAs(const wxString& name)
    {
        wxTEST_DIALOG(
            {
                wxCommandEvent ev(wxEVT_MENU, ID_MENU_SAVE_AS);
                frame->ProcessWindowEvent(ev);
            },
            ExpectFileDialog(dir.file(name)));
        return readBytes(dir.file(name));
    }

    wxUIActionSimulator sim;
};

// The editor is GTK's text field, which holds at most 65,534 bytes of UTF-8
// and silently cuts a longer text: ending the edit would store the cut
// value. Such a cell is not opened; the status bar says why, and the cell
// stays whole in the grid and in the saved file. The bound is in bytes, so
// a Cyrillic cell reaches it at half the characters.
TEST_F(CellEditorTest, ACellTooLongForTheEditorIsNotOpenedAndStaysWhole)
{
    const struct {
        const char* name;
        std::string character;
        size_t count;
        bool opens;
    } cases[] = {
        {"65,534 bytes of Latin", "a", 65534, true},
        {"65,535 bytes of Latin", "a", 65535, false},
        {"65,534 bytes of Cyrillic", u8(L"\u0434"), 32767, true},
        {"65,536 bytes of Cyrillic", u8(L"\u0434"), 32768, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string cell;
        for (size_t i = 0; i < c.count; ++i)
            cell += c.character;
        wxGrid* grid = showAll(cell + ",x\n");
        const wxString pageStatus = status();

        if (c.opens) {
            ASSERT_NE(nullptr, openEditor(grid, 0, 0));
            EXPECT_EQ(pageStatus.utf8_string(), status().utf8_string());
        } else {
            doubleClick(grid, 0, 0);
            EXPECT_TRUE(pumpUntil([&] { return status() == ResultCellEditor::tooLongText; })) << status().utf8_string();
            EXPECT_FALSE(grid->IsCellEditControlShown());
        }
        // Enter ends an edit, or moves on when there is none.
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(pumpUntil([&] { return !grid->IsCellEditControlShown(); }));

        // Lengths, so that a failure prints in one line.
        EXPECT_EQ(cell.size(), grid->GetCellValue(0, 0).utf8_string().size()) << "the cell was cut";
        const std::string saved = savedAs("saved.txt");
        EXPECT_EQ(bom.size() + cell.size() + 2 + Expected::eol().size(), saved.size()) << "the saved cell was cut";
        EXPECT_TRUE(saved == bom + Expected::lines({cell + ",x"}));
        destroyFrame();
    }
}

// A comma or a line break in a cell would split it when the page is saved
// (the format has no quoting). A typed comma is not taken, a paste goes in
// without them, and an edit that holds one all the same (text pasted with
// the middle button, which bypasses the paste event, or dropped) is not
// made. The status bar says so each time. A CR the cell already held (as
// every last cell of a CR LF list read on macOS does) stays.
TEST_F(CellEditorTest, NoCommaOrLineBreakGetsIntoACell)
{
    const std::string titicaca = u8(L"\u0422\u0438\u0442\u0438\u043a\u0430\u043a\u0430");
    const struct {
        const char* name;
        std::string held; // the cell before the edit
        std::function<void(wxTextCtrl*)> input;
        std::string inField; // what the field holds once the input is in
        std::string cell;    // what the cell holds after Enter
        const wxString* told; // the status bar's text; null for the page's own
    } cases[] = {
        {"typed", "B", [this](wxTextCtrl*) { sim.Text("x,y"); }, "xy", "xy", &ResultCellEditor::leftOutText},
        {"pasted", "B",
         [this](wxTextCtrl*) {
             ASSERT_TRUE(wxTheClipboard->Open());
             wxTheClipboard->SetData(new wxTextDataObject("p,q\r\nr"));
             wxTheClipboard->Close();
             sim.Char('v', wxMOD_CONTROL);
         },
         "pqr", "pqr", &ResultCellEditor::leftOutText},
        {"pasted with the middle button", "B",
         [this](wxTextCtrl* field) {
             // Opening the editor selected its text, which made it the
             // primary selection; this takes that over.
             wxTheClipboard->UsePrimarySelection(true);
             ASSERT_TRUE(wxTheClipboard->Open());
             wxTheClipboard->SetData(new wxTextDataObject("m,n"));
             wxTheClipboard->Close();
             wxTheClipboard->UsePrimarySelection(false);
             field->SetInsertionPointEnd();
             sim.MouseClick(wxMOUSE_BTN_MIDDLE);
         },
         "Bm,n", "B", &ResultCellEditor::refusedText},
        {"typed into a cell that holds a CR", "a\rb",
         [this](wxTextCtrl* field) {
             field->SetInsertionPointEnd();
             sim.Text("x");
         },
         "a\rbx", "a\rbx", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxGrid* grid = showAll(titicaca + "," + c.held + ",8\n");
        const wxString pageStatus = status();
        wxTextCtrl* field = openEditor(grid, 0, 1);
        ASSERT_NE(nullptr, field);
        c.input(field);
        EXPECT_TRUE(pumpUntil([&] { return field->GetValue().utf8_string().back() == c.inField.back(); }))
            << field->GetValue().utf8_string();
        EXPECT_EQ(c.inField, field->GetValue().utf8_string());
        pressEnter(grid);

        EXPECT_EQ(c.cell, grid->GetCellValue(0, 1).utf8_string());
        EXPECT_EQ((c.told ? *c.told : pageStatus).utf8_string(), status().utf8_string());
        EXPECT_EQ(bom + Expected::lines({titicaca + "," + c.cell + ",8"}), savedAs("saved.txt"));
        destroyFrame();
    }
    // The toolkit keeps the primary selection it was given until it is
    // cleared.
    wxTheClipboard->UsePrimarySelection(true);
    wxTheClipboard->Clear();
    wxTheClipboard->UsePrimarySelection(false);
}

} // namespace
