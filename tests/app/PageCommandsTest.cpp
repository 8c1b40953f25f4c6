// The commands on result pages: saving, printing, closing pages, choosing
// the target column, the result font and the preset expressions, on real
// result pages made by real searches.
#include "ControlIds.h"
#include "GuiTest.h"
#include "Keyb.h"
#include "LogCapture.h"
#include "MainWindowTestUtil.h"
#include "MemoryLimit.h"
#include "MyTextCtrl.h"
#include "PrintDialogs.h"
#include "Search.h"
#include "SearchRoadFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/fontdata.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::string bom = "\xEF\xBB\xBF";
using Expected::lines;

class PageCommandsTest : public SearchRoadFixture {
protected:
    // The rows of a grid, each row's cells joined by "|".
    static std::vector<std::string> rowsOf(wxGrid* grid)
    {
        std::vector<std::string> rows;
        for (const std::vector<std::string>& row : cells(grid)) {
            std::string joined;
            for (size_t c = 0; c < row.size(); ++c)
                joined += (c ? "|" : "") + row[c];
            rows.push_back(joined);
        }
        return rows;
    }

    // Starts the window with these word lists after the old-search entry,
    // so that list entry i + 1 is the list given as lists[i].
    void startWith(const std::vector<wxString>& lists)
    {
        listFiles(lists);
        start();
    }

    // Searches the ticked lists with GO; the new page is the selected one.
    void search(const wxString& pattern)
    {
        const size_t before = notebook()->GetPageCount();
        form(pattern, false, false, false);
        press(ID_BUTTON_SEARCH);
        ASSERT_EQ(before + 1, notebook()->GetPageCount()) << "no page for " << pattern;
    }

    void command(int menuId)
    {
        wxCommandEvent ev(wxEVT_MENU, menuId);
        ev.SetEventObject(frame);
        frame->ProcessWindowEvent(ev);
    }

    wxGrid* gridOf(size_t page)
    {
        for (wxWindow* child : notebook()->GetPage(page)->GetChildren())
            if (auto* grid = dynamic_cast<wxGrid*>(child))
                return grid;
        ADD_FAILURE() << "page " << page << " has no grid";
        return nullptr;
    }

    wxString target() { return find<wxTextCtrl>(ID_TARGET_COLUMN)->GetValue(); }

    // A real click at a point of win, with the frame raised over any other
    // window of the display.
    void clickOn(wxWindow* win, const wxPoint& at)
    {
        frame->Raise();
        ASSERT_TRUE(clickAt(win, at)) << "the click did not reach the window";
    }

    // Saves the selected page through the dialog to path; inspect, when
    // given, sees the dialog first.
    void saveAs(const wxString& path, std::function<void(wxFileDialog*)> inspect = {})
    {
        wxTEST_DIALOG(command(ID_MENU_SAVE_AS), ExpectFileDialog(path, wxID_OK, std::move(inspect)));
    }

    // The name the save dialog proposes for this counter today.
    static wxString defaultName(int counter)
    {
        return wxString::Format("Result-%d-", counter) + wxDateTime::Now().Format("%d%m%y") + ".txt";
    }
};

// ---- No result page ----------------------------------------------------------

TEST_F(PageCommandsTest, WithoutAPageSaveAndPrintOnlyTellSoButPageSetupOpens)
{
    start();
    wxTEST_DIALOG(command(ID_MENU_SAVE_AS), ExpectMessageBox(frame->getUIItem(UI_MSG_NOTHING_TO_SAVE)));
    wxTEST_DIALOG(command(ID_MENU_PRINT), ExpectMessageBox(frame->getUIItem(UI_MSG_NOTHING_TO_PRINT)));
    wxTEST_DIALOG(command(ID_MENU_PAGE_SETUP), ExpectPageSetup(wxPAPER_A4));
    EXPECT_EQ(lines({"1"}), dataBytes("settings_filenum")) << "no save took place";
}

// ---- Saving ------------------------------------------------------------------

