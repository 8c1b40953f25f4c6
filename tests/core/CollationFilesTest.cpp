#include "CollationTestAccess.h"

#include "PlatformColumns.h"

#include <LogCapture.h>

namespace {

using Pairs = std::vector<std::pair<wxChar, wxChar>>;

Pairs tablePairs()
{
    Pairs pairs;
    for (const CharsToBeIgnored& entry : CollationTestAccess::table())
        pairs.emplace_back(entry.ignoredChar, entry.replaceChar);
    return pairs;
}

struct IgnoredCase {
    const char* what;
    std::string bytes;
    Pairs expected;
};

class IgnoredCharsFile : public CollationTest {};

TEST_F(IgnoredCharsFile, LineRules)
{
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
        {"the text ends at a zero byte", std::string("a,b\n\0c,d\n", 9), {{'a', 'b'}}},
        {"Ctrl-Z ends the text on windows only", "a,b\n\x1A" "c,d\n",
         builtFor == Column::windows ? Pairs{{'a', 'b'}} : Pairs{{'a', 'b'}, {'c', 'd'}}},
        {"invalid UTF-8 reads as empty", "a,b\n\xFF,c\n", {}},
        {"an empty file", "", {}},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture::instance().clear();
        loadIgnored(c.bytes);
        EXPECT_EQ(c.expected, tablePairs());
        EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
    }
}

TEST_F(IgnoredCharsFile, EachLoadReplacesTheTable)
{
    std::string ten;
    for (char c = 'a'; c < 'a' + 10; ++c)
        ten += std::string(1, c) + ",\n";
    loadIgnored(ten);
    EXPECT_EQ(10u, tablePairs().size());

    const Pairs three = {{'x', 'y'}, {'y', 'z'}, {'-', '$'}};
    loadIgnored("x,y\ny,z\n-,\n");
    EXPECT_EQ(three, tablePairs());
    loadIgnored("x,y\ny,z\n-,\n");
    EXPECT_EQ(three, tablePairs());
}

TEST_F(IgnoredCharsFile, MissingFileEmptiesTheTableAndIsLogged)
{
    loadIgnored("a,b\n");
    LogCapture::instance().clear();
    PelvarCollation::readIgnoredCharsFile(dir.file("no-such-file.txt"));
    EXPECT_TRUE(tablePairs().empty());
    EXPECT_TRUE(LogCapture::instance().hasError({"no-such-file.txt"})) << LogCapture::instance().dump();
}

TEST_F(IgnoredCharsFile, KeepsEveryPairOfALargeFile)
{
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += u8(wxString(wxUniChar(0x4e00 + i))) + "," + (i % 2 ? "x" : "") + "\n";
    loadIgnored(bytes);
    const Pairs pairs = tablePairs();
    ASSERT_EQ(10000u, pairs.size());
    EXPECT_EQ(std::make_pair(wxChar(0x4e00), wxChar('$')), pairs.front());
    EXPECT_EQ(std::make_pair(wxChar(0x4e00 + 9999), wxChar('x')), pairs.back());
}

struct CollationFileCase {
    const char* what;
    std::string bytes;
    wxString expected;
};

class CollationFile : public CollationTest {};

TEST_F(CollationFile, TextLessItsByteOrderMark)
{
    const CollationFileCase cases[] = {
        {"BOM and pairs", "\xEF\xBB\xBF" "AaBb\n", "AaBb\n"},
        {"without a BOM nothing goes", "AaBb\n", "AaBb\n"},
        {"a second BOM stays", "\xEF\xBB\xBF\xEF\xBB\xBF" "Aa", L"\ufeffAa"},
        {"non-ASCII pairs", u8(L"\ufeffAa\u00c4\u00e4"), L"Aa\u00c4\u00e4"},
        {"only a BOM", "\xEF\xBB\xBF", ""},
        {"an empty file", "", ""},
        {"invalid UTF-8 reads as empty", "\xEF\xBB\xBF" "Aa\xC3\n", ""},
        {"the text ends at a zero byte", std::string("\xEF\xBB\xBF" "Aa\0Bb", 8), "Aa"},
        {"CR LF reads as LF except on macos", "\xEF\xBB\xBF" "Aa\r\nBb\r\n",
         builtFor == Column::macos ? "Aa\r\nBb\r\n" : "Aa\nBb\n"},
        {"a lone CR stays", "\xEF\xBB\xBF" "Aa\rBb", "Aa\rBb"},
        {"Ctrl-Z ends the text on windows only", "\xEF\xBB\xBF" "Aa\x1A" "Bb",
         builtFor == Column::windows ? "Aa" : "Aa\x1A" "Bb"},
    };
    for (const CollationFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(dir.file("collation.txt"), c.bytes));
        PelvarCollation collation(nullptr, 0);
        collation.parseCollationFile(dir.file("collation.txt"));
        EXPECT_EQ(c.expected, collation.getCollationString());
    }
}

TEST_F(CollationFile, MissingFileGivesAnEmptyCollationAndIsLogged)
{
    LogCapture::instance().clear();
    PelvarCollation collation(nullptr, 0);
    collation.setCollationString("AaBb");
    collation.parseCollationFile(dir.file("missing-collation.txt"));
    EXPECT_EQ("", collation.getCollationString());
    EXPECT_TRUE(LogCapture::instance().hasError({"missing-collation.txt"})) << LogCapture::instance().dump();
}

TEST_F(CollationFile, SetCollationStringTakesTheTextUnchanged)
{
    PelvarCollation collation(nullptr, 0);
    collation.setCollationString(L"\ufeffAaBb");
    EXPECT_EQ(L"\ufeffAaBb", collation.getCollationString());
}

// A collation file written with or without the byte-order mark orders the
// same rows the same way: Cc before Bb before Aa.
TEST_F(CollationFile, WithAndWithoutTheMarkGiveTheSameCollation)
{
    const std::vector<wxString> words = {"ab", "Ca", "ba", "cb", "A"};
    std::vector<std::vector<wxString>> orders;
    for (const std::string& prefix : {std::string("\xEF\xBB\xBF"), std::string()}) {
        ASSERT_TRUE(writeBytes(dir.file("collation.txt"), prefix + "CcBbAa\n"));
        std::vector<wxString> cells(words);
        std::vector<wxString*> rows;
        for (wxString& cell : cells)
            rows.push_back(&cell);
        PelvarCollation collation(rows.data(), static_cast<int>(rows.size()));
        collation.parseCollationFile(dir.file("collation.txt"));
        EXPECT_EQ("CcBbAa\n", collation.getCollationString());
        collation.sortArray(rows.data(), static_cast<int>(rows.size()), 0);
        orders.emplace_back();
        for (size_t i = 0; i < rows.size(); ++i)
            orders.back().push_back(collation.getSortedPointer()[i][0]);
    }
    EXPECT_EQ((std::vector<wxString>{"Ca", "cb", "ba", "A", "ab"}), orders[0]);
    EXPECT_EQ(orders[0], orders[1]);
}

} // namespace
