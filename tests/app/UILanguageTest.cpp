// Reading the languages file and answering a number with a text, for every
// platform's way of reading it; the shipped file and the names of its lines.
#include "FileText.h"
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "TempDir.h"
#include "UILanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>

namespace {

const char* const error0 = "ERROR 0:Illegal UI item ID!";
const char* const error1 = "ERROR 1:UI item not found!";
const char* const error2 = "ERROR 2:UI item could not be parsed!";
const std::string bom = "\xEF\xBB\xBF";

struct LookupCase {
    const char* name;
    std::string file;
    unsigned item;
    int language;
    std::string expected;
};

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

// Line 0 is a dummy so that the line under test is item 1.
const LookupCase lookupCases[] = {
    {"English", bom + "z|0|0|0\nx|a|b|c\n", 1, 1, "a"},
    {"Finnish", bom + "z|0|0|0\nx|a|b|c\n", 1, 2, "b"},
    {"Russian", bom + "z|0|0|0\nx|a|b|c\n", 1, 3, "c"},
    {"FifthFieldNeverShown", bom + "z|0|0|0\nx|a|b|c|d\n", 1, 3, "c"},
    {"EmptyEnglishField", bom + "z|0|0|0\nx||b|c\n", 1, 1, error2},
    {"FieldAfterEmptyOne", bom + "z|0|0|0\nx||b|c\n", 1, 2, "b"},
    {"OnlyEnglish", bom + "z|0|0|0\nx|a\n", 1, 1, "a"},
    {"MissingFinnish", bom + "z|0|0|0\nx|a\n", 1, 2, error2},
    {"MissingRussian", bom + "z|0|0|0\nx|a\n", 1, 3, error2},
    {"SpacesBelongToTheText", bom + "z|0|0|0\nx| a |b|c\n", 1, 1, " a "},
    {"EmptyLine", bom + "z|0|0|0\n\nx|a|b|c\n", 1, 2, error1},
    {"LastLineWithoutLineFeed", bom + "z|0|0|0\nx|a|b|c", 1, 1, error0},
    {"BeyondTheLastLine", bom + "z|0|0|0\nx|a|b|c\n", 2, 1, error0},
    {"WithoutByteOrderMarkOnlyTheLabelLosesACharacter", "xy|a|b|c\n", 0, 1, "a"},
    {"WithoutByteOrderMarkNothingIsLost", "|a|b|c\n", 0, 1, "a"},
    {"OnlyTheMarkIsSetAside", bom + bom + "|a|b|c\n", 0, 1, "a"},
    {"NonAsciiText", bom + u8(L"z|0|0|0\nx|\u00e4\u00f6|\u0436|\U0001F600\n"), 1, 3, u8(L"\U0001F600")},
    {"CrLfLineEnds", bom + "z|0|0|0\r\nx|a|b|c\r\n", 1, 3, builtFor == Column::macos ? "c\r" : "c"},
    {"LoneCrStays", bom + "z|0|0|0\nx|a\rb|b|c\n", 1, 1, "a\rb"},
    {"InvalidUtf8ReadsAsEmpty", bom + "z|0|0|0\nx|\xC3(|b|c\n", 1, 1, error0},
    {"ZeroByteReadsAsEmpty", bom + std::string("z|0|0|0\n\0x|a|b|c\n", 17), 0, 1, error0},
};

TEST_P(LookupTest, AnswersTheTextOrAnErrorText)
{
    const LookupCase& c = GetParam();
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file(Expected::dataFile("languages.txt")), c.file));
    PelvarUILanguage lang;
    EXPECT_EQ(1, lang.getCurrentUILanguage());
    lang.setCurrentUILanguage(c.language);
    EXPECT_EQ(c.expected, lang.getUIItem(c.item).utf8_string());
}