// The proposed name carries the counter; every confirmed save moves it on,
// also under a name of the user's own, and a cancel leaves it.
TEST_F(PageCommandsTest, TheProposedNameCarriesTheCounterOfConfirmedSaves)
{
    seed("settings_filenum", "41\n");
    startWith({wordList("words.txt", "kala,fish\n")});
    tick({1});
    search("kala");

    wxString proposed;
    const auto noteName = [&](wxFileDialog* dlg) { proposed = dlg->GetFilename(); };
    saveAs(dir.file("mine.txt"), [&](wxFileDialog* dlg) {
        noteName(dlg);
        EXPECT_EQ(frame->getUIItem(UI_SAVE_TITLE), dlg->GetMessage());
        EXPECT_EQ("Text files (*.txt)|*.txt|HTML files (*.html)|*.html|All files(*.*)|*.*", dlg->GetWildcard());
        EXPECT_TRUE(dlg->HasFlag(wxFD_SAVE) && dlg->HasFlag(wxFD_OVERWRITE_PROMPT));
        EXPECT_EQ("", dlg->GetDirectory());
    });
    EXPECT_EQ(defaultName(41), proposed);
    EXPECT_EQ(bom + lines({"kala,fish"}), readBytes(dir.file("mine.txt")));
    EXPECT_EQ(lines({"42"}), dataBytes("settings_filenum"));

    wxTEST_DIALOG(command(ID_MENU_SAVE_AS), ExpectFileDialog::Cancel(noteName));
    EXPECT_EQ(defaultName(42), proposed);
    EXPECT_EQ(lines({"42"}), dataBytes("settings_filenum"));

    saveAs(dir.file(defaultName(42)), noteName);
    EXPECT_EQ(defaultName(42), proposed);
    EXPECT_EQ(lines({"43"}), dataBytes("settings_filenum"));
}

// The file has the one result format whatever type the dialog was set to,
// and holds the grid's cells as they stand, edits included.
TEST_F(PageCommandsTest, TheSavedFileHasTheResultFormatWhateverTheFilter)
{
    startWith({wordList("words.txt", u8(L"kala,,fish\nkuha,\u20ac,zander\nsilakka,herring,x\n"))});
    tick({1});
    search("^k");
    gridOf(0)->SetCellValue(1, 2, wxString(L"kuha\u00e4"));

    const std::string expected = bom + lines({"kala,,fish", u8(L"kuha,\u20ac,kuha\u00e4")});
    const struct {
        int filter;
        const char* name;
    } cases[] = {{0, "out.txt"}, {1, "out.html"}, {2, "out"}};
    for (const auto& c : cases) {
        saveAs(dir.file(c.name), [&](wxFileDialog* dlg) { dlg->SetFilterIndex(c.filter); });
        EXPECT_EQ(expected, readBytes(dir.file(c.name))) << c.name;
    }
}

