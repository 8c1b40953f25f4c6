// A result page's search: the target column, the patterns, hard rows, the
// match lists, the files it reads or refuses, "Show all", ordering by the
// collation and closing pages.
#include "GrepLines.h"
#include "MemoryLimit.h"
#include "PageFixture.h"
#include "PlatformColumns.h"

#include <memory>
#include <random>
#include <thread>

namespace {

using SearchPageTest = PageFixture;

// ---- Columns and widths ------------------------------------------------------

struct ColumnCase {
    int column;
    Rows expected;
};

class SearchColumns : public PageFixture, public ::testing::WithParamInterface<ColumnCase> {};

// A 3-column and a 2-column list searched for "x" on one column: the first
// file's rows come before the second's, each in row order, and the narrower
// file's rows are padded to the page's width.
TEST_P(SearchColumns, MatchesFileByFileOnTheTargetColumn)
{
    const wxString wide = wordList("wide.txt", "a1,x1,x2\nb1,y,x3\nc1,x,z\n");
    const wxString narrow = wordList("narrow.txt", "d,x\ne,q\n");
    Search* page = search({wide, narrow}, "x", GetParam().column);

    EXPECT_EQ(3u, page->getNumberOfColumns());
    EXPECT_EQ(GetParam().expected, resultsOf(*page));
    EXPECT_EQ(static_cast<int>(GetParam().expected.size()), page->getNumberOfResults());
    // Cells outside the result table read as empty instead of past it.
    EXPECT_EQ("", page->getMatchRow(page->getNumberOfResults(), 0));
    EXPECT_EQ("", page->getMatchRow(0, 3));
    EXPECT_EQ("", page->getMatchRow(-1, -1));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, SearchColumns,
    ::testing::Values(ColumnCase{0, {}},
                      ColumnCase{1, {{"a1", "x1", "x2"}, {"c1", "x", "z"}, {"d", "x", ""}}},
                      ColumnCase{2, {{"a1", "x1", "x2"}, {"b1", "y", "x3"}}},
                      ColumnCase{3, {}},
                      ColumnCase{-1, {}}));

// ---- Patterns ----------------------------------------------------------------

struct PatternCase {
    const wchar_t* pattern;
    std::vector<std::string> expected;
};

class SearchPatterns : public PageFixture, public ::testing::WithParamInterface<PatternCase> {};

// A hit anywhere in the cell matches; ^ and $ stand for the cell's ends;
// case counts; non-ASCII letters and character classes work.
TEST_P(SearchPatterns, MatchTheWholeCellCaseSensitively)
{
    const wxString path = wordList("words.txt", u8(L"ab,1\nxaby,2\ncab,3\nA,4\nAb,5\naB,6\np\u00e4\u00e4,7\nty\u00f6,8\n"));
    Search* page = search({path}, GetParam().pattern, 0);

    std::vector<std::string> matched;
    for (int r = 0; r < page->getNumberOfResults(); ++r)
        matched.push_back(page->getMatchRow(r, 0).utf8_string());
    EXPECT_EQ(GetParam().expected, matched) << "pattern " << wxString(GetParam().pattern).utf8_string();
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, SearchPatterns,
    ::testing::Values(PatternCase{L"ab", {"ab", "xaby", "cab"}},
                      PatternCase{L"^ab$", {"ab"}},
                      PatternCase{L"^ab", {"ab"}},
                      PatternCase{L"ab$", {"ab", "cab"}},
                      PatternCase{L"a", {"ab", "xaby", "cab", "aB"}},
                      PatternCase{L"^[A-Z]", {"A", "Ab"}},
                      PatternCase{L"\u00e4$", {u8(L"p\u00e4\u00e4")}},
                      PatternCase{L"[\u00e4\u00f6]", {u8(L"p\u00e4\u00e4"), u8(L"ty\u00f6")}},
                      PatternCase{L"^.{3}$", {"cab", u8(L"p\u00e4\u00e4"), u8(L"ty\u00f6")}},
                      // Classes classify by Unicode.
                      PatternCase{L"^[[:lower:]]+$", {"ab", "xaby", "cab", u8(L"p\u00e4\u00e4"), u8(L"ty\u00f6")}},
                      PatternCase{L"^\\w+\u00e4$", {u8(L"p\u00e4\u00e4")}}));

TEST_F(SearchPageTest, PatternThatDoesNotCompileMatchesNothingAndIsLogged)
{
    const wxString path = wordList("words.txt", "(,1\nab,2\n");
    Search* page = search({path}, "(", 0);

    EXPECT_EQ(0, page->getNumberOfResults());
    EXPECT_EQ(2u, page->getNumberOfColumns());
    EXPECT_TRUE(LogCapture::instance().hasError({"("})) << LogCapture::instance().dump();
}

// ---- Hard patterns -----------------------------------------------------------

// Rows on which the engine gives up are retried up to its full limits; what
// they decide counts, and the first row still given up on is named once,
// with how many were.
TEST_F(SearchPageTest, HardPatternKeepsWhatItDecidesAndNamesTheRowItGaveUpOn)
{
    const std::string as16(16, 'a'), as30(30, 'a');
    const wxString path =
        wordList("hard.txt", "ab,1\n" + as16 + "!b,2\n" + as30 + "!b,3\nb,4\n" + as30 + "!b,5\nab,6\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        LogCapture::instance().clear();
        Search* page = search({path}, "(a+)+c|b$", 0);
        EXPECT_EQ((Rows{{"ab", "1"}, {as16 + "!b", "2"}, {"b", "4"}, {"ab", "6"}}), resultsOf(*page));
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError(
            {"(a+)+c|b$", "too complex", "row 3 ", path, "incomplete: 2 cells were left undecided."}))
            << LogCapture::instance().dump();
    }
}

