// Reading the ignored-characters and collation files: the lines each
// makes into a table, and files that are missing or not UTF-8 text.
#include "CollationFixture.h"

#include "PlatformColumns.h"

#include <LogCapture.h>

namespace {

using Pairs = std::vector<std::pair<wxChar, wxChar>>;

// Copies the shared ignored-characters table, read through CollationTestAccess::table(), into
// (ignored, replacement) pairs in table order, so that a case can compare the whole table with one
// EXPECT_EQ; an empty table gives an empty vector.
Pairs tablePairs()
{
    Pairs pairs;
    for (const CharsToBeIgnored& entry : CollationTestAccess::table())
        pairs.emplace_back(entry.ignoredChar, entry.replaceChar);
    return pairs;
}

// One file's bytes and the pairs the table must hold, in order, once loadIgnored has read them.
struct IgnoredCase {
    const char* what;
    std::string bytes;
    Pairs expected;
};

class IgnoredCharsFile : public CollationFixture {};

TEST_F(IgnoredCharsFile, LineRules)
{
    // A worked case: in "a,,b\n" the commas stand at positions 1 and 2, so the first pairs a with
    // ',' and the second pairs ',' with 'b'. A comma with nothing after it on its line pairs its
    // left character with '$'.
    const IgnoredCase cases[] = {
        {"one pair", "a,b\n", {{'a', 'b'}}},
        {"a comma can be replaced", "a,,b\n", {{'a', ','}, {',', 'b'}}},
        {"only the characters next to the comma", "ab,cd\n", {{'b', 'c'}}},
        {"several pairs on one line", "a,b,c\n", {{'a', 'b'}, {'b', 'c'}}},
        {"a comma at the line end drops", "X,\n", {{'X', '$'}}},
        {"a leading comma makes nothing", ",a\n", {}},
        {"a last line without line end makes nothing", "a,b\nc,d", {{'a', 'b'}}},
        {"CR LF reads like LF", "a,b\r\nc,\r\n", {{'a', 'b'}, {'c', '$'}}},
        {"a lone CR ends a line", "a,b\rc,d\r", {{'a', 'b'}, {'c', 'd'}}},
        {"empty lines make nothing", "\n\n\r\n", {}},
        {"a BOM before a comma makes a pair", "\xEF\xBB\xBF,a\n", {{0xFEFF, 'a'}}},
        {"a BOM elsewhere is an ordinary character", "\xEF\xBB\xBF" "a,b\n", {{'a', 'b'}}},
        {"non-ASCII characters", u8(L"\u00e4,a\n\u0451,\n"), {{0x00e4, 'a'}, {0x0451, '$'}}},
        {"Ctrl-Z ends the text on windows only", "a,b\n\x1A" "c,d\n",
         builtFor == Column::windows ? Pairs{{'a', 'b'}} : Pairs{{'a', 'b'}, {'c', 'd'}}},
        {"an empty file", "", {}},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is cleared before each load, so the check below sees only what this one load
        // logged; a valid file must log nothing.
        LogCapture::instance().clear();
        loadIgnored(c.bytes);
        EXPECT_EQ(c.expected, tablePairs());
        EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
    }
}

// Bytes that are not UTF-8 text, whichever platform reads them: none of
// their characters reaches the table.
const std::pair<const char*, std::string> notUtf8[] = {
    {"a byte that starts no character", "a,b\n\xFF,c\n"},
    {"a cut sequence", "a,b\n\xC3,c\n"},
    {"a surrogate", "a,b\n\xED\xA0\x80,c\n"},
    {"an overlong form", "a,b\n\xE0\x80\x80,c\n"},
    {"beyond U+10FFFF", "a,b\n\xF4\x90\x80\x80,c\n"},
    {"UTF-16 with its mark", std::string("\xFF\xFE" "a\0,\0b\0\n\0", 10)},
    // Valid UTF-8, but no text: a zero byte would cut it short.
    {"a zero byte", std::string("a,b\n\0c,d\n", 9)},
    {"UTF-16 without its mark", std::string("a\0,\0b\0\n\0", 8)},
};

TEST_F(IgnoredCharsFile, NotUtf8EmptiesTheTableAndIsLoggedOnce)
{
    for (const auto& c : notUtf8) {
        SCOPED_TRACE(c.first);
        // Loading a valid one-pair file first makes the table non-empty, so an empty table
        // afterwards shows that the bad file emptied it, not that it was never filled.
        loadIgnored("x,y\n");
        // Clearing after the valid load leaves only the bad file's entries, and exactly one must
        // be there.
        LogCapture::instance().clear();
        loadIgnored(c.second);
        EXPECT_TRUE(tablePairs().empty());
        ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({"ignored-", "as an ignored-characters file", "not UTF-8 text"}))
            << LogCapture::instance().dump();
    }
}