// A page without results saves as the byte-order mark alone and prints an
// empty table.
TEST_F(PageCommandsTest, APageWithoutResultsSavesAndPrintsAnEmptyTable)
{
    startWith({wordList("words.txt", "kala,fish\n")});
    tick({1});
    search("nothing here");
    ASSERT_EQ(0, gridOf(0)->GetNumberRows());

    saveAs(dir.file("empty.txt"));
    EXPECT_EQ(bom, readBytes(dir.file("empty.txt")));

    wxTEST_DIALOG(command(ID_MENU_PRINT), ExpectPrintDialog());
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

// A message box that the toolkit's log window shows for an error: its text
// names the file.
class ExpectLogError : public wxExpectModalBase<wxMessageDialog, ExpectLogError> {
public:
    explicit ExpectLogError(const wxString& path) : path_(path) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        EXPECT_NE(wxString::npos, dlg->GetMessage().find(path_)) << dlg->GetMessage().utf8_string();
        EXPECT_TRUE(dlg->GetMessageDialogStyle() & wxICON_ERROR);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the error report for " + path_; }

private:
    wxString path_;
};

// The user sees the report while the command runs, not at some later idle
// time; the counter still moves on, as after every confirmed save.
TEST_F(PageCommandsTest, AFailedSaveIsReportedAtOnce)
{
    startWith({wordList("words.txt", "kala,fish\n")});
    tick({1});
    search("kala");
    const wxString folder = dir.file("taken.txt");
    ASSERT_TRUE(wxFileName::Mkdir(folder));

    wxLogGui gui;
    wxLog* previous = wxLog::SetActiveTarget(&gui);
    wxTEST_DIALOG(command(ID_MENU_SAVE_AS), ExpectFileDialog(folder), ExpectLogError(folder));
    wxLog::SetActiveTarget(previous);

    EXPECT_TRUE(wxFileName::DirExists(folder));
    EXPECT_EQ(lines({"2"}), dataBytes("settings_filenum"));
}

// ---- Printing ----------------------------------------------------------------

// The copy handed to the printer and the saver is the selected page's grid
// as it stands.
TEST_F(PageCommandsTest, TheCopyIsTheSelectedPagesGrid)
{
    startWith({wordList("words.txt", "kala,fish\nkuha,zander\nsilakka,herring\n")});
    tick({1});
    search("^k");
    search("^s");
    gridOf(0)->SetCellValue(0, 1, "edited");

    const struct {
        int page;
        std::vector<std::string> rows;
    } cases[] = {{0, {"kala|edited", "kuha|zander"}}, {1, {"silakka|herring"}}};
    for (const auto& c : cases) {
        wxString** copy = frame->getSaveArray(c.page);
        ASSERT_NE(nullptr, copy);
        std::vector<std::string> rows;
        for (size_t r = 0; r < c.rows.size(); ++r)
            rows.push_back((copy[r][0] + "|" + copy[r][1]).utf8_string());
        EXPECT_EQ(c.rows, rows) << "page " << c.page;
    }

    notebook()->SetSelection(0);
    wxTEST_DIALOG(command(ID_MENU_PRINT), ExpectPrintDialog());
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

// Under overcommit a copy larger than the memory free is allocated all the
// same, and filling it makes the system swap or end the program. A row the
// user edited is copied whole, its text with it: under a limit smaller than
// that text, the copy for saving or printing is refused with its error
// before memory of its size is touched, and nothing is printed; the copy of
// an unedited page, which only points at the page's rows, is still made.
TEST_F(PageCommandsTest, ACopyLargerThanTheMemoryFreeIsRefusedBeforeItIsMade)
{
    const std::string cell(1000, 'x');
    std::string text;
    for (int r = 0; r < 2000; ++r) {
        text += std::to_string(r);
        for (int c = 1; c < 10; ++c)
            text += "," + cell;
        text += "\n";
    }
    startWith({wordList("long.txt", text)});
    tick({1});
    search(".");
    search(".");
    for (int r = 0; r < 2000; ++r)
        gridOf(0)->SetCellValue(r, 0, "edited");
    notebook()->SetSelection(0);

    // The edited rows hold 72 MB of text.
    const uint64_t margin = 32 * MemoryLimit::mib;
    MemoryLimit::Margin limit(margin);
    ASSERT_TRUE(limit.ok());
    const MemoryLimit::Touched measure;
    LogCapture::instance().clear();
    EXPECT_EQ(nullptr, frame->getSaveArray(0));
    command(ID_MENU_PRINT);
    EXPECT_LT(measure.peakGrowth(), margin / 4);
    const auto& entries = LogCapture::instance().entries();
    ASSERT_EQ(2u, entries.size()) << LogCapture::instance().dump();
    for (const LogCapture::Entry& entry : entries)
        EXPECT_EQ("Not enough memory to copy the 2000 rows of the result page.", entry.text);

    wxString** unedited = frame->getSaveArray(1);
    ASSERT_NE(nullptr, unedited);
    EXPECT_EQ("1999", unedited[1999][0]);
}

// ---- Closing pages -----------------------------------------------------------

class ClosePageTest : public PageCommandsTest {
protected:
    // Three pages, the rows of one fish each; notes each page's title and
    // status text as its search left them.
    void SetUp() override
    {
        startWith({wordList("fish.txt", "hauki,pike\nkuha,zander\nsilakka,herring\n")});
        tick({1});
        for (const char* pattern : {"^h", "^k", "^s"}) {
            search(pattern);
            titles.push_back(notebook()->GetPageText(notebook()->GetSelection()));
            statuses.push_back(status());
        }
    }

    // Closes the selected page with a real click on its close button.
    void clickClose()
    {
        const size_t before = notebook()->GetPageCount();
        wxWindow* page = notebook()->GetPage(notebook()->GetSelection());
        auto* button = dynamic_cast<wxBitmapButton*>(page->FindWindow(ID_BUTTON_CLOSE_PAGE));
        ASSERT_NE(nullptr, button);
        clickOn(button, wxPoint(8, 8));
        ASSERT_TRUE(pumpUntil([&] { return notebook()->GetPageCount() == before - 1; })) << "the page stayed";
    }

    // Every page still has its own title, rows and status text, and the
    // page tables describe the pages in notebook order, with the freed
    // entries empty.
    void expectPages(const std::vector<int>& original)
    {
        const std::vector<std::string> rows[] = {{"hauki|pike"}, {"kuha|zander"}, {"silakka|herring"}};
        const int count = static_cast<int>(original.size());
        ASSERT_EQ(original.size(), notebook()->GetPageCount());
        ASSERT_EQ(count, access().searchIndex());
        for (int p = 0; p < count; ++p) {
            EXPECT_EQ(titles[original[p]], notebook()->GetPageText(p));
            EXPECT_EQ(rows[original[p]], rowsOf(gridOf(p)));
            EXPECT_EQ(notebook()->GetPage(p), static_cast<wxWindow*>(access().page(p))) << "page " << p;
            EXPECT_EQ(gridOf(p), access().grid(p)) << "page " << p;
            EXPECT_EQ(statuses[original[p]], access().statusText(p)) << "page " << p;
        }
        for (int p = count; p < 3; ++p) {
            EXPECT_EQ(nullptr, static_cast<wxWindow*>(access().page(p)));
            EXPECT_EQ(nullptr, access().grid(p));
            EXPECT_EQ("", access().statusText(p));
        }
        const int shown = notebook()->GetSelection();
        EXPECT_EQ(statuses[original[shown]], status()) << "the selected page's text is shown";
        for (size_t p = 0; p < original.size(); ++p) {
            notebook()->SetSelection(p);
            EXPECT_EQ(statuses[original[p]], status()) << "page " << p;
        }
    }

    std::vector<wxString> titles;
    std::vector<wxString> statuses;
};

// The page tables move with the notebook: the later page's grid is the one
// saved, and a new page takes the next place.
TEST_F(ClosePageTest, ClosingTheMiddlePageKeepsTheOthersInStep)
{
    notebook()->SetSelection(1);
    ASSERT_EQ(statuses[1], status());
    clickClose();
    expectPages({0, 2});

    notebook()->SetSelection(1);
    saveAs(dir.file("after-close.txt"));
    EXPECT_EQ(bom + lines({"silakka,herring"}), readBytes(dir.file("after-close.txt")));

    search("^ku");
    ASSERT_EQ(3u, notebook()->GetPageCount());
    saveAs(dir.file("new-page.txt"));
    EXPECT_EQ(bom + lines({"kuha,zander"}), readBytes(dir.file("new-page.txt")));
}

TEST_F(ClosePageTest, ClosingTheLastPageShowsTheOneSelectedNext)
{
    ASSERT_EQ(2, notebook()->GetSelection());
    clickClose();
    expectPages({0, 1});
}

TEST_F(ClosePageTest, ClosingEveryPageLeavesTheLastTextAndNoPages)
{
    for (int left = 3; left > 1; --left)
        clickClose();
    notebook()->SetSelection(0);
    const wxString last = status();
    clickClose();
    EXPECT_EQ(0u, notebook()->GetPageCount());
    EXPECT_EQ(0, access().searchIndex());
    EXPECT_EQ(last, status());
    wxTEST_DIALOG(command(ID_MENU_SAVE_AS), ExpectMessageBox(frame->getUIItem(UI_MSG_NOTHING_TO_SAVE)));
}

// ---- Target column -----------------------------------------------------------

// Two rows of twelve columns in which cell j of row r is "c<j>r<r>", so
// that a search finds a cell only in its own column.
std::string twelveColumns()
{
    std::string rows;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 12; ++c)
            rows += (c ? "," : "") + ("c" + std::to_string(c)) + "r" + std::to_string(r);
        rows += "\n";
    }
    return rows;
}

