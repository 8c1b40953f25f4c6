// The typed text placed by the Beginning, Inside and End boxes keeps the
// meaning it has alone, in every combination of the boxes, and finds what
// grep -E finds where grep gives the text that meaning.
#include "BoxCombinations.h"
#include "GrepLines.h"
#include "PageFixture.h"

#include <array>
#include <sstream>

namespace {

using PositionBoxesTest = PageFixture;

// One cell a row, in this order; only the last is a single character.
const std::vector<std::string> cells = {
    "kaa", "aamu", "kaamu", "tikka", "a.bc", "xa.b", "xa.by", "axbc", "ab", "kox", "xko", "xkoy", "Kala", "sKAla",
    u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"m\u00c4", u8"\u00f6"};
const std::vector<std::string> cellsOfTwoOrMore(cells.begin(), cells.end() - 1);

// Cells for the texts that refer to the whole text or set how it matches.
const std::vector<std::string> wholeTextCells = {
    "aabb", "xaabb", "ab", "koira", "KOIRA", "bac", "bc", "xa", "xay", u8"кот", u8"КОТ", "123"};

// The combinations in the order of the table's columns.
const auto& combinations = BoxCombinations::all;
const auto& combinationNames = BoxCombinations::names;

// The cells found, for each combination in the order above.
using Found = std::array<std::vector<std::string>, 8>;

using Combinations = std::array<bool, 8>;

struct TypedCase {
    const char* name;
    const wchar_t* typed;
    // The text as grep -E reads it with the same meaning, written as one
    // unit that an anchor may stand beside; null where grep -E means
    // something else by it.
    const char* ere;
    bool compilesAlone;
    Found found;
    const std::vector<std::string>* searched = &cells;
    // The ere as grep -E -i reads it, for a text that ignores case.
    GrepCase ereCase = GrepCase::Sensitive;
    // The combinations that refuse the text, and the construct their
    // message names.
    Combinations refused = {};
    const wchar_t* refusedConstruct = nullptr;
};

const std::vector<std::string> none;

// The cells that begin with ka or ko, end in one, or hold one inside.
const Found kaOrKo = {{{"kaa", "kaamu", "tikka", "kox", "xko", "xkoy"},
                      {"kaa", "kaamu", "kox"},
                      {"xkoy"},
                      {"tikka", "xko"},
                      {"kaa", "kaamu", "kox", "xkoy"},
                      {"kaa", "kaamu", "tikka", "kox", "xko"},
                      {"tikka", "xko", "xkoy"},
                      {"kaa", "kaamu", "tikka", "kox", "xko", "xkoy"}}};
// The cells with a double letter: at the end kaa, at the beginning aamu.
const Found doubleLetter = {{{"kaa", "aamu", "kaamu", "tikka"},
                            {"aamu"},
                            {"kaamu", "tikka"},
                            {"kaa"},
                            {"aamu", "kaamu", "tikka"},
                            {"kaa", "aamu"},
                            {"kaa", "kaamu", "tikka"},
                            {"kaa", "aamu", "kaamu", "tikka"}}};
// The cells that hold "a.b" itself, never axbc.
const Found aDotB = {{{"a.bc", "xa.b", "xa.by"},
                     {"a.bc"},
                     {"xa.by"},
                     {"xa.b"},
                     {"a.bc", "xa.by"},
                     {"a.bc", "xa.b"},
                     {"xa.b", "xa.by"},
                     {"a.bc", "xa.b", "xa.by"}}};

// a(?R)?b alone: a run of a's and as many b's after it. At the beginning
// that is aabb and ab, at the end also xaabb; inside, the ab in the
// middle of aabb and xaabb.
const Found balancedRuns = {{{"aabb", "xaabb", "ab"},
                             {"aabb", "ab"},
                             {"aabb", "xaabb"},
                             {"aabb", "xaabb", "ab"},
                             {"aabb", "xaabb", "ab"},
                             {"aabb", "xaabb", "ab"},
                             {"aabb", "xaabb", "ab"},
                             {"aabb", "xaabb", "ab"}}};
// (*NOTEMPTY)a*: at least one a, so inside an a between two characters.
const Found someAs = {{{"aabb", "xaabb", "ab", "koira", "bac", "xa", "xay"},
                       {"aabb", "ab"},
                       {"aabb", "xaabb", "bac", "xay"},
                       {"koira", "xa"},
                       {"aabb", "xaabb", "ab", "bac", "xay"},
                       {"aabb", "ab", "koira", "xa"},
                       {"aabb", "xaabb", "koira", "bac", "xa", "xay"},
                       {"aabb", "xaabb", "ab", "koira", "bac", "xa", "xay"}}};
// (*NOTEMPTY_ATSTART)a*: the empty match counts except at the very start,
// so only the beginning needs an a.
const Found emptyAfterTheStart = {
    {wholeTextCells, {"aabb", "ab"}, wholeTextCells, wholeTextCells, wholeTextCells, wholeTextCells, wholeTextCells,
     wholeTextCells}};
// a(*ACCEPT)b is done at the a: at the beginning a cell that begins with
// one; every other placed form is refused.
const Found acceptedAtA = {{{"aabb", "xaabb", "ab", "koira", "bac", "xa", "xay"},
                            {"aabb", "ab"},
                            none,
                            none,
                            none,
                            none,
                            none,
                            {"aabb", "xaabb", "ab", "koira", "bac", "xa", "xay"}}};
const Combinations refusedWhereSomethingFollows = {false, false, true, true, true, true, true, false};
const Combinations refusedWhereverPlaced = {false, true, true, true, true, true, true, false};
// A group named R beside a call of the whole text: the anchors' test for a
// call would test the group instead, so every placed form is refused.
const Found balancedRunsUnplaced = {{balancedRuns[0], none, none, none, none, none, none, balancedRuns[7]}};
const Found koiraItself = {{{"koira"}, {"koira"}, none, {"koira"}, {"koira"}, {"koira"}, {"koira"}, {"koira"}}};
// Case ignored: every letter is upper case, Latin and Cyrillic alike, and
// only 123 is not lower case.
const std::vector<std::string> withLetters(wholeTextCells.begin(), wholeTextCells.end() - 1);
const Found anyLetter = {{withLetters,
                          withLetters,
                          {"aabb", "xaabb", "koira", "KOIRA", "bac", "xay", u8"кот", u8"КОТ"},
                          withLetters,
                          withLetters,
                          withLetters,
                          withLetters,
                          withLetters}};
const Found noLetter = {{{"123"}, {"123"}, {"123"}, {"123"}, {"123"}, {"123"}, {"123"}, {"123"}}};

const TypedCase typedCases[] = {
    {"Alternation", L"ka|ko", "(ka|ko)", true, kaOrKo},
    // Under (?x) the blanks are nothing and the comment runs to the end.
    {"AlternationWithComment", L"(?x) k a | k o  # ka or ko", nullptr, true, kaOrKo},
    {"BackReference", L"(.)\\1", "(.)\\1", true, doubleLetter},
    {"NamedBackReference", L"(?<c>.)\\k<c>", nullptr, true, doubleLetter},
    {"StartSettings", L"(*UCP)(*LIMIT_MATCH=5000)(.)\\1", nullptr, true, doubleLetter},
    // Quoted to the end: the dot is a dot, never axbc.
    {"QuoteWithoutEnd", L"\\Qa.b", nullptr, true, aDotB},
    // "a." quoted, then any character: in these cells always "a.b".
    {"QuoteThenMore", L"\\Qa.\\E.", nullptr, true, aDotB},
    {"LiteralDirector", L"***=a.b", nullptr, true, aDotB},
    // Case folded by the director's embedded option.
    {"AdvancedDirectorWithOption",
     L"***:(?i)KA",
     nullptr,
     true,
     {{{"kaa", "kaamu", "tikka", "Kala", "sKAla"},
       {"kaa", "kaamu", "Kala"},
       {"sKAla"},
       {"tikka"},
       {"kaa", "kaamu", "Kala", "sKAla"},
       {"kaa", "kaamu", "tikka", "Kala"},
       {"tikka", "sKAla"},
       {"kaa", "kaamu", "tikka", "Kala", "sKAla"}}}},
    // Balanced only once wrapped.
    {"Unbalanced", L"a)|(b", nullptr, false, {{none, none, none, none, none, none, none, none}}},
    {"LoneParenthesis", L"(", nullptr, false, {{none, none, none, none, none, none, none, none}}},
    // Every cell wherever "^" or "$" stands; Inside needs two characters.
    {"Empty",
     L"",
     "",
     true,
     {{cells, cells, cellsOfTwoOrMore, cells, cells, cells, cells, cells}}},
    {"BracketClass",
     L"[\u00e4\u00f6]",
     u8"[\u00e4\u00f6]",
     true,
     {{{u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"\u00f6"},
       {u8"\u00f6ljy", u8"\u00f6"},
       {u8"p\u00e4iv\u00e4"},
       {u8"p\u00e4iv\u00e4", u8"\u00f6"},
       {u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"\u00f6"},
       {u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"\u00f6"},
       {u8"p\u00e4iv\u00e4", u8"\u00f6"},
       {u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"\u00f6"}}}},
    {"NamedClass",
     L"[[:upper:]]",
     "[[:upper:]]",
     true,
     {{{"Kala", "sKAla", u8"m\u00c4"},
       {"Kala"},
       {"sKAla"},
       {u8"m\u00c4"},
       {"Kala", "sKAla"},
       {"Kala", u8"m\u00c4"},
       {"sKAla", u8"m\u00c4"},
       {"Kala", "sKAla", u8"m\u00c4"}}}},
    // A call of the whole text calls the text, not the placed pattern.
    {"WholeRecursion", L"a(?R)?b", nullptr, true, balancedRuns, &wholeTextCells},
    {"WholeRecursionByNumber", L"a(?0)?b", nullptr, true, balancedRuns, &wholeTextCells},
    {"WholeRecursionOniguruma", L"a\\g<0>?b", nullptr, true, balancedRuns, &wholeTextCells},
    {"WholeRecursionBesideGroupR", L"(?<R>a)(?R)?b", nullptr, true, balancedRunsUnplaced, &wholeTextCells,
     GrepCase::Sensitive, refusedWhereverPlaced, L"(?R)"},
    // The empty a* does not count, inside as alone.
    {"NotEmpty", L"(*NOTEMPTY)a*", "(a+)", true, someAs, &wholeTextCells},
    {"NotEmptyAtStart", L"(*NOTEMPTY_ATSTART)a*", nullptr, true, emptyAfterTheStart, &wholeTextCells},
    {"Accept", L"a(*ACCEPT)b", nullptr, true, acceptedAtA, &wholeTextCells, GrepCase::Sensitive,
     refusedWhereSomethingFollows, L"(*ACCEPT)"},
    // The comment ends at a NUL, the line end that (*NUL) chooses.
    {"CommentUnderNulLineEnds", L"(*NUL)(?x)koira#dog", "(koira)", true, koiraItself, &wholeTextCells},
    {"CaselessUpper", L"(?i)[[:upper:]]", "[[:upper:]]", true, anyLetter, &wholeTextCells, GrepCase::Ignored},
    {"CaselessNotLower", L"(?i)[^[:lower:]]", "[^[:lower:]]", true, noLetter, &wholeTextCells, GrepCase::Ignored},
    {"CaselessLowerByDirector", L"***:(?i)[[:lower:]]", "[[:lower:]]", true, anyLetter, &wholeTextCells,
     GrepCase::Ignored},
};

// The anchored forms of an ERE unit as grep -E is given them, one a line:
// a cell found by any line is found.
std::vector<std::string> anchoredEres(const std::string& unit, PositionBoxes boxes)
{
    if (boxes.beginning == boxes.inside && boxes.inside == boxes.end)
        return {unit};
    std::vector<std::string> eres;
    if (boxes.beginning)
        eres.push_back("^" + unit);
    if (boxes.inside)
        eres.push_back(".+" + unit + ".+");
    if (boxes.end)
        eres.push_back(unit + "$");
    return eres;
}

// The lines that grep -E finds with any of the expressions.
std::vector<std::string> grepFinds(const std::vector<std::string>& eres, const std::vector<std::string>& lines,
                                   GrepCase letterCase = GrepCase::Sensitive)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::vector<std::string> found;
    for (int n : grepMatchingLines(eres, text, letterCase))
        found.push_back(lines[static_cast<size_t>(n)]);
    return found;
}