// Long rows of a's and then a non-a, which (a+)+$ cannot decide within any
// limit: the message names the first of them and counts them all.
TEST_F(SearchPageTest, RowsLeftUndecidedAreCounted)
{
    const struct {
        int hopeless;
        const char* count;
    } cases[] = {{1, "incomplete: 1 cell was left undecided."}, {24, "incomplete: 24 cells were left undecided."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hopeless);
        LogCapture::instance().clear();
        std::string text = "aaa\nb\n";
        for (int i = 0; i < c.hopeless; ++i)
            text += std::string(30, 'a') + "!\n";
        const wxString path = wordList("hopeless.txt", text + "a\n");
        Search* page = search({path}, "(a+)+$", 0);

        EXPECT_EQ((Rows{{"aaa"}, {"a"}}), resultsOf(*page));
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({"(a+)+$", "row 3 ", path, c.count}))
            << LogCapture::instance().dump();
    }
}

// Random lower-case letters, without q, as the rows below need them.
std::string letters(std::mt19937& random, size_t count, char last)
{
    std::string text;
    while (text.size() < count) {
        const auto letter = static_cast<char>('a' + random() % (last - 'a' + 1));
        if (letter != 'q')
            text += letter;
    }
    return text;
}

// 1,500 rows of "xqy" and 196 letters, which (.+)(.*q)(.+) matches only
// after some 20,000 steps, each followed by one of 199 letters and a q,
// which it does not match after as many.
std::string insideRows()
{
    std::mt19937 random(3);
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "xqy" + letters(random, 196, 'z') + "\n" + letters(random, 199, 'z') + "q\n";
    return text;
}

std::string insideRowsNoneMatching()
{
    std::mt19937 random(4);
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += letters(random, 199, 'z') + "q\n";
    return text;
}

// 1,500 rows of 3,000 letters a to j, for which the JIT compiler needs more
// stack than it has at first; a short row that does not match after every
// tenth.
std::string longLetterRows()
{
    std::mt19937 random(5);
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += letters(random, 3000, 'j') + (i % 10 == 9 ? "\nab1\n" : "\n");
    return text;
}

struct HardRowsCase {
    const char* name;
    const wchar_t* pattern;
    // The same pattern as grep -E writes it.
    const char* grepPattern;
    std::string (*rows)();
    size_t matches;
};