class TargetColumnTest : public PageCommandsTest {
protected:
    void SetUp() override
    {
        startWith({wordList("twelve.txt", twelveColumns())});
        tick({1});
    }

    // The column the next search tests: the one whose cell of row 0 it
    // finds.
    int searchedColumn()
    {
        for (int c = 0; c < 12; ++c) {
            search("^c" + std::to_string(c) + "r0$");
            if (gridOf(notebook()->GetSelection())->GetNumberRows() == 1)
                return c;
        }
        return -1;
    }

    void clickLabel(wxGrid* grid, int col)
    {
        wxGridEvent ev(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, -1, col);
        grid->ProcessWindowEvent(ev);
    }
};

TEST_F(TargetColumnTest, TheArrowsStopAtAAndJ)
{
    std::string shown;
    for (int i = 0; i < 11; ++i) {
        press(ID_COLUMN_RIGHT);
        shown += target().utf8_string();
    }
    EXPECT_EQ("BCDEFGHIJJJ", shown);
    EXPECT_EQ(9, searchedColumn());

    shown.clear();
    for (int i = 0; i < 11; ++i) {
        press(ID_COLUMN_LEFT);
        shown += target().utf8_string();
    }
    EXPECT_EQ("IHGFEDCBAAA", shown);
    EXPECT_EQ(0, searchedColumn());
}

