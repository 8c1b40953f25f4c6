// The search: the pattern from the form, the checks and their messages,
// result pages with their grids, titles and status texts, the page tables,
// and the old search written from the selected page and read back.
#include "SearchRoadFixture.h"

#include "LogCapture.h"
#include "MainWindowTestUtil.h"
#include "Search.h"

#include <optional>

#include <wx/bmpbuttn.h>

namespace {

using SearchDriverTest = SearchRoadFixture;

const std::string bom = "\xEF\xBB\xBF";

// ---- The pattern ------------------------------------------------------------

struct BoxCase {
    const char* name;
    bool beginning, inside, end;
    const char* pattern;
    const char* text;
    std::vector<std::string> matched; // of the cells ab, abx, xab, xaby, b, kax, xko, xkay
};

// The typed text is one unit in every anchored form: an alternative is
// anchored as a whole.
const BoxCase boxCases[] = {
    {"NoBox", false, false, false, "ab", "ab", {"ab", "abx", "xab", "xaby"}},
    {"AllThree", true, true, true, "ab", "ab", {"ab", "abx", "xab", "xaby"}},
    {"Beginning", true, false, false, "^(?:ab)", "ab", {"ab", "abx"}},
    {"Inside", false, true, false, ".+(?:ab).+", "ab", {"xaby"}},
    {"End", false, false, true, "(?:ab)$", "ab", {"ab", "xab"}},
    {"BeginningInside", true, true, false, "(?|^(?:ab)|.+(?:ab).+)", "ab", {"ab", "abx", "xaby"}},
    {"BeginningEnd", true, false, true, "(?|^(?:ab)|(?:ab)$)", "ab", {"ab", "abx", "xab"}},
    {"InsideEnd", false, true, true, "(?|.+(?:ab).+|(?:ab)$)", "ab", {"ab", "xab", "xaby"}},
    {"AlternativeAtBeginning", true, false, false, "^(?:ka|ko)", "ka|ko", {"kax"}},
    {"AlternativeAtEnd", false, false, true, "(?:ka|ko)$", "ka|ko", {"xko"}},
    {"AlternativeInside", false, true, false, ".+(?:ka|ab).+", "ka|ab", {"xaby", "xkay"}},
    {"AlternativeWithoutBox", false, false, false, "ka|ko", "ka|ko", {"kax", "xko", "xkay"}},
};

class BoxPatternTest : public SearchRoadFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxPatternTest, BuildsThePatternAndSearchesWithIt)
{
    const BoxCase& c = GetParam();
    listFiles({wordList("cells.txt", "ab\nabx\nxab\nxaby\nb\nkax\nxko\nxkay\n")});
    start();
    tick({1});
    form(c.text, c.beginning, c.inside, c.end);
    EXPECT_EQ(c.pattern, frame->getTextWithPosition());

