// Comparing two words under a collation, ignored characters, case folding
// and comparison from the end, in both orders of each pair.
#include "CollationFixture.h"

namespace {

// One row of the table below: the collation, the ignored-characters file and both switches it is
// compared under, and the pair of words with the result expected for them.
struct CompareCase {
    const char* what;
    const wchar_t* collation; // the collation string, after the first character
    // Each line holds a character, a comma and its replacement; as the cases show, an empty
    // replacement or "$" drops the character, and pairs apply in file order, so a later pair can
    // act on an earlier one's result but not the reverse.
    const char* ignored;      // the ignored-characters file
    bool foldCase;
    // Passed to setReversedCollation, so the words are compared from their last characters, as in
    // the "reversed" cases.
    bool fromEnd;
    const wchar_t* first;
    const wchar_t* second;
    int expected; // compare(first, second); the swapped pair gives the opposite
};

// Example, "folding leaves the shorter first": with AaBb, "Ba" against "b" folds B onto b, so "b"
// is a prefix of "Ba" and the shorter word comes first, giving 1; unfolded, B ranks before b,
// giving -1.
const CompareCase compareCases[] = {
    {"unlisted before listed", L"AaBb\n", "", false, false, L"x", L"A", -1},
    {"unlisted characters rank alike", L"AaBb\n", "", false, false, L"xa", L"ya", 0},
    {"case counts", L"AaBb\n", "", false, false, L"Ab", L"ab", -1},
    {"folded case partners are equal", L"AaBb\n", "", true, false, L"Ab", L"ab", 0},
    {"upper-case rank without folding", L"AaBb\n", "", false, false, L"Ba", L"b", -1},
    {"folding leaves the shorter first", L"AaBb\n", "", true, false, L"Ba", L"b", 1},
    {"non-ASCII pairs", L"Aa\u00c4\u00e4Bb\n", "", false, false, L"\u00e4", L"B", -1},
    {"non-ASCII pairs folded", L"Aa\u00c4\u00e4Bb\n", "", true, false, L"\u00c4b", L"\u00e4B", 0},
    {"odd collation: last character has no partner", L"AaB", "", true, false, L"B", L"a", 1},
    {"odd collation: pairs before the last still fold", L"AaB", "", true, false, L"A", L"a", 0},
    {"a line end shifts the later pairs", L"Aa\nBb", "", true, false, L"B", L"b", -1},
    {"a fold is not folded again", L"BcAB", "", true, false, L"A", L"B", -1},
    {"only the first occurrence ranks", L"AaBbA", "", false, false, L"A", L"a", -1},
    {"shorter of equal prefixes first", L"AaBb\n", "", false, false, L"ab", L"abA", -1},
    {"equal words", L"AaBb\n", "", false, false, L"ab", L"ab", 0},
    {"reversed: last characters decide", L"AaBbCc", "", false, true, L"ba", L"ca", -1},
    {"reversed: last character first", L"AaBbCc", "", false, true, L"ba", L"ab", -1},
    {"reversed: shorter first on a tie", L"AaBbCc", "", false, true, L"a", L"ba", -1},
    {"reversed with folding", L"AaBbCc", "", true, true, L"aB", L"Ab", 0},
    {"reversed with dropped characters", L"AaBbCc", "-,\n", false, true, L"a-b", L"ab", 0},
    {"a dropped character is gone", L"AaBb\n", "-,\n", false, false, L"a-b", L"ab", 0},
    {"X,$ drops X as well", L"AaBb\n", "-,$\n", false, false, L"-b", L"b", 0},
    {"all-dropped word is empty", L"AaBb\n", "-,\n',\n", false, false, L"-'-", L"", 0},
    {"two all-dropped words are equal", L"AaBb\n", "-,\n',\n", false, false, L"--", L"''", 0},
    {"all-dropped word before any word", L"AaBb\n", "-,\n',\n", false, false, L"-'", L"x", -1},
    {"a literal $ drops out", L"AaBb\n", "", false, false, L"a$b", L"ab", 0},
    {"a table entry can keep $", L"AaBbCc", "$,c\n", false, false, L"a$b", L"acb", 0},
    {"a kept $ compares as its replacement", L"AaBbCc", "$,c\n", false, false, L"a$b", L"ab", 1},
    {"a replacement compares as its target", L"AaBbCc", "x,b\n", false, false, L"axc", L"abc", 0},
    {"pairs chain forwards", L"AaBbCc", "a,b\nb,c\n", false, false, L"a", L"c", 0},
    // Backwards, a would become c as b does.
    {"pairs never chain backwards", L"AaBbCc", "b,c\na,b\n", false, false, L"a", L"b", -1},
    {"a replacement is folded", L"AaBbCc", "x,B\n", true, false, L"x", L"b", 0},
    {"empty collation orders by length", L"", "", false, false, L"zz", L"a", 1},
    {"empty collation: same length is equal", L"", "", false, false, L"ab", L"ba", 0},
    {"empty collation, reversed", L"", "", false, true, L"b", L"aa", -1},
    {"both empty", L"AaBb\n", "", false, false, L"", L"", 0},
    {"characters beyond the flat table", L"\u4e00\u4e01\U0001F600\U0001F601", "", true, false,
     L"\U0001F601", L"\u4e01", 1},
    {"a dropped character beyond the flat table", L"Aa", "\U0001F600,\n", false, false,
     L"a\U0001F600", L"a", 0},
};

// An empty subclass that gives the suite its own name while keeping the fixture's reset of the
// process-wide switches and table.
class CompareWords : public CollationFixture {};

TEST_F(CompareWords, CasesInBothOrders)
{
    for (const CompareCase& c : compareCases) {
        SCOPED_TRACE(c.what);
        // The fixture resets only between tests, so every case sets the table and both switches
        // itself; otherwise a case would inherit the previous row's state.
        loadIgnored(c.ignored);
        PelvarCollation::setIgnoreCase(c.foldCase);
        PelvarCollation::setReversedCollation(c.fromEnd);
        // The switches are set before the collation is built and given its string.
        PelvarCollation collation(nullptr, 0);
        collation.setCollationString(c.collation);
        // Both orders are checked, so a result of 0 must hold either way and a nonzero result must
        // flip its sign when the words swap.
        EXPECT_EQ(c.expected, CollationTestAccess::compare(collation, c.first, c.second));
        EXPECT_EQ(-c.expected, CollationTestAccess::compare(collation, c.second, c.first));
    }
}

} // namespace