// A label beyond J shows "+"; ">" then does nothing, "<" moves one column
// left. A row label changes nothing.
TEST_F(TargetColumnTest, AColumnLabelChoosesAnyColumn)
{
    search("^c0r0$");
    wxGrid* grid = gridOf(0);
    ASSERT_EQ(12, grid->GetNumberCols());

    clickLabel(grid, 11);
    EXPECT_EQ("+", target());
    press(ID_COLUMN_RIGHT);
    EXPECT_EQ("+", target());
    EXPECT_EQ(11, searchedColumn());

    press(ID_COLUMN_LEFT);
    EXPECT_EQ("+", target());
    EXPECT_EQ(10, searchedColumn());

    clickLabel(grid, 3);
    EXPECT_EQ("D", target());
    clickLabel(grid, -1);
    EXPECT_EQ("D", target());
    EXPECT_EQ(3, searchedColumn());
}

// Real clicks on the labels: the column becomes the target, and the grid
// selects nothing, for column labels, row labels and the corner alike.
TEST_F(TargetColumnTest, LabelClicksNeverSelectInTheGrid)
{
    search("^c");
    wxGrid* grid = gridOf(0);
    ASSERT_EQ(2, grid->GetNumberRows());
    clickOn(grid->GetGridColLabelWindow(), wxPoint(grid->CellToRect(0, 1).x + 10, grid->GetColLabelSize() / 2));
    EXPECT_EQ("B", target());
    clickOn(grid->GetGridRowLabelWindow(), wxPoint(grid->GetRowLabelSize() / 2, grid->GetRowHeight(0) / 2));
    clickOn(grid->GetGridCornerLabelWindow(), wxPoint(5, 5));
    EXPECT_EQ("B", target());
    EXPECT_FALSE(grid->IsSelection());
    EXPECT_TRUE(grid->GetSelectedCols().empty());
    EXPECT_TRUE(grid->GetSelectedRows().empty());
    EXPECT_EQ(1, searchedColumn());
}

// ---- Result font -------------------------------------------------------------

// Answers the font dialog with a font, after checking that it opened on the
// result font.
class AnswerFontDialog : public wxExpectModalBase<wxFontDialog, AnswerFontDialog> {
public:
    AnswerFontDialog(const wxFont& initial, const wxFont& chosen, int answer = wxID_OK)
        : initial_(initial), chosen_(chosen), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxFontDialog* dlg) const override
    {
        EXPECT_EQ(initial_.GetFaceName(), dlg->GetFontData().GetInitialFont().GetFaceName());
        EXPECT_EQ(initial_.GetPointSize(), dlg->GetFontData().GetInitialFont().GetPointSize());
        if (answer_ == wxID_OK)
            dlg->GetFontData().SetChosenFont(chosen_);
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "font dialog"; }

private:
    wxFont initial_;
    wxFont chosen_;
    int answer_;
};

const wxFont chosenFont()
{
    return wxFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false, "DejaVu Serif");
}

void expectChosenFont(const wxFont& font, const std::string& where)
{
    EXPECT_EQ("DejaVu Serif", font.GetFaceName()) << where;
    EXPECT_EQ(14, font.GetPointSize()) << where;
    EXPECT_EQ(wxFONTSTYLE_ITALIC, font.GetStyle()) << where;
    EXPECT_EQ(wxFONTWEIGHT_BOLD, font.GetWeight()) << where;
}