class HardRows : public PageFixture, public ::testing::WithParamInterface<HardRowsCase> {};

// However many rows take more than the first pass gives a row, they are all
// decided, and the page finds the rows grep -E finds, with no message.
TEST_P(HardRows, AreAllDecided)
{
    const HardRowsCase& c = GetParam();
    const std::string text = c.rows();
    Search* page = search({wordList("hard.txt", text)}, c.pattern, 0);

    const std::vector<int> expected = grepMatchingLines(c.grepPattern, text);
    EXPECT_EQ(c.matches, expected.size()) << "grep -E " << c.grepPattern;
    std::vector<int> found;
    for (int i = 0; i < page->resultArrayLength(0); ++i)
        found.push_back(page->getMatch(0, i));
    EXPECT_EQ(expected, found);
    EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
}

INSTANTIATE_TEST_SUITE_P(
    Retries, HardRows,
    ::testing::Values(HardRowsCase{"insideAsBuilt", L"(.+)(.*q)(.+)", "(.+)(.*q)(.+)", insideRows, 1500},
                      HardRowsCase{"insideAsGiven", L".(?:.*q).", ".(.*q).", insideRows, 1500},
                      HardRowsCase{"insideNoneMatching", L"(.+)(.*q)(.+)", "(.+)(.*q)(.+)", insideRowsNoneMatching,
                                   0},
                      HardRowsCase{"endAsBuilt", L"(([a-j])+)$", "(([a-j])+)$", longLetterRows, 1500},
                      HardRowsCase{"endAsGiven", L"(?:([a-j])+)$", "(([a-j])+)$", longLetterRows, 1500}),
    [](const ::testing::TestParamInfo<HardRowsCase>& info) { return std::string(info.param.name); });

// ---- Match lists -------------------------------------------------------------

class SearchMatchCount : public PageFixture, public ::testing::WithParamInterface<int> {};

// Every other row matches; counts around the 100-slot steps of the match
// list must all be kept, in row order (the sanitizers catch a list that
// does not grow in time).
TEST_P(SearchMatchCount, KeepsEveryMatchInRowOrder)
{
    const int matches = GetParam();
    std::string text;
    for (int i = 0; i < matches; ++i)
        text += "hit" + std::to_string(i) + ",no\nmiss,no\n";
    Search* page = search({wordList("many.txt", text)}, "^hit", 0);

    ASSERT_EQ(matches, page->getNumberOfResults());
    ASSERT_EQ(matches, page->resultArrayLength(0));
    for (int i = 0; i < matches; ++i) {
        EXPECT_EQ(2 * i, page->getMatch(0, i));
        EXPECT_EQ("hit" + std::to_string(i), page->getMatchRow(i, 0).utf8_string());
    }
}

INSTANTIATE_TEST_SUITE_P(Growth, SearchMatchCount, ::testing::Values(99, 100, 101, 150, 200, 201, 250));

TEST_F(SearchPageTest, SamePathTwiceGivesItsRowsTwice)
{
    const wxString path = wordList("w.txt", "ka,1\nkb,2\nz,3\n");
    const wxString other = wordList("o.txt", "kc,4\n");
    Search* page = search({path, other, path}, "^k", 0);

    EXPECT_EQ((Rows{{"ka", "1"}, {"kb", "2"}, {"kc", "4"}, {"ka", "1"}, {"kb", "2"}}), resultsOf(*page));
    EXPECT_EQ(2, page->resultArrayLength(0));
    EXPECT_EQ(2, page->resultArrayLength(2));
}

// More files than a page has entries for at first: every file is read and
// searched, in the order given.
TEST_F(SearchPageTest, MoreThanOneHundredFiles)
{
    std::vector<wxString> paths;
    Rows expected;
    for (int i = 0; i < 130; ++i) {
        const std::string word = "w" + std::to_string(i);
        paths.push_back(wordList(wxString::Format("f%d.txt", i), word + ",x\nother,y\n"));
        expected.push_back({word, "x"});
    }
    Search* page = search(paths, "^w", 0);

    EXPECT_EQ(expected, resultsOf(*page));
    EXPECT_EQ(2u, page->getFileArrayLength(0));
    EXPECT_EQ(1, page->resultArrayLength(129));
}