    press(ID_BUTTON_SEARCH);
    ASSERT_EQ(1u, notebook()->GetPageCount());
    Rows expected;
    for (const std::string& cell : c.matched)
        expected.push_back({cell});
    EXPECT_EQ(expected, pageCells(0));
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxPatternTest, ::testing::ValuesIn(boxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// What the title and the status text show for texts that only mean what
// they mean alone once they are wrapped with care, and the rows the search
// then finds.
struct ShownCase {
    const char* name;
    const char* text;
    bool beginning, inside, end;
    const char* shown;
    std::vector<std::string> matched; // of the cells kaa, aamu, a.bc, xa.b, xa.by, ab, b
};

const ShownCase shownCases[] = {
    {"BackReferenceAtEnd", "(.)\\1", false, false, true, "(?:(.)\\1)$", {"kaa"}},
    {"BackReferenceAtBeginningOrInside", "(.)\\1", true, true, false, "(?|^(?:(.)\\1)|.+(?:(.)\\1).+)", {"aamu"}},
    {"BackReferenceAtBeginningOrEnd", "(.)\\1", true, false, true, "(?|^(?:(.)\\1)|(?:(.)\\1)$)", {"kaa", "aamu"}},
    {"BackReferenceInsideOrAtEnd", "(.)\\1", false, true, true, "(?|.+(?:(.)\\1).+|(?:(.)\\1)$)", {"kaa"}},
    {"StartSettingGoesFirst", "(*UCP)(.)\\1", true, false, true, "(*UCP)(?|^(?:(.)\\1)|(?:(.)\\1)$)",
     {"kaa", "aamu"}},
    {"QuoteEndsInTheGroup", "\\Qa.b", true, false, false, "^(?:\\Qa.b\\E)", {"a.bc"}},
    {"LiteralDirectorConverted", "***=a.b", false, false, true, "(?:\\Qa.b\\E)$", {"xa.b"}},
    {"DirectorOptionInTheGroup", "***:(?i)A\\.B", false, true, false, ".+(?:(?i)A\\.B).+", {"xa.by"}},
    {"DirectorWithoutBoxAsTyped", "***=a.b", false, false, false, "***=a.b", {"a.bc", "xa.b", "xa.by"}},
    {"CommentEndsBeforeTheGroup", "(?x)a\\.b # dotted", true, false, false, "^(?:(?x)a\\.b # dotted\n)", {"a.bc"}},
    // A call of the whole text skips the anchors; an empty match must not
    // count for the text itself.
    {"WholeCallSkipsTheAnchor", "a(?R)?b", false, false, true, "(?:a(?R)?b)(?(R)|$)", {"ab"}},
    {"NotEmptyInside", "(*NOTEMPTY)a*", false, true, false, "(*NOTEMPTY).+\\K(?:a*)(?=.+)",
     {"kaa", "aamu", "xa.b", "xa.by"}},
    {"EmptyInside", "", false, true, false, ".+.+", {"kaa", "aamu", "a.bc", "xa.b", "xa.by", "ab"}},
    {"EmptyBeginningOrInside", "", true, true, false, "^|.+.+", {"kaa", "aamu", "a.bc", "xa.b", "xa.by", "ab", "b"}},
    {"EmptyBeginningOrEnd", "", true, false, true, "^|$", {"kaa", "aamu", "a.bc", "xa.b", "xa.by", "ab", "b"}},
    {"EmptyInsideOrEnd", "", false, true, true, ".+.+|$", {"kaa", "aamu", "a.bc", "xa.b", "xa.by", "ab", "b"}},
};

class ShownPatternTest : public SearchRoadFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownPatternTest, TitleAndStatusShowThePatternSearched)
{
    const ShownCase& c = GetParam();
    seed("languages.txt", numberedLanguages());
    const wxString path = wordList("cells.txt", "kaa\naamu\na.bc\nxa.b\nxa.by\nab\nb\n");
    listFiles({path});
    start();
    tick({1});
    form(c.text, c.beginning, c.inside, c.end);
    press(ID_BUTTON_SEARCH);