INSTANTIATE_TEST_SUITE_P(Lines, LookupTest, ::testing::ValuesIn(lookupCases),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// A file of no line answers the error text for every number, and one error
// says why: the failed open, or what the file holds.
TEST(UILanguage, FileOfNoLineIsLoggedOnce)
{
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::optional<std::string> bytes; // none: no file
        const char* reason;
    } cases[] = {
        {"missing", std::nullopt, "No such file"},
        {"not UTF-8", bom + "x|a|b|c\n\xFF\xFE", "not UTF-8 text"},
        {"a zero byte", bom + "x|a|b|c\n\0y|d|e|f\n"s, "not UTF-8 text"},
        {"only the mark", bom, "no line of interface texts"},
        {"empty", "", "no line of interface texts"},
        {"no line end", bom + "x|a|b|c", "no line of interface texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir;
        if (c.bytes) {
            ASSERT_TRUE(writeBytes(dir.file(Expected::dataFile("languages.txt")), *c.bytes));
        }
        LogCapture::instance().clear();
        PelvarUILanguage lang;
        for (int language = 1; language <= 3; ++language) {
            lang.setCurrentUILanguage(language);
            EXPECT_EQ(error0, lang.getUIItem(0));
        }
        const LogCapture& log = LogCapture::instance();
        EXPECT_EQ(1u, log.entries().size()) << log.dump();
        EXPECT_TRUE(log.hasError({Expected::dataFile("languages.txt"), c.reason})) << log.dump();
    }
}

TEST(UILanguage, CtrlZEndsTheTextOnWindowsOnly)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file(Expected::dataFile("languages.txt")), bom + "x|a|b|c\n\x1Ay|d|e|f\n"));
    PelvarUILanguage lang;
    EXPECT_EQ("a", lang.getUIItem(0));
    EXPECT_EQ(builtFor == Column::windows ? error0 : "d", lang.getUIItem(1).utf8_string());
}

// The shipped file: a byte-order mark, then one line for every number from
// 0 to 80 ended by LF alone, each with a label and three non-empty texts.
TEST(ShippedLanguages, HoldsEveryNumberInEveryLanguage)
{
    TempWorkDir dir(true);
    const std::string bytes = readBytes(dir.file(Expected::dataFile("languages.txt")));
    ASSERT_EQ(bom, bytes.substr(0, 3));
    EXPECT_EQ(std::string::npos, bytes.find('\r'));
    ASSERT_EQ('\n', bytes.back());
    wxString text;
    ASSERT_TRUE(FileText::decodeUtf8(bytes.data(), bytes.size(), FileText::FirstCharacter::DropMark, text));
    const wxArrayString lines = wxSplit(text.BeforeLast('\n'), '\n', '\0');
    ASSERT_EQ(81u, lines.size());
    for (size_t n = 0; n < lines.size(); ++n) {
        const wxArrayString fields = wxSplit(lines[n], '|', '\0');
        ASSERT_EQ(4u, fields.size()) << "line " << n;
        for (const wxString& field : fields)
            EXPECT_FALSE(field.empty()) << "line " << n;
    }

    PelvarUILanguage lang;
    for (int language = 1; language <= 3; ++language) {
        lang.setCurrentUILanguage(language);
        for (unsigned n = 0; n <= 80; ++n)
            EXPECT_FALSE(lang.getUIItem(n).StartsWith("ERROR")) << n;
        EXPECT_EQ(error0, lang.getUIItem(81));
    }
}

// UITextIds.h names every line of the shipped file after its label: line n,
// labelled x, is UI_ and x in capitals, with the number n. Neither can move
// a line or rename it without the other.
TEST(ShippedLanguages, EveryLineIsNamedAfterItsLabel)
{
    const std::string header = readBytes(KESTROM_SOURCE_DIR "/app/UITextIds.h");
    const std::regex entry(R"((UI_\w+)\s*=\s*(\d+))");
    std::map<int, std::string> named;
    for (std::sregex_iterator it(header.begin(), header.end(), entry), end; it != end; ++it)
        EXPECT_TRUE(named.emplace(std::stoi((*it)[2]), (*it)[1]).second) << "two names for " << (*it)[2];

    TempWorkDir dir(true);
    const std::string bytes = readBytes(dir.file(Expected::dataFile("languages.txt")));
    wxString text;
    ASSERT_TRUE(FileText::decodeUtf8(bytes.data(), bytes.size(), FileText::FirstCharacter::DropMark, text));
    const wxArrayString lines = wxSplit(text.BeforeLast('\n'), '\n', '\0');
    for (size_t n = 0; n < lines.size(); ++n) {
        const auto name = named.find(static_cast<int>(n));
        EXPECT_EQ("UI_" + lines[n].BeforeFirst('|').Upper().utf8_string(), name == named.end() ? "" : name->second)
            << "line " << n;
    }
    EXPECT_EQ(lines.size(), named.size()) << "as many names as lines";
}

} // namespace
