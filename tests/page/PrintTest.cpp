// Printing a result table: the HTML document and its font, the print and
// page set-up dialogs, and the printout's pages.
#include "GuiTest.h"
#include "LogCapture.h"
#include "Print.h"
#include "PrintDialogs.h"
#include "StringTable.h"
#include "TableOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

const std::string opening = "<html>\n<body>\n<center>\n<table border=0 width=\"100%\">\n";
const std::string closing = "</table>\n</center>\n</body>\n</html>\n";

std::string cell(const std::string& face, const std::string& text)
{
    return "<td align=\"left\" valign=\"center\"><font face=\"" + face + "\">" + text + "</font></td>\n";
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::instance().clear(); }

    // Hands the printer the table to print, as the main window does.
    void load(const StringTable& table)
    {
        printer.setRows(static_cast<int>(table.rowCount()));
        printer.setColumns(static_cast<int>(table.columnCount()));
        printer.setArray(table.rows());
    }

    std::string documentFor(const StringTable& table)
    {
        load(table);
        return printer.buildDocument().utf8_string();
    }

    // As the main window makes its one printer: no name, no parent.
    PelvarPrint printer{wxEmptyString, nullptr};
};

// ---- The document ------------------------------------------------------------

TEST_F(PrintTest, OneRowIsTwelveLinesExactly)
{
    const StringTable table = tableOf({{"a", "b"}}, 2);
    const std::string expected = "<html>\n"
                                 "<body>\n"
                                 "<center>\n"
                                 "<table border=0 width=\"100%\">\n"
                                 "<tr>\n"
                                 "<td align=\"left\" valign=\"center\"><font face=\"Doulos SIL\">a</font></td>\n"
                                 "<td align=\"left\" valign=\"center\"><font face=\"Doulos SIL\">b</font></td>\n"
                                 "</tr>\n"
                                 "</table>\n"
                                 "</center>\n"
                                 "</body>\n"
                                 "</html>\n";
    EXPECT_EQ(expected, documentFor(table));
}

struct DocumentCase {
    const char* name;
    Cells cells;
    size_t columns;
    std::string body; // between the opening and the closing
};

class PrintDocument : public PrintTest, public ::testing::WithParamInterface<DocumentCase> {};

// Every row has a cell element for every column, empty cells included, and
// cell text goes in unescaped, so HTML in a cell is rendered as HTML.
TEST_P(PrintDocument, HasOneCellElementPerColumn)
{
    EXPECT_EQ(opening + GetParam().body + closing, documentFor(tableOf(GetParam().cells, GetParam().columns)));
}

const std::string doulos = "Doulos SIL";