    ASSERT_EQ(1u, notebook()->GetPageCount());
    const std::string name = shownName(path);
    EXPECT_EQ(std::string(c.shown) + " @ " + name + " (A)", pageTitle(0));
    EXPECT_EQ("e74\"" + std::string(c.shown) + "\", " + std::to_string(c.matched.size()) + "e76\t" + name,
              status().utf8_string());
    Rows expected;
    for (const std::string& cell : c.matched)
        expected.push_back({cell});
    EXPECT_EQ(expected, pageCells(0));
    EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
}

INSTANTIATE_TEST_SUITE_P(Forms, ShownPatternTest, ::testing::ValuesIn(shownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// A text that does not compile alone finds nothing, even where a wrapped
// form of it would compile, and the log names the text as typed.
TEST_F(SearchDriverTest, TextThatDoesNotCompileAloneFindsNothingInAnyForm)
{
    const wxString path = wordList("cells.txt", "ab\nb\nba\n");
    listFiles({path});
    start();
    tick({1});
    const bool forms[][3] = {{true, false, false}, {false, false, true}, {true, false, true}, {false, true, true}};
    for (const auto& boxes : forms) {
        SCOPED_TRACE(::testing::Message() << boxes[0] << boxes[1] << boxes[2]);
        LogCapture::instance().clear();
        form("a)|(b", boxes[0], boxes[1], boxes[2]);
        press(ID_BUTTON_SEARCH);
        EXPECT_EQ(0, access().grid(access().searchIndex() - 1)->GetNumberRows());
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({"Invalid regular expression 'a)|(b': "}))
            << LogCapture::instance().dump();
    }
    EXPECT_EQ("^(?:a)|(b) @ " + shownName(path) + " (A)", pageTitle(0));
}

// A text that compiles alone but that a placed form would change: no rows
// and one message naming the text and the construct, where the boxes place
// it so; at the beginning it finds what it finds alone.
TEST_F(SearchDriverTest, TextTheBoxesCannotPlaceFindsNothingAndSaysWhy)
{
    const wxString path = wordList("cells.txt", "ab\nb\nxay\n");
    listFiles({path});
    start();
    tick({1});
    const struct {
        bool beginning, inside, end;
        int rows;
    } cases[] = {{true, false, false, 1}, {false, false, true, 0}, {false, true, false, 0}, {true, false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.beginning << c.inside << c.end);
        LogCapture::instance().clear();
        form("a(*ACCEPT)b", c.beginning, c.inside, c.end);
        press(ID_BUTTON_SEARCH);
        EXPECT_EQ(c.rows, access().grid(access().searchIndex() - 1)->GetNumberRows());
        if (c.rows > 0) {
            EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
            continue;
        }
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({"Invalid regular expression 'a(*ACCEPT)b': (*ACCEPT) "}))
            << LogCapture::instance().dump();
    }
    EXPECT_EQ("(?:a(*ACCEPT)b)$ @ " + shownName(path) + " (A)", pageTitle(1));
}

// ---- The checks, in their order ---------------------------------------------

enum class Coll { Off, NoPath, Missing, OddFirstLine, Usable, UsableWithoutMark };
enum class Ignored { None, Missing, Present };

struct CheckCase {
    const char* name;
    std::vector<unsigned> ticked; // 0 is the old search, 1 words.txt
    bool pageBefore;              // a result page is open
    const char* text;
    bool onlyBeginning; // else all three boxes: the pattern is the text
    Coll collation;
    Ignored ignored;
    int event;
    std::optional<UITextId> message; // none: a page is made
};

const CheckCase checkCases[] = {
    // Every other check would hold as well: the first one speaks.
    {"NothingTickedGo", {}, false, "", false, Coll::NoPath, Ignored::Missing, ID_BUTTON_SEARCH, UI_MSG_NO_FILE_TICKED},
    {"NothingTickedEnter", {}, false, "", false, Coll::NoPath, Ignored::Missing, ID_TEXT_SEARCH, UI_MSG_NO_FILE_TICKED},
    {"NothingTickedShowAll", {}, false, "", false, Coll::NoPath, Ignored::Missing, ID_BUTTON_SHOW_ALL,
     UI_MSG_NO_FILE_TICKED},
    {"OldSearchWithoutPage", {0}, false, "", false, Coll::NoPath, Ignored::None, ID_BUTTON_SEARCH,
     UI_MSG_NO_PREVIOUS_SEARCH},
    {"OldSearchAndFileWithoutPage", {0, 1}, false, "a", false, Coll::Off, Ignored::None, ID_BUTTON_SHOW_ALL,
     UI_MSG_NO_PREVIOUS_SEARCH},
    {"NoCollationPathEvenForShowAll", {1}, false, "", false, Coll::NoPath, Ignored::Missing, ID_BUTTON_SHOW_ALL,
     UI_MSG_NO_COLLATION_FILE},
    {"CollationFileMissing", {1}, true, "a", false, Coll::Missing, Ignored::Missing, ID_BUTTON_SEARCH,
     UI_MSG_NO_COLLATION_FILE},
    {"CollationFirstLineNotPairs", {1}, false, "", false, Coll::OddFirstLine, Ignored::Missing, ID_TEXT_SEARCH,
     UI_MSG_COLLATION_PAIRS},
    {"IgnoredFileMissing", {1}, false, "", false, Coll::Usable, Ignored::Missing, ID_BUTTON_SEARCH,
     UI_MSG_NO_IGNORED_FILE},
    {"EmptyPatternGo", {1}, false, "", false, Coll::Usable, Ignored::Present, ID_BUTTON_SEARCH, UI_MSG_EMPTY_PATTERN},
    {"EmptyPatternEnter", {1}, false, "", false, Coll::Off, Ignored::None, ID_TEXT_SEARCH, UI_MSG_EMPTY_PATTERN},
    // What passes every check.
    {"EmptyPatternShowAll", {1}, false, "", false, Coll::Off, Ignored::None, ID_BUTTON_SHOW_ALL, std::nullopt},
    {"EmptyFieldWithBeginning", {1}, false, "", true, Coll::Off, Ignored::None, ID_BUTTON_SEARCH, std::nullopt},
    {"UsableCollationNoIgnoredFile", {1}, false, "a", false, Coll::Usable, Ignored::None, ID_BUTTON_SEARCH,
     std::nullopt},
    {"UsableCollationAndIgnoredFile", {1}, false, "a", false, Coll::Usable, Ignored::Present, ID_TEXT_SEARCH,
     std::nullopt},
    {"CollationWithoutTheMark", {1}, false, "a", false, Coll::UsableWithoutMark, Ignored::None, ID_BUTTON_SEARCH,
     std::nullopt},
};

class CheckTest : public SearchRoadFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, FirstFailingCheckSpeaksAndNoPageIsMade)
{
    const CheckCase& c = GetParam();
    listFiles({wordList("words.txt", "ab,1\nba,2\nca,3\n")});
    // The mark and AaB are four characters, the mark and AaBb five.
    const wxString odd = wordList("odd.txt", "AaB\n");
    const wxString usable = wordList("usable.txt", "AaBbCc\n");
    const wxString withoutMark = dir.file("no-mark.txt");
    ASSERT_TRUE(writeBytes(withoutMark, "AaBbCc\n"));
    const wxString ignored = wordList("ignored.txt", "x,y\n");
    start();
    if (c.pageBefore) {
        tick({1});
        form("a", true, true, true);
        press(ID_BUTTON_SEARCH);
        ASSERT_EQ(1u, notebook()->GetPageCount());
    }