// A missing file and one that is not UTF-8 take part with no rows; their
// one column still counts for the width.
TEST_F(SearchPageTest, UnreadableFilesContributeNoRows)
{
    const wxString good = wordList("good.txt", "ab\n");
    const wxString invalid = wordList("bad.txt", "a,b,c\n\xC3\x28,x\n");
    const wxString missing = dir.file("missing.txt");
    Search* page = search({missing, invalid, good}, "a", 0);

    EXPECT_EQ((Rows{{"ab"}}), resultsOf(*page));
    EXPECT_EQ(1u, page->getNumberOfColumns());
    EXPECT_TRUE(LogCapture::instance().hasError({"missing.txt"})) << LogCapture::instance().dump();
}

// A file that is not UTF-8 is named in one error, however often the page is
// given it; its entries share one reading.
TEST_F(SearchPageTest, FileThatIsNotUtf8IsReportedOncePerPage)
{
    const wxString invalid = dir.file("koi8.txt");
    ASSERT_TRUE(writeBytes(invalid, "\xCB\xCF\xD4,cat\n"));
    const wxString good = wordList("good.txt", "kat,1\n");
    Search* page = search({invalid, good, invalid}, "^k", 0);

    EXPECT_EQ((Rows{{"kat", "1"}}), resultsOf(*page));
    ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
    EXPECT_TRUE(LogCapture::instance().hasError({invalid, "not UTF-8"})) << LogCapture::instance().dump();
}

// A path given twice is read once; its entries share the one table.
TEST_F(SearchPageTest, PathGivenTwiceIsReadOnce)
{
    std::vector<wxString> paths = {wordList("w.txt", "a\n"), wordList("o.txt", "b\n")};
    paths.push_back(paths[0]);
    Search* page = newPage();
    page->openFile(paths.data(), 3);
    EXPECT_EQ(page->getWholeFile(0), page->getWholeFile(2));
    EXPECT_NE(page->getWholeFile(0), page->getWholeFile(1));
}

// A finished search page keeps its result rows and not the word lists it
// read, whether their cells moved (many rows matched) or were copied.
TEST_F(SearchPageTest, FinishedSearchPageKeepsOnlyItsResults)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += (i % 2 ? "hit" : "miss") + std::to_string(i) + ",x\n";
    const wxString list = wordList("w.txt", text);
    for (const char* pattern : {"^hit", "^hit1$"}) {
        SCOPED_TRACE(pattern);
        Search* page = search({list, list}, pattern, 0);
        EXPECT_EQ(nullptr, page->getWholeFile(0));
        EXPECT_EQ(nullptr, page->getWholeFile(1));
        const Rows rows = resultsOf(*page);
        ASSERT_EQ(static_cast<size_t>(page->getNumberOfResults()), rows.size());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), (std::vector<std::string>{"hit1", "x"}));
        EXPECT_EQ(rows.front(), rows[rows.size() / 2]) << "the second entry of the path has the same cells";
    }
}

// A tall list searched with a very wide one asks for a result table of tens
// of billions of cells: the page is refused its rows, with one error, and
// the program goes on.
TEST_F(SearchPageTest, ResultTableLargerThanMemoryIsRefused)
{
    std::string lines;
    for (int i = 0; i < 200000; ++i)
        lines += "a\n";
    const wxString tall = wordList("tall.txt", lines);
    const wxString wide = wordList("wide.txt", "a" + std::string(100000, ',') + "\n");
    Search* page = search({tall, wide}, "a", 0);

    EXPECT_EQ(0, page->getNumberOfResults());
    EXPECT_EQ(100001u, page->getNumberOfColumns());
    EXPECT_EQ("", page->getMatchRow(0, 0));
    ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
    EXPECT_TRUE(LogCapture::instance().hasError({"Not enough memory", "200001 rows"})) << LogCapture::instance().dump();

    // The next page of the same notebook searches as usual.
    Search* next = search({wide}, "a", 0);
    EXPECT_EQ(1, next->getNumberOfResults());
}

