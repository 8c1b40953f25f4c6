// Ordering result rows by one column under the collation, held against a
// literal ordering row by row.
#include "CollationFixture.h"
#include "LiteralOrdering.h"

#include "StringTable.h"

#include <map>
#include <random>

namespace {

// A table whose column 0 holds the given words and column 1 the row number.
StringTable tableOf(const std::vector<wxString>& words)
{
    StringTable table(words.size(), 2);
    for (size_t r = 0; r < words.size(); ++r) {
        table.rows()[r][0] = words[r];
        table.rows()[r][1] = wxString::Format("%zu", r);
    }
    return table;
}

// The row numbers of the first count entries of an ordered row array.
std::vector<int> rowNumbers(const StringTable& table, wxString* const* ordered, size_t count)
{
    // Rows are identified by the address of their row array, not by their words, so equal keys
    // still map to distinct row numbers; an address not in the table maps to -1.
    std::map<const wxString*, int> number;
    for (size_t r = 0; r < table.rowCount(); ++r)
        number[table.rows()[r]] = static_cast<int>(r);
    std::vector<int> rows;
    for (size_t i = 0; i < count; ++i) {
        const auto it = number.find(ordered[i]);
        rows.push_back(it == number.end() ? -1 : it->second);
    }
    return rows;
}

// Sorts all rows by the given column under collationText and returns the row numbers in sorted
// order, with column 0 as the default.
std::vector<int> ordered(const StringTable& table, const wxString& collationText, int column = 0)
{
    const int rows = static_cast<int>(table.rowCount());
    PelvarCollation collation(table.rows(), rows);
    collation.setCollationString(collationText);
    collation.sortArray(table.rows(), rows, column);
    return rowNumbers(table, collation.getSortedPointer(), table.rowCount());
}

std::vector<int> range(int from, int to)
{
    std::vector<int> numbers;
    for (int i = from; i < to; ++i)
        numbers.push_back(i);
    return numbers;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class OrderRows : public CollationFixture {};

// Sorting zero rows must still leave a non-null sorted pointer array.
TEST_F(OrderRows, EmptyAndSingleTables)
{
    StringTable none(0, 1);
    PelvarCollation empty(none.rows(), 0);
    empty.sortArray(none.rows(), 0, 0);
    EXPECT_NE(nullptr, empty.getSortedPointer());

    EXPECT_EQ(std::vector<int>{0}, ordered(tableOf({"b"}), "AaBb\n"));
}

TEST_F(OrderRows, PlacesOfEqualKeys)
{
    struct Case {
        const char* what;
        std::vector<wxString> words;
        std::vector<int> expected;
    };
    // With "AaBb", {"b", "a", "b", "a"} orders the a's (rows 1, 3) before the b's (rows 0, 2),
    // each group in table order; from 52 equal keys the later rows are placed from entry 25 on,
    // and the cases pin down those exact positions.
    const Case cases[] = {
        {"equal keys keep table order", {"b", "a", "b", "a"}, {1, 3, 0, 2}},
        {"51 equal keys keep table order", std::vector<wxString>(51, "a"), range(0, 51)},
        {"the 52nd equal key goes to entry 25", std::vector<wxString>(52, "a"),
         concat({range(0, 25), {51}, range(25, 51)})},
        {"the 53rd goes to the mid of 0 and 52", std::vector<wxString>(53, "a"),
         concat({range(0, 25), {51, 52}, range(25, 51)})},
        {"keys equal only under the collation", {"ax", "a", "ay", "bx", "by"}, {1, 0, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, ordered(tableOf(c.words), "AaBb\n"));
    }
}

// Three rows whose two columns order differently.
const wxString twoColumns[3][2] = {{"a", "c"}, {"b", "a"}, {"c", "b"}};

StringTable twoColumnTable()
{
    StringTable table(3, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            table.rows()[r][c] = twoColumns[r][c];
    return table;
}

TEST_F(OrderRows, OrdersByTheGivenColumnAndLeavesTheTableAlone)
{
    StringTable table = twoColumnTable();
    // Row pointers are saved so the loop below can check that sorting left the table's own row
    // order untouched.
    wxString* const before[3] = {table.rows()[0], table.rows()[1], table.rows()[2]};

    // Column 1 holds c, a, b, so ordering by it gives rows 1, 2, 0; column 0 would have given 0,
    // 1, 2.
    EXPECT_EQ((std::vector<int>{1, 2, 0}), ordered(table, "AaBbCc", 1));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(before[r], table.rows()[r]);
        EXPECT_EQ(twoColumns[r][0], table.rows()[r][0]);
        EXPECT_EQ(twoColumns[r][1], table.rows()[r][1]);
    }
}

TEST_F(OrderRows, NeverOrdersMoreRowsThanTheTableHolds)
{
    StringTable table = tableOf({"c", "b", "a"});
    // The collation is built for 2 rows while sortArray is asked for 3; only "c" and "b" are
    // ordered, giving rows 1 and 0.
    PelvarCollation collation(table.rows(), 2);
    collation.setCollationString("AaBbCc");
    collation.sortArray(table.rows(), 3, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), rowNumbers(table, collation.getSortedPointer(), 2));
}

TEST_F(OrderRows, ARepeatedCallOrdersAfresh)
{
    StringTable table = twoColumnTable();
    PelvarCollation collation(table.rows(), 3);
    collation.setCollationString("AaBbCc");
    collation.sortArray(table.rows(), 3, 0);
    // The second call sorts by column 1 and replaces the first result; keeping the order by column
    // 0 would have left 0, 1, 2.
    collation.sortArray(table.rows(), 3, 1);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), rowNumbers(table, collation.getSortedPointer(), 3));
}

