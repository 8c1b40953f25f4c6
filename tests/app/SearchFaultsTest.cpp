// Searches that meet files they cannot read: every fault is named once per
// search, and shown when the search ends.
#include "SearchRoadFixture.h"

#include "FileFaults.h"
#include "LogCapture.h"
#include "ResultCellRenderer.h"
#include "Search.h"
#include "SearchLog.h"

#include <sys/stat.h>

namespace {

using SearchFaultsTest = SearchRoadFixture;

// A file that is not UTF-8, ticked twice: one page of its own in search
// mode, two pages with "Show all", and one message each time.
TEST_F(SearchFaultsTest, FileThatIsNotUtf8IsNamedOncePerSearch)
{
    const wxString koi8 = dir.file("koi8.txt");
    ASSERT_TRUE(writeBytes(koi8, "\xEF\xBB\xBF\xCB\xCF\xD4,cat\n"));
    const wxString good = wordList("good.txt", "kot,cat\n");
    listFiles({koi8, good, koi8});
    start();
    tick({1, 2, 3});

    for (const int event : {ID_BUTTON_SEARCH, ID_BUTTON_SHOW_ALL}) {
        SCOPED_TRACE(event);
        LogCapture::instance().clear();
        form("k", true, false, false);
        press(event);
        EXPECT_EQ(1u, loggedErrors(koi8)) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({koi8, "not UTF-8"})) << LogCapture::instance().dump();
    }
    ASSERT_EQ(4u, notebook()->GetPageCount());
    EXPECT_EQ((Rows{{"kot", "cat"}}), pageCells(0));
    EXPECT_EQ(0, access().grid(1)->GetNumberRows());
    EXPECT_EQ(0, access().grid(3)->GetNumberRows());
}

// A named pipe in the list is refused at once instead of blocking the
// window; the search goes on with the other files.
TEST_F(SearchFaultsTest, NamedPipeIsRefusedAtOnce)
{
    const wxString pipe = dir.file("pipe.txt");
    ASSERT_EQ(0, mkfifo(pipe.fn_str(), 0600));
    listFiles({pipe, wordList("good.txt", "ab\n")});
    start();
    tick({1, 2});
    form("a", false, false, false);
    LogCapture::instance().clear();
    press(ID_BUTTON_SEARCH);

    ASSERT_EQ(1u, notebook()->GetPageCount());
    EXPECT_EQ((Rows{{"ab"}}), pageCells(0));
    EXPECT_EQ(1u, loggedErrors(pipe)) << LogCapture::instance().dump();
    EXPECT_TRUE(LogCapture::instance().hasError({pipe, "named pipe"})) << LogCapture::instance().dump();
}

// A collation file that is not UTF-8 text is refused by the check before
// any page is made, on every platform, the one that recognises a UTF-16
// mark included: what passes the check is what would order the page. The
// file is named once, when the search ends.
TEST_F(SearchFaultsTest, CollationFileThatIsNotUtf8IsRefusedAtTheCheckAndNamed)
{
    const std::pair<const char*, std::string> collations[] = {
        {"UTF-16 with its mark", std::string("\xFF\xFE" "A\0a\0B\0b\0\n\0", 12)},
        {"a cut sequence", "\xEF\xBB\xBF" "AaBb\n\xC3\n"},
        {"a surrogate", "\xEF\xBB\xBF" "Aa\xED\xA0\x80\xED\xA0\x81\n"},
    };
    listFiles({wordList("words.txt", "ab\n")});
    start();
    tick({1});
    form("a", false, false, false);
    Search::setCollation(true);
    const wxString collation = dir.file("collation.txt");
    frame->setCollPath(collation);
    for (const auto& c : collations) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(writeBytes(collation, c.second));
        LogCapture::instance().clear();
        wxTEST_DIALOG(press(ID_BUTTON_SEARCH), ExpectMessageBox(frame->getUIItem(UI_MSG_COLLATION_PAIRS)));
        EXPECT_EQ(0u, notebook()->GetPageCount());
        EXPECT_EQ(1u, loggedErrors()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({collation, "as a collation file", "not UTF-8 text"}))
            << LogCapture::instance().dump();
    }
}

// A cell of megabytes is drawn from its start only; its value, and so the
// old search written from the grid, stay whole.
TEST_F(SearchFaultsTest, HugeCellIsDrawnByItsStartAndKeptWhole)
{
    const std::string huge = "a" + std::string(2000000, 'b');
    listFiles({wordList("huge.txt", huge + ",x\n")});
    start();
    tick({1});
    form("a", true, false, false);
    press(ID_BUTTON_SEARCH);
    wxGrid* grid = access().grid(0);
    ASSERT_EQ(1, grid->GetNumberRows());

    const wxGridCellRendererPtr renderer(grid->GetCellRenderer(0, 0));
    EXPECT_NE(nullptr, dynamic_cast<ResultCellRenderer*>(renderer.get()));
    EXPECT_EQ(huge.size(), grid->GetCellValue(0, 0).length());
    EXPECT_EQ(ResultCellRenderer::shownLength, ResultCellRenderer::shownText(*grid, 0, 0).length());
    EXPECT_EQ("x", ResultCellRenderer::shownText(*grid, 0, 1));
    grid->GetGridWindow()->Refresh();
    grid->GetGridWindow()->Update();

    tick({0});
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ("." + huge + ",x" + Expected::eol(), dataBytes("settings_oldsearch"));
}

// What the toolkit logs with the system's reason during a search reaches
// the user when the search ends, with that reason once.
TEST(SearchLogTest, SystemReasonIsGivenOnce)
{
    LogCapture::instance().clear();
    {
        const SearchLog log;
        wxLogSysError(2, "can't open file '%s'", "gone.txt");
        EXPECT_TRUE(LogCapture::instance().entries().empty()) << "held back until the search ends";
    }
    ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
    const wxString text = LogCapture::instance().entries()[0].text;
    EXPECT_TRUE(text.StartsWith("can't open file 'gone.txt'")) << text;
    EXPECT_EQ(1, text.Freq('(')) << text;
}

} // namespace