// Under overcommit a result table larger than the memory free is allocated
// all the same, and filling it makes the system swap or end the program. A
// million rows of one cell searched with a row of 30 cells ask for 1.4 GB
// of cells: under a limit of 256 MB the page is refused its rows with the
// usual error before memory of that size is touched.
TEST_F(SearchPageTest, ResultTableLargerThanTheMemoryFreeIsRefusedBeforeItIsMade)
{
    std::string lines;
    for (int i = 0; i < 1000000; ++i)
        lines += "a\n";
    std::vector<wxString> paths = {wordList("tall.txt", lines), wordList("wide.txt", "a" + std::string(29, ',') + "\n")};
    const uint64_t margin = 256 * MemoryLimit::mib;
    MemoryLimit::Margin limit(margin);
    ASSERT_TRUE(limit.ok());
    Search* page = newPage();
    page->setRegex("a");
    page->openFile(paths.data(), 2);
    const MemoryLimit::Touched measure;
    page->seek(0);

    EXPECT_LT(measure.peakGrowth(), margin / 8);
    EXPECT_EQ(0, page->getNumberOfResults());
    EXPECT_EQ(30u, page->getNumberOfColumns());
    ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
    EXPECT_TRUE(LogCapture::instance().hasError({"Not enough memory", "1000001 rows", "30 columns"}))
        << LogCapture::instance().dump();
}

// A list of which every row matches gives its cells to the result table,
// and its blocks go back as the rows are filled: the list and the results
// never coexist whole, and a search that has room for one of them at a time
// is not refused.
TEST_F(SearchPageTest, ListAndResultsThatNeverCoexistWholeAreNotRefused)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "on one core the list is one block, which goes back only once every row is filled";
    std::string lines;
    for (int i = 0; i < 1000000; ++i)
        lines += "a,b," + std::to_string(i) + "\n";
    std::vector<wxString> paths = {wordList("list.txt", lines)};
    Search* page = newPage();
    page->setRegex("a");
    page->openFile(paths.data(), 1);
    {
        // Less than the 152 MB of the result table's cells and row
        // pointers, which would come on top of the list's 152 MB.
        MemoryLimit::Margin limit(128 * MemoryLimit::mib);
        ASSERT_TRUE(limit.ok());
        page->seek(0);
    }

    ASSERT_EQ(1000000, page->getNumberOfResults()) << LogCapture::instance().dump();
    EXPECT_EQ("999999", page->getMatchRow(999999, 2));
    EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
}

// ---- Line ends ---------------------------------------------------------------

// In a CR LF list the last cell of a row keeps its CR on macos only, so
// "b$" matches everywhere else.
TEST_F(SearchPageTest, CrLfListAndTheEndAnchor)
{
    const wxString path = wordList("crlf.txt", "a,b\r\nc,b\r\n");
    Search* page = search({path}, "b$", 1);

    if (builtFor != Column::macos) {
        EXPECT_EQ((Rows{{"a", "b"}, {"c", "b"}}), resultsOf(*page));
    } else {
        EXPECT_EQ(0, page->getNumberOfResults());
        Search* crPage = search({path}, "b\r$", 1);
        EXPECT_EQ((Rows{{"a", "b\r"}, {"c", "b\r"}}), resultsOf(*crPage));
    }
}

// ---- "Show all" --------------------------------------------------------------

struct ShowAllCase {
    std::string text;
    unsigned long rows;
    unsigned long columns;
};

class ShowAll : public PageFixture, public ::testing::WithParamInterface<ShowAllCase> {};

TEST_P(ShowAll, ServesTheWholeFile)
{
    wxString path = wordList("all.txt", GetParam().text);
    Search* page = newPage();
    page->openFile(&path, 1);

    ASSERT_EQ(GetParam().rows, page->getFileArrayLength(0));
    ASSERT_EQ(GetParam().columns, page->getNumberOfColumns());
    wxString** table = page->getWholeFile(0);
    ASSERT_NE(nullptr, table);
    if (GetParam().rows > 0) {
        EXPECT_EQ("a", table[0][0]);
        EXPECT_EQ("", table[GetParam().rows - 1][GetParam().columns - 1]);
    }
    EXPECT_EQ(0, page->getNumberOfResults());
}

