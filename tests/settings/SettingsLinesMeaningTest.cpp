// One meaning of data/settings_pref for start-up, the settings dialog and
// its OK: whatever the file holds, the dialog shows what start-up put in
// force, and OK without a change leaves all of it in force, also for the
// next start. Built for every platform value: a byte-order mark at the start
// means something else on macOS.
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "Search.h"
#include "SettingsFixture.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

// What the lines mean. COLL and IGN stand for the full paths of an existing
// collation file and an existing ignored-characters file.
struct Meaning {
    bool collation;
    const char* collationPath;
    int language;
    bool fromEnd;
    bool foldCase;
    const char* ignoredPath;
};

const Meaning defaults = {false, "", 1, false, false, ""};

struct MeaningCase {
    const char* name;
    bool prefFile; // false: no data/settings_pref at all
    std::string bytes;
    PerPlatform<Meaning> meaning;
};

// The UTF-16 text behind its mark, code unit by code unit (ASCII only).
std::string utf16WithMark(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
        bytes += std::string(1, c) + std::string(1, '\0');
    return bytes;
}

const MeaningCase meaningCases[] = {
    {"Missing", false, "", onEveryPlatform(defaults)},
    {"Empty", true, "", onEveryPlatform(defaults)},
    {"CompleteAllOn", true, "TRUE\nCOLL\nFI\nFALSE\nFALSE\nIGN\n",
     onEveryPlatform(Meaning{true, "COLL", 2, true, true, "IGN"})},
    {"CompleteAllOff", true, "FALSE\nCOLL\nRU\nTRUE\nTRUE\nIGN\n",
     onEveryPlatform(Meaning{false, "COLL", 3, false, false, "IGN"})},
    {"CrLfLines", true, "TRUE\r\nCOLL\r\nRU\r\nFALSE\r\nFALSE\r\nIGN",
     onEveryPlatform(Meaning{true, "COLL", 3, true, true, "IGN"})},
    {"Short", true, "TRUE\nCOLL\n", onEveryPlatform(Meaning{true, "COLL", 1, false, false, ""})},
    {"LowerCaseValues", true, "true\nCOLL\nfi\nfalse\nfalse\n", onEveryPlatform(Meaning{false, "COLL", 1, false, false, ""})},
    {"TrailingBlanks", true, "TRUE \n\nFI \nFALSE \nFALSE \n", onEveryPlatform(defaults)},
    {"EmptyLines", true, "\n\n\n\n\n\n", onEveryPlatform(defaults)},
    {"NotUtf8", true, "TRUE\nCOLL\nFI\nFALSE\nFALSE\n\xC3(\n", onEveryPlatform(defaults)},
    // macOS drops the mark; elsewhere it is the first character of line 1.
    {"ByteOrderMark", true, bom + "TRUE\nCOLL\nFI\nFALSE\nFALSE\nIGN\n",
     asWindowsOrMacos(Meaning{false, "COLL", 2, true, true, "IGN"}, Meaning{true, "COLL", 2, true, true, "IGN"})},
    {"Utf16WithMark", true, utf16WithMark("TRUE\n\nFI\nFALSE\nFALSE\n"),
     asWindowsOrMacos(defaults, Meaning{true, "", 2, true, true, ""})},
};

class SettingsLinesMeaningTest : public SettingsFixture, public ::testing::WithParamInterface<MeaningCase> {
protected:
    // The comparison switches, the paths and the language in force.
    void expectInForce(const Meaning& m, const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(m.collation, Search::getCollation());
        EXPECT_EQ(withDataPaths(m.collationPath), frame->getCollPath().utf8_string());
        EXPECT_EQ(m.language, frame->getCurrentUILanguage());
        EXPECT_EQ(m.fromEnd, PelvarCollation::isReversedCollationOn());
        // Folded, a and A are equal and keep their order, from either end.
        const std::vector<std::string> folded = {"a", "A"};
        const std::vector<std::string> caseCounts = {"A", "a"};
        EXPECT_EQ(m.foldCase ? folded : caseCounts, ordered({"a", "A"})) << "case folding";
        EXPECT_EQ(withDataPaths(m.ignoredPath), frame->getIgnorePath().utf8_string());
    }

    void expectShown(const Meaning& m)
    {
        EXPECT_EQ(m.collation, checkCollation()->GetValue());
        EXPECT_EQ(!m.fromEnd, checkBegin()->GetValue());
        EXPECT_EQ(m.fromEnd, checkEnd()->GetValue());
        EXPECT_EQ(!m.foldCase, checkCase()->GetValue()) << "case sensitive";
        EXPECT_EQ(m.language - 1, languageBox()->GetSelection());
        EXPECT_EQ(Expected::afterSeparator(withDataPaths(m.collationPath)), collationField()->GetValue().utf8_string());
        EXPECT_EQ(Expected::afterSeparator(withDataPaths(m.ignoredPath)), ignoredField()->GetValue().utf8_string());
    }
};

TEST_P(SettingsLinesMeaningTest, StartUpTheDialogAndOkAgree)
{
    const MeaningCase& c = GetParam();
    const Meaning& m = c.meaning.here();
    seedPathFiles();
    if (c.prefFile)
        seed("settings_pref", withDataPaths(c.bytes));
    start();
    expectInForce(m, "at start-up");

    ASSERT_NE(nullptr, openPreferences());
    expectShown(m);

    pressPref(ID_PREF_BUTTON_OK);
    expectInForce(m, "after OK");

    restart();
    expectInForce(m, "at the next start");
    ASSERT_NE(nullptr, openPreferences());
    expectShown(m);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsLinesMeaningTest, ::testing::ValuesIn(meaningCases),
                         [](const ::testing::TestParamInfo<MeaningCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