std::vector<std::string> firstCells(Search& page)
{
    std::vector<std::string> found;
    for (int r = 0; r < page.getNumberOfResults(); ++r)
        found.push_back(page.getMatchRow(r, 0).utf8_string());
    return found;
}

class TypedTextInBoxes : public PageFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextInBoxes, KeepsItsMeaningInEveryCombination)
{
    const TypedCase& c = GetParam();
    std::string text;
    for (const std::string& cell : *c.searched)
        text += cell + "\n";
    const wxString list = wordList("cells.txt", text);
    const wxString typed(c.typed);

    for (size_t k = 0; k < combinations.size(); ++k) {
        SCOPED_TRACE(combinationNames[k]);
        LogCapture::instance().clear();
        Search* page = search({list}, SearchPattern(typed, combinations[k]), 0);
        EXPECT_EQ(c.found[k], firstCells(*page));

        if (c.compilesAlone && !c.refused[k]) {
            EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
        } else {
            // Named as typed, in the toolkit's words; a refusal names the
            // construct too.
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_TRUE(LogCapture::instance().hasError({"Invalid regular expression '" + typed + "': "}))
                << LogCapture::instance().dump();
            if (c.refused[k]) {
                EXPECT_TRUE(LogCapture::instance().hasError({"': " + wxString(c.refusedConstruct)}))
                    << LogCapture::instance().dump();
            }
        }
        if (c.ere) {
            EXPECT_EQ(c.found[k], grepFinds(anchoredEres(c.ere, combinations[k]), *c.searched, c.ereCase))
                << "grep -E";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedTextInBoxes, ::testing::ValuesIn(typedCases),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// A newline setting moves where "$" matches, also before a final line end
// of its convention; at the end still means where the cell ends. The cell
// xa<CR> holds a lone CR, which word lists keep.
TEST_F(PositionBoxesTest, NewlineSettingLeavesTheEndAtTheCellsEnd)
{
    const wxString list = wordList("cells.txt", "xa\r,1\nxa,2\n");
    const struct {
        const char* typed;
        size_t combination;
        std::vector<std::string> found;
    } cases[] = {
        {"(*CR)a", 3, {"xa"}},
        {"(*ANYCRLF)a", 3, {"xa"}},
        {"(*ANY)a", 3, {"xa"}},
        {"(*CR)a", 5, {"xa"}},
        {"(*CR)xa", 6, {"xa"}},
        {"(*CR)a", 0, {"xa\r", "xa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + combinationNames[c.combination]);
        Search* page = search({list}, SearchPattern(c.typed, combinations[c.combination]), 0);
        EXPECT_EQ(c.found, firstCells(*page));
    }
}

// Debian's American word list, where it is installed: a double letter at
// the end, and at either end, finds the words that grep -E finds.
TEST_F(PositionBoxesTest, RealWordListAgreesWithGrep)
{
    const wxString words = "/usr/share/dict/american-english";
    if (!fileExists(words))
        GTEST_SKIP() << "wamerican is not installed";
    std::vector<std::string> lines;
    std::istringstream text(readBytes(words));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // End, and Beginning+End.
    for (size_t k : {3, 5}) {
        SCOPED_TRACE(combinationNames[k]);
        Search* page = search({words}, SearchPattern("(.)\\1", combinations[k]), 0);
        const std::vector<std::string> byGrep = grepFinds(anchoredEres("(.)\\1", combinations[k]), lines);
        EXPECT_FALSE(byGrep.empty());
        EXPECT_EQ(byGrep, firstCells(*page));
    }
}

} // namespace