TEST_F(IgnoredCharsFile, EachLoadReplacesTheTable)
{
    // Ten lines, "a,\n" through "j,\n", each give one pair with '$'.
    std::string ten;
    for (char c = 'a'; c < 'a' + 10; ++c)
        ten += std::string(1, c) + ",\n";
    loadIgnored(ten);
    EXPECT_EQ(10u, tablePairs().size());

    const Pairs three = {{'x', 'y'}, {'y', 'z'}, {'-', '$'}};
    // Three pairs after ten shows that the load replaced the table rather than adding to it;
    // loading the same file again still gives three, so a repeated load adds no duplicates.
    loadIgnored("x,y\ny,z\n-,\n");
    EXPECT_EQ(three, tablePairs());
    loadIgnored("x,y\ny,z\n-,\n");
    EXPECT_EQ(three, tablePairs());
}

TEST_F(IgnoredCharsFile, MissingFileEmptiesTheTableAndIsLogged)
{
    loadIgnored("a,b\n");
    LogCapture::instance().clear();
    // The path names a file that was never written, so reading it fails to open.
    PelvarCollation::readIgnoredCharsFile(dir.file("no-such-file.txt"));
    EXPECT_TRUE(tablePairs().empty());
    EXPECT_TRUE(LogCapture::instance().hasError({"no-such-file.txt"})) << LogCapture::instance().dump();
}

TEST_F(IgnoredCharsFile, KeepsEveryPairOfALargeFile)
{
    std::string bytes;
    // Line i holds the character 0x4e00+i and a comma; odd i adds 'x' and even i leaves the comma
    // at the line end. So i=0 gives '$' and i=9999, being odd, gives 'x', as checked below.
    for (int i = 0; i < 10000; ++i)
        bytes += u8(wxString(wxUniChar(0x4e00 + i))) + "," + (i % 2 ? "x" : "") + "\n";
    loadIgnored(bytes);
    const Pairs pairs = tablePairs();
    ASSERT_EQ(10000u, pairs.size());
    EXPECT_EQ(std::make_pair(wxChar(0x4e00), wxChar('$')), pairs.front());
    EXPECT_EQ(std::make_pair(wxChar(0x4e00 + 9999), wxChar('x')), pairs.back());
}

// The expected text is what getCollationString answers after parseCollationFile has read the
// bytes.
struct CollationFileCase {
    const char* what;
    std::string bytes;
    wxString expected;
    // The search's first-line check: an even number of characters before
    // the first line end of the text the ordering uses.
    bool pairs;
};

class CollationFile : public CollationFixture {};

// What the ordering loads and what the check answers come from one reading,
// so a file that passes the check is the collation that orders the page.
TEST_F(CollationFile, TextLessItsByteOrderMarkAndItsFirstLine)
{
    // Ctrl-Z cuts the text only on Windows, so this flag decides both that case's text and its
    // check result.
    const bool windows = builtFor == Column::windows;
    // Worked check results: "AaB\nCc\n" has the three characters "AaB" before its first line end,
    // an odd count, so it fails. "Aa\rB" ends its first line at the lone CR after two characters,
    // so it passes.
    const CollationFileCase cases[] = {
        {"BOM and pairs", "\xEF\xBB\xBF" "AaBb\n", "AaBb\n", true},
        {"without a BOM nothing goes", "AaBb\n", "AaBb\n", true},
        {"a first line of half a pair", "\xEF\xBB\xBF" "AaB\nCc\n", "AaB\nCc\n", false},
        {"a second BOM stays", "\xEF\xBB\xBF\xEF\xBB\xBF" "Aa", L"\ufeffAa", false},
        {"non-ASCII pairs", u8(L"\ufeffAa\u00c4\u00e4"), L"Aa\u00c4\u00e4", true},
        {"only a BOM", "\xEF\xBB\xBF", "", true},
        {"an empty file has no first line", "", "", false},
        {"an empty first line", "\n", "\n", true},
        {"CR LF reads as LF except on macos", "\xEF\xBB\xBF" "Aa\r\nBb\r\n",
         builtFor == Column::macos ? "Aa\r\nBb\r\n" : "Aa\nBb\n", true},
        {"a lone CR stays and ends the first line", "\xEF\xBB\xBF" "Aa\rB", "Aa\rB", true},
        {"Ctrl-Z ends the text on windows only", "\xEF\xBB\xBF" "Aa\x1A" "Bb",
         windows ? "Aa" : "Aa\x1A" "Bb", windows},
    };
    for (const CollationFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(dir.file("collation.txt"), c.bytes));
        LogCapture::instance().clear();
        // A null row array with count 0 gives an object used only to read the file and hold the
        // collation string.
        PelvarCollation collation(nullptr, 0);
        collation.parseCollationFile(dir.file("collation.txt"));
        EXPECT_EQ(c.expected, collation.getCollationString());
        // The static check opens the file itself, so it reads the same bytes the parse just read.
        EXPECT_EQ(c.pairs, PelvarCollation::firstLineHoldsPairs(dir.file("collation.txt")));
        EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
    }
}