INSTANTIATE_TEST_SUITE_P(Files, ShowAll,
                         ::testing::Values(ShowAllCase{"", 0, 1}, ShowAllCase{"a,b,c\nd\n", 2, 3},
                                           ShowAllCase{"a\n,\n", 2, 2}));

// ---- Collation ---------------------------------------------------------------

struct CollationCase {
    const char* name;
    bool switchOn;
    bool collationFileExists;
    bool switchOnWhenRead;
    std::vector<std::string> expected;
};

class SearchCollation : public PageFixture, public ::testing::WithParamInterface<CollationCase> {};

// The rows come in collation order only when the switch is on (as it is when
// the cells are read) and the collation file exists; the page's searched
// column is the one ordered on.
TEST_P(SearchCollation, OrdersOnlyWhenSwitchedOnWithACollationFile)
{
    const CollationCase& c = GetParam();
    const wxString collation = dir.file("collation.txt");
    if (c.collationFileExists) {
        ASSERT_TRUE(writeBytes(collation, "\xEF\xBB\xBF" "CcBbAa\n"));
    }
    const wxString list = wordList("w.txt", "1,ab\n2,cb\n3,ba\n4,ca\n5,xx\n");

    Search::setCollation(c.switchOn);
    Search* page = search({list}, "[abc]", 1, collation);
    Search::setCollation(c.switchOnWhenRead);

    std::vector<std::string> order;
    for (const auto& row : resultsOf(*page))
        order.push_back(row[1]);
    EXPECT_EQ(c.expected, order);
}

const std::vector<std::string> fileOrder = {"ab", "cb", "ba", "ca"};
const std::vector<std::string> collationOrder = {"cb", "ca", "ba", "ab"};

INSTANTIATE_TEST_SUITE_P(
    Switch, SearchCollation,
    ::testing::Values(CollationCase{"on", true, true, true, collationOrder},
                      CollationCase{"off", false, true, false, fileOrder},
                      CollationCase{"onWithoutFile", true, false, true, fileOrder},
                      CollationCase{"offWhenRead", true, true, false, fileOrder},
                      CollationCase{"onOnlyWhenRead", false, true, true, fileOrder}),
    [](const ::testing::TestParamInfo<CollationCase>& info) { return std::string(info.param.name); });

// Ordering rearranges row pointers only: every cell stays with its row.
TEST_F(SearchPageTest, CollationKeepsRowsWhole)
{
    const wxString collation = dir.file("collation.txt");
    ASSERT_TRUE(writeBytes(collation, "\xEF\xBB\xBF" "AaBb\n"));
    const wxString first = wordList("one.txt", "b,1,x\na,2,y\n");
    const wxString second = wordList("two.txt", "ab,3\n");

    Search::setCollation(true);
    Search* page = search({first, second}, ".", 0, collation);

    EXPECT_EQ((Rows{{"a", "2", "y"}, {"ab", "3", ""}, {"b", "1", "x"}}), resultsOf(*page));
}

// ---- Lifetime ----------------------------------------------------------------

// Closing a page frees its tables, match lists and collation order while the
// notebook and the other pages live on.
TEST_F(SearchPageTest, ClosingOnePageLeavesTheOthers)
{
    const wxString collation = dir.file("collation.txt");
    ASSERT_TRUE(writeBytes(collation, "\xEF\xBB\xBF" "AaBb\n"));
    const wxString list = wordList("w.txt", "b\na\n");
    Search::setCollation(true);
    search({list}, "a|b", 0, collation);
    Search* kept = search({list}, "a", 0, collation);

    ASSERT_TRUE(notebook->DeletePage(0));
    EXPECT_EQ(1u, notebook->GetPageCount());
    EXPECT_EQ((Rows{{"a"}}), resultsOf(*kept));
}

} // namespace