    Search::setCollation(c.collation != Coll::Off);
    frame->setCollPath(c.collation == Coll::Missing        ? dir.file("gone.txt")
                       : c.collation == Coll::OddFirstLine ? odd
                       : c.collation == Coll::Usable       ? usable
                       : c.collation == Coll::UsableWithoutMark ? withoutMark
                                                           : wxString());
    frame->setIgnorePath(c.ignored == Ignored::Missing   ? dir.file("gone-too.txt")
                         : c.ignored == Ignored::Present ? ignored
                                                         : wxString());
    tick(c.ticked);
    form(c.text, true, !c.onlyBeginning, !c.onlyBeginning);

    const size_t pagesBefore = notebook()->GetPageCount();
    const wxString statusBefore = status();
    const std::string oldSearchBefore = dataBytes("settings_oldsearch");
    if (c.message) {
        wxTEST_DIALOG(press(c.event), ExpectMessageBox(frame->getUIItem(*c.message)));
        EXPECT_EQ(pagesBefore, notebook()->GetPageCount());
        EXPECT_EQ(static_cast<int>(pagesBefore), access().searchIndex());
        EXPECT_EQ(0, access().searchNumber());
        EXPECT_EQ(statusBefore, status());
        EXPECT_EQ(oldSearchBefore, dataBytes("settings_oldsearch"))
            << "without a page open the old search is not written";
    } else {
        press(c.event);
        ASSERT_EQ(pagesBefore + 1, notebook()->GetPageCount());
        EXPECT_EQ(static_cast<int>(pagesBefore + 1), access().searchIndex());
        const Rows all = {{"ab", "1"}, {"ba", "2"}, {"ca", "3"}};
        EXPECT_EQ(all, pageCells(static_cast<int>(pagesBefore)));
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckTest, ::testing::ValuesIn(checkCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// ---- Titles and status texts ------------------------------------------------

// In the numbered languages file, e74 goes before the pattern and e76 after
// the count (UI_STATUS_SEARCH_FOR, UI_STATUS_ROWS), e51 and e52 around the
// name of a file shown whole (UI_SHOW_ALL_BEFORE_NAME, UI_SHOW_ALL_AFTER_NAME),
// and e53 stands for several files (UI_SEVERAL_FILES).

TEST_F(SearchDriverTest, TitlesAndStatusTextsNameThePatternFilesAndCounts)
{
    seed("languages.txt", numberedLanguages());
    const wxString finnishName = L"sanat_\u00e4\u00e4kk\u00f6set.txt";
    const wxString russianName = L"\u0441\u043b\u043e\u0432\u0430.txt";
    const wxString finnish =
        windowsStyleList(finnishName, u8(L"\u00e4iti,mother\nis\u00e4,father\n\u00e4ly,mind\n"));
    const wxString russian =
        windowsStyleList(russianName, u8(L"\u043c\u0430\u0442\u044c,mother\n\u043e\u0442\u0435\u0446,father\n"));
    const std::string fi = shown(finnishName);
    const std::string ru = shown(russianName);
    listFiles({finnish, russian});
    start();

    // One file: its name after the last folder separator, "\\" on Windows
    // and "/" elsewhere.
    tick({1});
    form(L"\u00e4", true, false, false);
    press(ID_BUTTON_SEARCH);
    EXPECT_EQ(u8(L"^(?:\u00e4) @ ") + fi + " (A)", pageTitle(0));
    EXPECT_EQ(u8(L"e74\"^(?:\u00e4)\", 2e76\t") + fi, status().utf8_string());
    EXPECT_EQ((Rows{{u8(L"\u00e4iti"), "mother"}, {u8(L"\u00e4ly"), "mind"}}), pageCells(0));

    // Two files: UI_SEVERAL_FILES in the title, both names in the status.
    tick({1, 2});
    form("the", false, false, false);
    access().setColumn(1, "B");
    press(ID_TEXT_SEARCH);
    EXPECT_EQ("the @ e53 (B)", pageTitle(1));
    EXPECT_EQ("e74\"the\", 4e76\t" + fi + ", " + ru, status().utf8_string());

    // Show all: the whole file under its name.
    tick({2});
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ("e51" + ru + "e52", pageTitle(2));
    EXPECT_EQ("e51 " + ru + " e52, 2e76", status().utf8_string());
    EXPECT_EQ((Rows{{u8(L"\u043c\u0430\u0442\u044c"), "mother"}, {u8(L"\u043e\u0442\u0435\u0446"), "father"}}),
              pageCells(2));

    // A pattern that does not compile, and one that finds nothing, still
    // make their pages, with the count 0.
    tick({1});
    form("(", false, false, false);
    press(ID_BUTTON_SEARCH);
    EXPECT_TRUE(LogCapture::instance().hasError({"("})) << LogCapture::instance().dump();
    form("zzz", false, false, false);
    press(ID_BUTTON_SEARCH);
    ASSERT_EQ(5u, notebook()->GetPageCount());
    for (int i : {3, 4}) {
        EXPECT_EQ(0, access().grid(i)->GetNumberRows());
        EXPECT_EQ(2, access().grid(i)->GetNumberCols());
    }
    EXPECT_EQ("e74\"zzz\", 0e76\t" + fi, status().utf8_string());
}

// The old search's pages are numbered from 0 since start, whichever way they
// are made; the number shows before it rises.
TEST_F(SearchDriverTest, OldSearchPagesAreNumberedInTitlesAndStatusTexts)
{
    seed("languages.txt", numberedLanguages());
    listFiles({windowsStyleList("words.txt", "ab\ncd\n")});
    start();
    tick({1});
    form("", true, false, false);
    press(ID_BUTTON_SEARCH);

    tick({0});
    press(ID_BUTTON_SEARCH);
    EXPECT_EQ("^ @ OldSearch(0) (A)", pageTitle(1));
    EXPECT_EQ("e74\"^\", 2e76\tOldSearch (0)", status().utf8_string());

    tick({0, 1});
    press(ID_BUTTON_SEARCH);
    EXPECT_EQ("^ @ e53 (A)", pageTitle(2));
    EXPECT_EQ("e74\"^\", 4e76\tOldSearch (1), " + shown("words.txt"), status().utf8_string());

    tick({1, 0});
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ("e51OldSearch(2)e52", pageTitle(3));
    EXPECT_EQ("e51" + shown("words.txt") + "e52", pageTitle(4));
    EXPECT_EQ(3, access().searchNumber()) << "the show-all page of words.txt leaves the number";
}

// ---- The old-search file ----------------------------------------------------

TEST_F(SearchDriverTest, OldSearchIsTheSelectedGridReadBackAsAWordList)
{
    listFiles({wordList("three.txt", "a,b\nc,d,e\n"), wordList("other.txt", "x\n")});
    start();
    tick({1});
    form("", false, false, true);
    press(ID_BUTTON_SEARCH);
    ASSERT_EQ((Rows{{"a", "b", ""}, {"c", "d", "e"}}), pageCells(0));
    tick({2});
    press(ID_BUTTON_SEARCH);

    // The page selected when the search starts is written, as its grid
    // holds it, even when a check then refuses the search.
    notebook()->SetSelection(0);
    tick({0});
    form("", false, false, false);
    wxTEST_DIALOG(press(ID_BUTTON_SEARCH), ExpectMessageBox(frame->getUIItem(UI_MSG_EMPTY_PATTERN)));
    const std::string eol = Expected::eol();
    EXPECT_EQ(".a,b," + eol + "c,d,e" + eol, dataBytes("settings_oldsearch"));

    // An edit is the grid's own value; a cell holding a comma becomes two
    // cells when read back, and widens the table.
    access().grid(0)->SetCellValue(1, 0, wxString(L"\u00e4,\u044f"));
    EXPECT_EQ(u8(L"\u00e4,\u044f"), pageCells(0)[1][0]);
    EXPECT_EQ("c", access().page(0)->getMatchRow(1, 0).utf8_string()) << "the page's own rows stay as found";
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ(".a,b," + eol + u8(L"\u00e4,\u044f,d,e") + eol, dataBytes("settings_oldsearch"));
    EXPECT_EQ((Rows{{"a", "b", "", ""}, {u8(L"\u00e4"), u8(L"\u044f"), "d", "e"}}), pageCells(2));

    // A selected page without rows gives an empty file.
    tick({2});
    form("nothing", false, false, false);
    press(ID_BUTTON_SEARCH);
    tick({0});
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ("", dataBytes("settings_oldsearch"));
    EXPECT_EQ(0, access().grid(4)->GetNumberRows());
}

// The grid shows the rows in the order the search left them, whatever the
// collation switch says later, and the old search keeps that order.
TEST_F(SearchDriverTest, APageKeepsTheOrderItWasMadeIn)
{
    listFiles({wordList("words.txt", "ca,3\nab,1\nbb,2\n")});
    start();
    Search::setCollation(true);
    frame->setCollPath(wordList("collation.txt", "AaBbCc\n"));
    tick({1});
    form("", false, false, false);
    press(ID_BUTTON_SHOW_ALL);
    form("b", false, false, false);
    press(ID_BUTTON_SEARCH);
    const Rows collated = {{"ab", "1"}, {"bb", "2"}};
    EXPECT_EQ(collated, pageCells(1));
    EXPECT_EQ((Rows{{"ca", "3"}, {"ab", "1"}, {"bb", "2"}}), pageCells(0)) << "show all keeps the file's order";

    Search::setCollation(false);
    EXPECT_EQ(collated, pageCells(1));
    tick({0});
    form("", true, false, false);
    press(ID_BUTTON_SEARCH);
    EXPECT_EQ(".ab,1" + Expected::eol() + "bb,2" + Expected::eol(), dataBytes("settings_oldsearch"));
}

// ---- Pages, grids and the page tables ---------------------------------------

// Where a result grid stands on its page, and its window name.
const PerPlatform<wxRect> gridRect = asWindowsOrMacos(wxRect(0, 25, 605, 535), wxRect(0, 20, 605, 525));
const PerPlatform<wxString> gridName = asWindowsOrMacos<wxString>("panel", "grid");

TEST_F(SearchDriverTest, EveryPageHasItsGridCloseButtonAndTableEntries)
{
    seed("languages.txt", numberedLanguages());
    std::vector<wxString> files;
    for (const char* name : {"one.txt", "two.txt", "three.txt", "four.txt", "five.txt"})
        files.push_back(windowsStyleList(name, std::string(name) + ",x\n"));
    listFiles(files);
    start();
    tick({1});
    form("one", false, false, false);
    press(ID_BUTTON_SEARCH);
    tick({1, 2});
    form("o", false, false, false);
    press(ID_TEXT_SEARCH);
    tick({5, 2});
    press(ID_BUTTON_SHOW_ALL);

    ASSERT_EQ(4u, notebook()->GetPageCount());
    EXPECT_EQ(4, access().searchIndex());
    EXPECT_EQ(static_cast<size_t>(PelvarFrm::maxResultPages), access().tableSize());
    const std::vector<std::string> statuses = {"e74\"one\", 1e76\t" + shown("one.txt"),
                                               "e74\"o\", 2e76\t" + shown("one.txt") + ", " + shown("two.txt"),
                                               "e51 " + shown("two.txt") + " e52, 1e76",
                                               "e51 " + shown("five.txt") + " e52, 1e76"};
    const std::vector<Rows> rows = {{{"one.txt", "x"}}, {{"one.txt", "x"}, {"two.txt", "x"}}, {{"two.txt", "x"}},
                                    {{"five.txt", "x"}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notebook()->GetPage(static_cast<size_t>(i)), access().page(i));
        wxGrid* grid = access().grid(i);
        ASSERT_NE(nullptr, grid);
        EXPECT_EQ(access().page(i), grid->GetParent());
        EXPECT_EQ(statuses[i], access().statusText(i).utf8_string());
        EXPECT_EQ(rows[i], cells(grid));

        EXPECT_EQ(*frame->cellFont, grid->GetDefaultCellFont());
        int horizontal = 0, vertical = 0;
        grid->GetDefaultCellAlignment(&horizontal, &vertical);
        EXPECT_EQ(wxALIGN_LEFT, horizontal);
        EXPECT_EQ(wxALIGN_CENTRE, vertical);
        EXPECT_EQ(wxGrid::wxGridSelectCells, grid->GetSelectionMode());
        EXPECT_TRUE(grid->CanDragColSize(0));
        EXPECT_FALSE(grid->CanDragRowSize(0));
        EXPECT_FALSE(grid->CanDragGridSize());
        EXPECT_TRUE(grid->IsEditable());
        EXPECT_EQ(gridRect.here(), grid->GetRect());
        EXPECT_EQ(gridName.here(), grid->GetName());
        EXPECT_EQ(2 * grid->GetDefaultColSize(), grid->GetColSize(0));
        EXPECT_EQ(grid->GetDefaultColSize(), grid->GetColSize(1));
        EXPECT_EQ("A", grid->GetColLabelValue(0));
        EXPECT_EQ("1", grid->GetRowLabelValue(0));

        wxBitmapButton* close = nullptr;
        for (wxWindow* child : access().page(i)->GetChildren())
            if (child->GetId() == ID_BUTTON_CLOSE_PAGE)
                close = dynamic_cast<wxBitmapButton*>(child);
        ASSERT_NE(nullptr, close);
        EXPECT_EQ(wxRect(588, 2, 17, 17), close->GetRect());
        EXPECT_EQ(wxSize(16, 16), close->GetBitmapLabel().GetSize());
    }
    // macOS sets a bold font on the result notebook once it holds a grid.
    const wxFont bookFont = notebook()->GetFont();
    EXPECT_EQ(builtFor == Column::macos, bookFont.GetWeight() == wxFONTWEIGHT_BOLD);
    if (builtFor == Column::macos) {
        EXPECT_EQ(10, bookFont.GetPointSize());
        EXPECT_EQ(wxFONTFAMILY_SWISS, bookFont.GetFamily());
    }
    // Show all made the page of entry 2 first; the last page made is the
    // selected one, and its status text shows.
    EXPECT_EQ(3, notebook()->GetSelection());
    EXPECT_EQ(statuses[3], status().utf8_string());
}

// Every ticked file takes part, however many there are: past the 100 paths
// the path array starts with and the 20 of the design, and in show-all the
// page tables make room for pages past their size. A thousand real pages
// would take most of a minute to build here, so the tables are made small
// first: room is made the same way whatever their size.
TEST_F(SearchDriverTest, EveryTickedFileTakesPartAndTheTablesGrow)
{
    std::vector<wxString> files;
    std::vector<unsigned> all;
    Rows expected;
    for (int k = 0; k < 105; ++k) {
        const std::string word = "w" + std::to_string(k);
        files.push_back(wordList(word + ".txt", word + "\n"));
        all.push_back(static_cast<unsigned>(k + 1));
        expected.push_back({word});
    }
    listFiles(files);
    start();
    access().shrinkPageTables(3);
    tick(all);
    form("w", true, false, false);
    press(ID_BUTTON_SEARCH);
    EXPECT_EQ(expected, pageCells(0)) << "every one of the 105 files, in list order";
    EXPECT_TRUE(status().EndsWith(wxString::FromUTF8(", " + shownName(files[103]) + ", " + shownName(files[104]))))
        << status();

    const std::vector<unsigned> some(all.begin(), all.begin() + 25);
    tick(some);
    press(ID_BUTTON_SHOW_ALL);
    ASSERT_EQ(26u, notebook()->GetPageCount());
    EXPECT_EQ(26, access().searchIndex());
    EXPECT_GE(access().tableSize(), 26u);
    for (int i = 1; i < 26; ++i) {
        EXPECT_EQ(notebook()->GetPage(static_cast<size_t>(i)), access().page(i));
        EXPECT_EQ(access().page(i), access().grid(i)->GetParent());
        EXPECT_EQ((Rows{expected[static_cast<size_t>(i - 1)]}), pageCells(i));
        EXPECT_EQ(text(UI_SHOW_ALL_BEFORE_NAME) + shownName(files[static_cast<size_t>(i - 1)])
                      + text(UI_SHOW_ALL_AFTER_NAME),
                  pageTitle(i));
    }
    EXPECT_EQ(access().statusText(25), status());
}

} // namespace