INSTANTIATE_TEST_SUITE_P(
    Tables, PrintDocument,
    ::testing::Values(
        DocumentCase{"noRows", {}, 2, ""},
        DocumentCase{"emptyCell", {{"", "b"}}, 2, "<tr>\n" + cell(doulos, "") + cell(doulos, "b") + "</tr>\n"},
        DocumentCase{"oneColumn", {{"x"}, {"y"}}, 1,
                     "<tr>\n" + cell(doulos, "x") + "</tr>\n<tr>\n" + cell(doulos, "y") + "</tr>\n"},
        DocumentCase{"sixColumns", {{"1", "2", "3", "4", "5", "6"}}, 6,
                     "<tr>\n" + cell(doulos, "1") + cell(doulos, "2") + cell(doulos, "3") + cell(doulos, "4")
                         + cell(doulos, "5") + cell(doulos, "6") + "</tr>\n"},
        DocumentCase{"htmlInCell", {{"<b>bold</b> & more"}}, 1,
                     "<tr>\n" + cell(doulos, "<b>bold</b> & more") + "</tr>\n"},
        DocumentCase{"nonAscii", {{wxString(L"p\u00e4\u00e4")}}, 1,
                     "<tr>\n" + cell(doulos, "p\xC3\xA4\xC3\xA4") + "</tr>\n"}),
    [](const ::testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

TEST_F(PrintTest, AnotherFaceGoesOnEveryCell)
{
    printer.setFont("Charis SIL");
    const StringTable table = tableOf({{"a", "b"}, {"c", "d"}}, 2);
    EXPECT_EQ(opening + "<tr>\n" + cell("Charis SIL", "a") + cell("Charis SIL", "b") + "</tr>\n<tr>\n"
                  + cell("Charis SIL", "c") + cell("Charis SIL", "d") + "</tr>\n" + closing,
              documentFor(table));
}

// ---- Printing and page set-up ------------------------------------------------

TEST_F(PrintTest, PrintFileShowsThePrintDialog)
{
    const StringTable table = tableOf({{"a"}}, 1);
    load(table);
    wxTEST_DIALOG(printer.printFile(), ExpectPrintDialog());
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

// The print dialog opens set to print every page of a document of many
// pages, also after a print the user confirmed: the range it would
// otherwise show holds only the first page.
TEST_F(PrintTest, ThePrintDialogOpensOnEveryPage)
{
    Cells cells;
    for (int r = 0; r < 3938; ++r)
        cells.push_back({wxString::Format("row %d", r), "x"});
    const StringTable table = tableOf(cells, 2);
    load(table);
    const auto everyPage = [](const wxPrintDialogData& data) {
        EXPECT_TRUE(data.GetAllPages());
        EXPECT_EQ(1, data.GetFromPage());
        EXPECT_FALSE(data.GetSelection());
    };
    wxTEST_DIALOG(printer.printFile(), ExpectPrintDialog(everyPage, wxID_OK));
    wxTEST_DIALOG(printer.printFile(), ExpectPrintDialog(everyPage));
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

// The program's printout is the toolkit's own, set up as the toolkit sets it
// up: laid out on a page, a document of many rows takes the same pages, and
// once laid out both name every page as the range.
class PrintoutMaker : public PelvarPrint {
public:
    PrintoutMaker() : PelvarPrint(wxEmptyString, nullptr) {}
    std::unique_ptr<wxHtmlPrintout> programs() { return std::unique_ptr<wxHtmlPrintout>(CreatePrintout()); }
    std::unique_ptr<wxHtmlPrintout> toolkits()
    {
        return std::unique_ptr<wxHtmlPrintout>(wxHtmlEasyPrinting::CreatePrintout());
    }
};

struct PageRange {
    int min, max, from, to;
};

// Lays the document out on A4 at 72 dots an inch.
PageRange laidOut(wxHtmlPrintout& printout, const wxString& document)
{
    printout.SetHtmlText(document);
    const wxSize a4(595, 842);
    wxBitmap page(a4);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    printout.SetPPIScreen(72, 72);
    printout.SetPPIPrinter(72, 72);
    printout.SetPageSizePixels(a4.x, a4.y);
    printout.SetPageSizeMM(210, 297);
    printout.SetPaperRectPixels(wxRect(a4));
    printout.OnPreparePrinting();
    PageRange range{};
    printout.GetPageInfo(&range.min, &range.max, &range.from, &range.to);
    printout.SetDC(nullptr);
    return range;
}

TEST_F(PrintTest, ThePrintoutLaysOutAsTheToolkitsOwn)
{
    Cells cells;
    for (int r = 0; r < 500; ++r)
        cells.push_back({wxString::Format("row %d", r), wxString(L"кот")});
    const StringTable table = tableOf(cells, 2);
    load(table);
    const wxString document = printer.buildDocument();

    PrintoutMaker maker;
    const PageRange programs = laidOut(*maker.programs(), document);
    const PageRange toolkits = laidOut(*maker.toolkits(), document);
    EXPECT_GT(toolkits.max, 1);
    EXPECT_EQ(toolkits.max, programs.max);
    EXPECT_EQ(1, programs.from);
    EXPECT_EQ(programs.max, programs.to);
}

// Set-up always opens on A4: after Letter was chosen, and after a cancelled
// set-up, which leaves A4 for the following prints.
TEST_F(PrintTest, PageSetupOpensOnA4)
{
    wxTEST_DIALOG(printer.printSetup(), ExpectPageSetup(wxPAPER_A4, wxPAPER_LETTER));
    EXPECT_EQ(wxPAPER_LETTER, printer.GetPrintData()->GetPaperId());

    wxTEST_DIALOG(printer.printSetup(), ExpectPageSetup(wxPAPER_A4));
    EXPECT_EQ(wxPAPER_A4, printer.GetPrintData()->GetPaperId());

    wxTEST_DIALOG(printer.printSetup(), ExpectPageSetup(wxPAPER_A4, wxPAPER_A5));
    EXPECT_EQ(wxPAPER_A5, printer.GetPrintData()->GetPaperId());
}

} // namespace