TEST_F(OrderRows, SwitchesChangeOnlyTheNextOrdering)
{
    StringTable table = tableOf({"ab", "ba"});
    PelvarCollation first(table.rows(), 2);
    first.setCollationString("AaBb");
    first.sortArray(table.rows(), 2, 0);

    // The switch is static and acts on sorts made after it: the new ordering puts "ba" first,
    // while first's earlier result stays 0, 1.
    PelvarCollation::setReversedCollation(true);
    EXPECT_EQ((std::vector<int>{1, 0}), ordered(table, "AaBb"));
    EXPECT_EQ((std::vector<int>{0, 1}), rowNumbers(table, first.getSortedPointer(), 2));
}

TEST_F(OrderRows, LargeCollationTableAndKeys)
{
    // 10,000 ignored pairs, a collation of 100,000 characters and keys of
    // 100,000 characters.
    std::string pairs;
    // Each line pairs one supplementary-plane character with nothing after the comma; these are
    // the characters dropped from keys below.
    for (int i = 0; i < 10000; ++i)
        pairs += u8(wxString(wxUniChar(0x10000 + i))) + ",\n";
    loadIgnored(pairs);
    wxString collationText;
    // The collation lists 100,000 characters as 50,000 adjacent pairs; with case ignored, the two
    // characters of a pair compare as one.
    for (int i = 0; i < 50000; ++i) {
        collationText += wxUniChar(0x20000 + 2 * i);
        collationText += wxUniChar(0x20000 + 2 * i + 1);
    }
    PelvarCollation::setIgnoreCase(true);

    // Both long words are the same but for their last character; the
    // dropped characters in the second change nothing.
    wxString early, late;
    // Both words run through the same 100,000 characters; late also carries a dropped character at
    // every tenth position, so after dropping, the two match up to their last character.
    for (int i = 0; i < 100000; ++i) {
        early += wxUniChar(0x20000 + i % 100000);
        late += wxUniChar(0x20000 + i % 100000);
        if (i % 10 == 0)
            late += wxUniChar(0x10000 + i % 10000);
    }
    // 99996 and 99999 fall in different pairs, so early sorts before late; the one-character word
    // comes last, since its first character is the collation's last, giving 1, 0, 2.
    early.Last() = wxUniChar(0x20000 + 99996);
    StringTable table = tableOf({late, early, wxString(wxUniChar(0x20000 + 99999))});
    EXPECT_EQ((std::vector<int>{1, 0, 2}), ordered(table, collationText));
}