// A file that is not UTF-8 text is refused by the check and orders nothing,
// on every platform, and each reading says so once.
TEST_F(CollationFile, NotUtf8FailsTheCheckLoadsNothingAndIsLogged)
{
    for (const auto& c : notUtf8) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(writeBytes(dir.file("collation.txt"), c.second));
        // Each bad file goes once through the check and once through the parse, each time with a
        // fresh log and a fresh object preset to "AaBb". So the string shows that the check leaves
        // it alone while the parse empties it.
        for (const bool check : {true, false}) {
            LogCapture::instance().clear();
            PelvarCollation collation(nullptr, 0);
            collation.setCollationString("AaBb");
            if (check)
                EXPECT_FALSE(PelvarCollation::firstLineHoldsPairs(dir.file("collation.txt")));
            else
                collation.parseCollationFile(dir.file("collation.txt"));
            EXPECT_EQ(check ? "AaBb" : "", collation.getCollationString());
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_TRUE(LogCapture::instance().hasError({"collation.txt", "as a collation file", "not UTF-8 text"}))
                << LogCapture::instance().dump();
        }
    }
}

TEST_F(CollationFile, MissingFileGivesAnEmptyCollationAndIsLogged)
{
    LogCapture::instance().clear();
    PelvarCollation collation(nullptr, 0);
    collation.setCollationString("AaBb");
    // A failed open clears the preset "AaBb" instead of keeping it, and the check on the same path
    // fails and logs on its own.
    collation.parseCollationFile(dir.file("missing-collation.txt"));
    EXPECT_EQ("", collation.getCollationString());
    EXPECT_TRUE(LogCapture::instance().hasError({"missing-collation.txt"})) << LogCapture::instance().dump();
    LogCapture::instance().clear();
    EXPECT_FALSE(PelvarCollation::firstLineHoldsPairs(dir.file("missing-collation.txt")));
    EXPECT_TRUE(LogCapture::instance().hasError({"missing-collation.txt"})) << LogCapture::instance().dump();
}

TEST_F(CollationFile, SetCollationStringTakesTheTextUnchanged)
{
    PelvarCollation collation(nullptr, 0);
    // The setter keeps a leading U+FEFF, while parseCollationFile drops one first mark.
    collation.setCollationString(L"\ufeffAaBb");
    EXPECT_EQ(L"\ufeffAaBb", collation.getCollationString());
}

// A collation file written with or without the byte-order mark orders the
// same rows the same way: Cc before Bb before Aa.
TEST_F(CollationFile, WithAndWithoutTheMarkGiveTheSameCollation)
{
    const std::vector<wxString> words = {"ab", "Ca", "ba", "cb", "A"};
    std::vector<std::vector<wxString>> orders;
    // The same collation is written once with the byte-order mark and once without; both passes
    // must load the same text.
    for (const std::string& prefix : {std::string("\xEF\xBB\xBF"), std::string()}) {
        ASSERT_TRUE(writeBytes(dir.file("collation.txt"), prefix + "CcBbAa\n"));
        // Fresh cells for each pass make both sorts start from the same unsorted words; the rows
        // point into them.
        std::vector<wxString> cells(words);
        std::vector<wxString*> rows;
        for (wxString& cell : cells)
            rows.push_back(&cell);
        PelvarCollation collation(rows.data(), static_cast<int>(rows.size()));
        collation.parseCollationFile(dir.file("collation.txt"));
        EXPECT_EQ("CcBbAa\n", collation.getCollationString());
        // Sorts on column 0, and the order is read back through getSortedPointer.
        collation.sortArray(rows.data(), static_cast<int>(rows.size()), 0);
        orders.emplace_back();
        for (size_t i = 0; i < rows.size(); ++i)
            orders.back().push_back(collation.getSortedPointer()[i][0]);
    }
    // By "CcBbAa", words starting with C or c come first, then b, then A or a; at the first
    // character C precedes c and A precedes a. That puts "Ca" before "cb" and "A" before "ab".
    EXPECT_EQ((std::vector<wxString>{"Ca", "cb", "ba", "A", "ab"}), orders[0]);
    EXPECT_EQ(orders[0], orders[1]);
}

} // namespace
