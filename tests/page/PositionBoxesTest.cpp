// The typed text placed by the Beginning, Inside and End boxes keeps the
// meaning it has alone, in every combination of the boxes, and finds what
// grep -E finds where grep gives the text that meaning.
#include "GrepLines.h"
#include "PageFixture.h"

#include <array>
#include <sstream>

namespace {

// One cell a row, in this order; only the last is a single character.
const std::vector<std::string> cells = {
    "kaa", "aamu", "kaamu", "tikka", "a.bc", "xa.b", "xa.by", "axbc", "ab", "kox", "xko", "xkoy", "Kala", "sKAla",
    u8"p\u00e4iv\u00e4", u8"\u00f6ljy", u8"m\u00c4", u8"\u00f6"};
const std::vector<std::string> cellsOfTwoOrMore(cells.begin(), cells.end() - 1);

// The combinations in the order of the table's columns.
const std::array<PositionBoxes, 8> combinations = {{{false, false, false},
                                                    {true, false, false},
                                                    {false, true, false},
                                                    {false, false, true},
                                                    {true, true, false},
                                                    {true, false, true},
                                                    {false, true, true},
                                                    {true, true, true}}};
const std::array<const char*, 8> combinationNames = {
    "no box", "Beginning", "Inside", "End", "Beginning+Inside", "Beginning+End", "Inside+End", "all three"};

// The cells found, for each combination in the order above.
using Found = std::array<std::vector<std::string>, 8>;

struct TypedCase {
    const char* name;
    const wchar_t* typed;
    // The text as grep -E reads it with the same meaning, written as one
    // unit that an anchor may stand beside; null where grep -E means
    // something else by it.
    const char* ere;
    bool compilesAlone;
    Found found;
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
std::vector<std::string> grepFinds(const std::vector<std::string>& eres, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::vector<std::string> found;
    for (int n : grepMatchingLines(eres, text))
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

class TypedTextInBoxes : public PageTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextInBoxes, KeepsItsMeaningInEveryCombination)
{
    const TypedCase& c = GetParam();
    std::string text;
    for (const std::string& cell : cells)
        text += cell + "\n";
    const wxString list = wordList("cells.txt", text);
    const wxString typed(c.typed);

    for (size_t k = 0; k < combinations.size(); ++k) {
        SCOPED_TRACE(combinationNames[k]);
        LogCapture::instance().clear();
        Search* page = search({list}, SearchPattern(typed, combinations[k]), 0);
        EXPECT_EQ(c.found[k], firstCells(*page));

        if (c.compilesAlone) {
            EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
        } else {
            // Named as typed, in the toolkit's words.
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_TRUE(LogCapture::instance().hasError({"Invalid regular expression '" + typed + "': "}))
                << LogCapture::instance().dump();
        }
        if (c.ere) {
            EXPECT_EQ(c.found[k], grepFinds(anchoredEres(c.ere, combinations[k]), cells))
                << "grep -E";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedTextInBoxes, ::testing::ValuesIn(typedCases),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Debian's American word list, where it is installed: a double letter at
// the end, and at either end, finds the words that grep -E finds.
TEST_F(PageTest, RealWordListAgreesWithGrep)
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