// The result font object keeps its address and takes the chosen font; every
// grid and every key of the keyboard get it, and the font file stores it.
TEST_F(PageCommandsTest, AChosenFontReachesEveryGridAndKeyAndIsStored)
{
    startWith({wordList("words.txt", "kala,fish\nkuha,zander\n")});
    tick({1});
    search("kala");
    search("kuha");
    command(ID_MENU_KEYBOARD);
    ASSERT_NE(nullptr, keyboard);
    keyboard->Show(false);
    const wxFont* resultFont = frame->cellFont.get();

    wxTEST_DIALOG(command(ID_MENU_FONT), AnswerFontDialog(*resultFont, chosenFont()));
    EXPECT_EQ(resultFont, frame->cellFont.get());
    expectChosenFont(*frame->cellFont, "result font");
    for (size_t p = 0; p < notebook()->GetPageCount(); ++p)
        expectChosenFont(gridOf(p)->GetDefaultCellFont(), "grid " + std::to_string(p));
    for (int r = 0; r < PelvarKeyb::rows; ++r)
        for (int c = 0; c < PelvarKeyb::columns; ++c)
            expectChosenFont(keyboard->keybButton[r][c]->GetFont(), "key " + std::to_string(r * 11 + c));
    EXPECT_EQ(lines({"DejaVu Serif", "14", "93", "92", "0"}), dataBytes("settings_font"));

    // The next page takes it too, and the next dialog opens on it.
    search("fish");
    expectChosenFont(gridOf(2)->GetDefaultCellFont(), "new grid");
    wxTEST_DIALOG(command(ID_MENU_FONT), AnswerFontDialog(chosenFont(), chosenFont(), wxID_CANCEL));
}

TEST_F(PageCommandsTest, ACancelledFontDialogChangesNothing)
{
    start();
    const wxFont before = *frame->cellFont;
    wxTEST_DIALOG(command(ID_MENU_FONT), AnswerFontDialog(before, chosenFont(), wxID_CANCEL));
    EXPECT_EQ(before.GetFaceName(), frame->cellFont->GetFaceName());
    EXPECT_EQ(before.GetPointSize(), frame->cellFont->GetPointSize());
    EXPECT_FALSE(fileExists(dataPath("settings_font")));
}

// ---- What reaches the printer -----------------------------------------------

// A printer that notes the document handed to it, then prints it as the
// program's own does: the print dialog opens.
class NotingPrinter : public PelvarPrint {
public:
    explicit NotingPrinter(std::vector<wxString>* documents) : PelvarPrint("", nullptr), documents_(documents) {}

protected:
    void sendToPrinter(const wxString& document) override
    {
        documents_->push_back(document);
        PelvarPrint::sendToPrinter(document);
    }

private:
    std::vector<wxString>* documents_;
};

// What reaches the printer from File > Print: the selected page's cells as
// they stand, set in the result font's face.
TEST_F(PageCommandsTest, PrintHandsTheSelectedPageInTheResultFontToThePrinter)
{
    startWith({wordList("words.txt", "kala,fish\nkuha,zander\nsilakka,herring\n")});
    tick({1});
    search("^k");
    search("^s");
    std::vector<wxString> documents;
    access().replacePrinter(std::make_unique<NotingPrinter>(&documents));
    wxTEST_DIALOG(command(ID_MENU_FONT), AnswerFontDialog(*frame->cellFont, chosenFont()));
    gridOf(0)->SetCellValue(1, 1, "edited");

    notebook()->SetSelection(0);
    wxTEST_DIALOG(command(ID_MENU_PRINT), ExpectPrintDialog());
    notebook()->SetSelection(1);
    wxTEST_DIALOG(command(ID_MENU_PRINT), ExpectPrintDialog());

    ASSERT_EQ(2u, documents.size());
    const wxString cell = "<td align=\"left\" valign=\"center\"><font face=\"DejaVu Serif\">";
    auto row = [&](const char* a, const char* b) {
        return "<tr>\n" + cell + a + "</font></td>\n" + cell + b + "</font></td>\n</tr>\n";
    };
    const wxString opening = "<html>\n<body>\n<center>\n<table border=0 width=\"100%\">\n";
    const wxString closing = "</table>\n</center>\n</body>\n</html>\n";
    EXPECT_EQ(opening + row("kala", "fish") + row("kuha", "edited") + closing, documents[0]);
    EXPECT_EQ(opening + row("silakka", "herring") + closing, documents[1]);
}

// ---- Preset expressions ------------------------------------------------------

// The preset goes in at the field's own insertion point, over its
// selection; the remembered caret plays no part.
TEST_F(PageCommandsTest, ADoubleClickedPresetReplacesTheSelection)
{
    seed("settings_regex", u8(L"^ab\n[a\u00e4]n$\n"));
    start();
    auto* field = find<MyTextCtrl>(ID_TEXT_SEARCH);
    auto* presets = find<wxListBox>(ID_REGEX_LIST);
    ASSERT_EQ(2u, presets->GetCount());
    field->ChangeValue("xyz");
    field->SetSelection(1, 2);
    field->insertPosition = 0;
    doubleClickPreset(presets, field, 1);
    EXPECT_EQ(u8(L"x[a\u00e4]n$z"), field->GetValue().utf8_string());
}

} // namespace