// Words of a tiny alphabet, so that many keys are equal or differ only in
// case, in dropped or replaced characters, or in length; some share a long
// stem at their start or end, so that keys agree far into them.
std::vector<wxString> randomWords(std::mt19937& random, size_t count)
{
    const wchar_t letters[] = L"AaBbCcxy-'$";
    const std::vector<wxString> common = {"a", "Ab", "ab", "b-", "ba"};
    const std::vector<wxString> stems = {"abAbaBbaab", "abAb-aBbaaB"};
    std::uniform_int_distribution<int> pick(0, 9);
    // The literal's size counts its terminating null, so the last letter's index is size minus 2.
    std::uniform_int_distribution<size_t> letter(0, sizeof letters / sizeof letters[0] - 2);
    std::uniform_int_distribution<size_t> length(0, 4);
    std::uniform_int_distribution<size_t> which(0, common.size() - 1);
    std::uniform_int_distribution<size_t> stem(0, stems.size() - 1);
    auto randomLetters = [&] {
        wxString text;
        for (size_t n = length(random); n > 0; --n)
            text += letters[letter(random)];
        return text;
    };
    std::vector<wxString> words;
    for (size_t i = 0; i < count; ++i) {
        // Four in ten words come from the common list, one in ten puts random letters after a
        // stem, one in ten before it, and four in ten are random letters, possibly empty.
        const int kind = pick(random);
        if (kind < 4)
            words.push_back(common[which(random)]);
        else if (kind == 4)
            words.push_back(stems[stem(random)] + randomLetters());
        else if (kind == 5)
            words.push_back(randomLetters() + stems[stem(random)]);
        else
            words.push_back(randomLetters());
    }
    return words;
}

TEST_F(OrderRows, MatchesTheLiteralOrderingRowByRow)
{
    // Characters the words never use lengthen the collation, so that a key's
    // packed head holds fewer characters than the stems.
    const wxString collationText = "AaBbCc" + wxString('0', 24) + "\n";
    // Three ignore pairs: "-" is dropped, and "y" and "C" are paired with "x" and "B".
    loadIgnored("-,\ny,x\nC,B\n");
    const std::vector<CharsToBeIgnored> table = CollationTestAccess::table();
    ASSERT_EQ(3u, table.size());

    // The largest table spans more than two of the blocks that the fast
    // ordering sorts in the cache; one switch setting is enough there.
    std::mt19937 random(20240611);
    // Sizes around 51 and 101 cross the row counts where the placement of equal keys changes.
    const size_t sizes[] = {2, 50, 51, 52, 53, 101, 102, 400, 3000, 33000};
    for (size_t size : sizes) {
        const StringTable words = tableOf(randomWords(random, size));
        // Sizes above 3000 run only flags 3, reversed with folding; smaller sizes run all four
        // combinations.
        for (int flags = size > 3000 ? 3 : 0; flags < 4; ++flags) {
            const bool reversed = flags & 1;
            const bool ignoreCase = flags & 2;
            SCOPED_TRACE(testing::Message() << size << " rows, reversed " << reversed << ", folding "
                                            << ignoreCase);
            PelvarCollation::setReversedCollation(reversed);
            PelvarCollation::setIgnoreCase(ignoreCase);
            const int rows = static_cast<int>(size);

            PelvarCollation collation(words.rows(), rows);
            collation.setCollationString(collationText);
            collation.sortArray(words.rows(), rows, 0);
            const std::vector<int> fast = rowNumbers(words, collation.getSortedPointer(), size);

            LiteralOrdering literal(collationText, table, reversed, ignoreCase);
            const std::vector<wxString*> expected = literal.order(words.rows(), rows, 0);
            // Each result is checked against a literal ordering built from the same collation
            // text, ignore table and switches.
            ASSERT_EQ(rowNumbers(words, expected.data(), size), fast);
        }
    }
}

TEST_F(OrderRows, ComparisonMatchesTheLiteralOne)
{
    const wxString collationText = "AaBbC";
    loadIgnored("-,\ny,x\nC,B\nx,$\n$,A\n");
    const std::vector<CharsToBeIgnored> table = CollationTestAccess::table();
    std::mt19937 random(7);
    const std::vector<wxString> words = randomWords(random, 300);
    for (int flags = 0; flags < 4; ++flags) {
        const bool reversed = flags & 1;
        const bool ignoreCase = flags & 2;
        PelvarCollation::setReversedCollation(reversed);
        PelvarCollation::setIgnoreCase(ignoreCase);
        // A collation over no rows is used here only for comparing two words.
        PelvarCollation collation(nullptr, 0);
        collation.setCollationString(collationText);
        LiteralOrdering literal(collationText, table, reversed, ignoreCase);
        // Each word is compared only with the word after it, so 300 words give 299 comparisons per
        // setting.
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            const wxString& a = words[i];
            const wxString& b = words[i + 1];
            // With reversed set, the literal's reversed comparison is the one to match.
            const int expected = reversed ? literal.reversedCompare2(a, b) : literal.compare2(a, b);
            ASSERT_EQ(expected, CollationTestAccess::compare(collation, a, b))
                << a << " / " << b << ", reversed " << reversed << ", folding " << ignoreCase;
        }
    }
}

} // namespace
