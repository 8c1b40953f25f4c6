// What the settings dialog and the keyboard read and write differently per
// platform: byte-order marks, text mode, line ends and where a path is cut
// for the file fields. Built for every platform value.
#include "FrameTestAccess.h"
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "SettingsFixture.h"

#include <wx/listbox.h>

namespace {

using SettingsFormatTest = SettingsFixture;

const std::string bom = "\xEF\xBB\xBF";
const std::string eol = Expected::eol();

// On Windows the mark is the first character of line 1, which then is not
// "TRUE"; macOS drops it. What OK writes never carries one.
TEST_F(SettingsFormatTest, ByteOrderMarkInTheSettingsLines)
{
    seed("settings_pref", bom + "TRUE\n\nENG\nFALSE\nTRUE\n");
    start();
    openPreferences();
    const bool macos = builtFor == Column::macos;
    EXPECT_EQ(macos, checkCollation()->GetValue());
    EXPECT_EQ(macos, checkBegin()->IsEnabled());
    EXPECT_TRUE(checkEnd()->GetValue());
    EXPECT_TRUE(checkCase()->GetValue());

    pressPref(ID_PREF_BUTTON_OK);
    const std::string first = macos ? "TRUE" : "FALSE";
    EXPECT_EQ(first + eol + eol + "ENG" + eol + "FALSE" + eol + "TRUE" + eol + eol, dataBytes("settings_pref"));
}

// Added lines end as the platform's lines do; lines read keep theirs.
TEST_F(SettingsFormatTest, AddedExpressionsEndWithThePlatformsLineEnd)
{
    seed("settings_regex", "a\r\n\r\nb");
    start();
    openPreferences();
    preferences->getRegExpField()->ChangeValue("c");
    pressPref(ID_PREF_BUTTON_ADD_REGEX);
    EXPECT_EQ("a\r\nb" + eol + "c" + eol, dataBytes("settings_regex"));
}

// The file fields show the part after the platform's folder separator: a
// backslash on Windows, "/" elsewhere.
TEST_F(SettingsFormatTest, FileFieldsCutAtThePlatformsSeparator)
{
    // On this system a backslash is an ordinary character of a file name.
    const wxString windowsStyle = "C:\\lists\\fi.txt";
    ASSERT_TRUE(writeBytes(dir.file(windowsStyle), bom + "AaBb\n"));
    seed("lists/ignored.txt", "-,\n");
    const wxString posixStyle = dataPath("lists/ignored.txt");
    seed("settings_pref", "TRUE\n" + windowsStyle.utf8_string() + "\nENG\nTRUE\nTRUE\n" + posixStyle.utf8_string());
    start();
    openPreferences();
    const bool windows = builtFor == Column::windows;
    EXPECT_EQ(windows ? wxString("fi.txt") : windowsStyle, collationField()->GetValue());
    EXPECT_EQ(windows ? posixStyle : wxString("ignored.txt"), ignoredField()->GetValue());
}

// ---- A file of the byte-order mark alone ----------------------------------------

// What the user does once the program has started with the file in place.
enum class Act { Nothing, ListAdd, ListRemoveAll, ExpressionAdd, ExpressionsRemoveAll, Ok, OneSave };

struct MarkOnlyCase {
    const char* name;
    const char* file;
    Act act;
    // The file afterwards; "@" stands for the test folder.
    std::string windows, macos, linux;
};

const std::string oldSearchWindows = "data/settings_oldsearch";
const std::string oldSearchMacos = "Ulmik Kestrom.app/Contents/Resources/settings_oldsearch";
const std::string settingsWindows = "FALSE\r\n\r\nENG\r\nTRUE\r\nTRUE\r\n\r\n";
const std::string settingsElsewhere = "FALSE\n\nENG\nTRUE\nTRUE\n\n";

// macOS drops the mark, so the file is empty; elsewhere it is one line
// holding U+FEFF, kept as the user's. No platform refuses the file.
const MarkOnlyCase markOnlyCases[] = {
    {"ListAtStart", "settings_openfiles", Act::Nothing, oldSearchWindows + "\r\n" + bom, oldSearchMacos + "\n",
     oldSearchWindows + "\n" + bom},
    {"ListAdd", "settings_openfiles", Act::ListAdd, oldSearchWindows + "\r\n" + bom + "\r\n@/x.txt\r\n",
     oldSearchMacos + "\n@/x.txt\n", oldSearchWindows + "\n" + bom + "\n@/x.txt\n"},
    {"ListRemoveAll", "settings_openfiles", Act::ListRemoveAll, oldSearchWindows + "\r\n", oldSearchMacos + "\n",
     oldSearchWindows + "\n"},
    {"ExpressionsAdd", "settings_regex", Act::ExpressionAdd, bom + "\r\nx\r\n", "x\n", bom + "\nx\n"},
    {"ExpressionsRemoveAll", "settings_regex", Act::ExpressionsRemoveAll, "", "", ""},
    {"SettingsOk", "settings_pref", Act::Ok, settingsWindows, settingsElsewhere, settingsElsewhere},
    // The mark is no number (0); macOS reads no line, a fresh counter (1).
    {"CounterNextSave", "settings_filenum", Act::OneSave, "1\r\n", "2\n", "1\n"},
};

class MarkOnlyTest : public SettingsFixture, public ::testing::WithParamInterface<MarkOnlyCase> {
protected:
    void perform(Act act)
    {
        switch (act) {
        case Act::Nothing:
            break;
        case Act::ListAdd:
        case Act::ListRemoveAll: {
            ASSERT_TRUE(writeBytes(dir.file("x.txt"), bom + "x\n"));
            wxCommandEvent add(wxEVT_BUTTON, ID_BUTTON_ADD);
            wxTEST_DIALOG(frame->ProcessWindowEvent(add), ExpectFileDialogPaths(wxArrayString(1, dir.file("x.txt"))));
            if (act == Act::ListRemoveAll) {
                wxCommandEvent removeAll(wxEVT_BUTTON, ID_BUTTON_REMOVE_ALL);
                frame->ProcessWindowEvent(removeAll);
            }
            break;
        }
        case Act::ExpressionAdd:
        case Act::ExpressionsRemoveAll:
            ASSERT_NE(nullptr, openPreferences());
            preferences->getRegExpField()->ChangeValue("x");
            pressPref(ID_PREF_BUTTON_ADD_REGEX);
            if (act == Act::ExpressionsRemoveAll)
                pressPref(ID_PREF_BUTTON_REMOVE_ALL_REGEX);
            break;
        case Act::Ok:
            ASSERT_NE(nullptr, openPreferences());
            pressPref(ID_PREF_BUTTON_OK);
            break;
        case Act::OneSave: {
            // What a confirmed save writes: the counter as read, plus one.
            FrameTestAccess access(frame);
            access.setSaveFileNumber(access.saveFileNumber() + 1);
            frame->writeSaveFileNumber();
            break;
        }
        }
    }
};

TEST_P(MarkOnlyTest, IsReadAsTheUsersFileOnEveryPlatform)
{
    const MarkOnlyCase& c = GetParam();
    seed(c.file, bom);
    start();
    perform(c.act);
    std::string expected = inThisColumn(c.linux, c.windows, c.macos);
    replaceAll(expected, "@", dir.path().utf8_string());
    EXPECT_EQ(expected, dataBytes(c.file));
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

INSTANTIATE_TEST_SUITE_P(Files, MarkOnlyTest, ::testing::ValuesIn(markOnlyCases),
                         [](const ::testing::TestParamInfo<MarkOnlyCase>& info) {
                             return std::string(info.param.name);
                         });

// What building the dialog leaves of LF LF NUL is read back, by the dialog
// and by the main window, as the one line it kept (which the toolkit's lists
// show empty: they end a text at NUL).
TEST_F(SettingsFormatTest, CleanedExpressionsReadBackAsTheLinesKept)
{
    const std::string nul(1, '\0');
    seed("settings_regex", "\n\n" + nul);
    start();
    openPreferences();
    EXPECT_EQ(nul, dataBytes("settings_regex"));
    EXPECT_EQ(1u, regexBox()->GetCount());

    restart();
    EXPECT_EQ(1u, find<wxListBox>(ID_REGEX_LIST)->GetCount());
    openPreferences();
    EXPECT_EQ(1u, regexBox()->GetCount());
    EXPECT_EQ(nul, dataBytes("settings_regex"));
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

struct CharactersCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> windows, macos, linux; // the first keys; the rest are blank
    // The file is not valid text there: blank keys and one error naming it.
    PerPlatform<bool> refused;
};

const CharactersCase charactersCases[] = {
    {"ByteOrderMark", bom + "a,b", {u8(L"\ufeffa"), "b"}, {"a", "b"}, {u8(L"\ufeffa"), "b"}, onEveryPlatform(false)},
    {"LineBreakAfterTheLastText", "a,b\r\n", {"a", "b\n"}, {"a", "b\r\n"}, {"a", "b\n"}, onEveryPlatform(false)},
    {"CtrlZ", "a,b\x1A,c", {"a", "b"}, {"a", "b\x1A", "c"}, {"a", "b\x1A", "c"}, onEveryPlatform(false)},
    {"Utf16WithMark", std::string("\xFF\xFE" "a\0,\0b\0", 8), {}, {"a", "b"}, {}, asWindowsOrMacos(true, false)},
    // Every platform decodes strictly, the one that recognises a mark too.
    {"Surrogate", "a,\xED\xA0\x80,b", {}, {}, {}, onEveryPlatform(true)},
    {"OverlongForm", "a,\xE0\x80\x80,b", {}, {}, {}, onEveryPlatform(true)},
    {"BeyondUnicode", "a,\xF4\x90\x80\x80,b", {}, {}, {}, onEveryPlatform(true)},
    {"SurrogateBehindAMark", bom + "a,\xED\xA0\x80", {}, {}, {}, onEveryPlatform(true)},
    {"Utf16UnpairedSurrogate", std::string("\xFF\xFE" "a\0,\0\x00\xD8", 8), {}, {}, {}, onEveryPlatform(true)},
    // A NUL character would cut a key short, in UTF-16 as in UTF-8.
    {"Utf16HoldingANul", std::string("\xFF\xFE" "a\0,\0\0\0b\0", 10), {}, {}, {}, onEveryPlatform(true)},
};

class CharactersFormatTest : public SettingsFixture, public ::testing::WithParamInterface<CharactersCase> {};

TEST_P(CharactersFormatTest, KeysAsThePlatformReadsTheFile)
{
    const CharactersCase& c = GetParam();
    seed("characters.txt", c.bytes);
    start();
    LogCapture::instance().clear();
    ASSERT_NE(nullptr, openKeyboard());
    const std::vector<std::string>& first = inThisColumn(c.linux, c.windows, c.macos);
    for (int k = 0; k < 154; ++k) {
        const std::string expected = k < static_cast<int>(first.size()) ? first[k] : "";
        EXPECT_EQ(expected, key(k)->GetLabelText().utf8_string()) << "key " << k;
    }
    const auto& logged = LogCapture::instance();
    EXPECT_EQ(c.refused.here() ? 1u : 0u, logged.entries().size()) << logged.dump();
    if (c.refused.here()) {
        EXPECT_TRUE(logged.hasError({Expected::dataFile("characters.txt"), "as a characters file", "not UTF-8 text"}))
            << logged.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CharactersFormatTest, ::testing::ValuesIn(charactersCases),
                         [](const ::testing::TestParamInfo<CharactersCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
