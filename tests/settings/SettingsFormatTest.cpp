// What the settings dialog and the keyboard read and write differently per
// platform: byte-order marks, text mode, line ends and where a path is cut
// for the file fields. Built for every platform value.
#include "Platform.h"
#include "SettingsFixture.h"

namespace {

using SettingsFormatTest = SettingsFixture;

const std::string bom = "\xEF\xBB\xBF";
const std::string eol = Platform::lineEnd();

// On Windows the mark is the first character of line 1, which then is not
// "TRUE"; macOS drops it. What OK writes never carries one.
TEST_F(SettingsFormatTest, ByteOrderMarkInTheSettingsLines)
{
    seed("settings_pref", bom + "TRUE\n\nENG\nFALSE\nTRUE\n");
    start();
    openPreferences();
    EXPECT_EQ(Platform::isMacos, checkCollation()->GetValue());
    EXPECT_EQ(Platform::isMacos, checkBegin()->IsEnabled());
    EXPECT_TRUE(checkEnd()->GetValue());
    EXPECT_TRUE(checkCase()->GetValue());

    pressPref(ID_PREF_BUTTON_OK);
    const std::string first = Platform::isMacos ? "TRUE" : "FALSE";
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
    EXPECT_EQ(Platform::isWindows ? wxString("fi.txt") : windowsStyle, collationField()->GetValue());
    EXPECT_EQ(Platform::isWindows ? posixStyle : wxString("ignored.txt"), ignoredField()->GetValue());
}

struct CharactersCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> windows, macos, linux; // the first keys; the rest are blank
};

const CharactersCase charactersCases[] = {
    {"ByteOrderMark", bom + "a,b", {u8(L"\ufeffa"), "b"}, {"a", "b"}, {u8(L"\ufeffa"), "b"}},
    {"LineBreakAfterTheLastText", "a,b\r\n", {"a", "b\n"}, {"a", "b\r\n"}, {"a", "b\n"}},
    {"CtrlZ", "a,b\x1A,c", {"a", "b"}, {"a", "b\x1A", "c"}, {"a", "b\x1A", "c"}},
    {"Utf16WithMark", std::string("\xFF\xFE" "a\0,\0b\0", 8), {}, {"a", "b"}, {}},
};

class CharactersFormatTest : public SettingsFixture, public ::testing::WithParamInterface<CharactersCase> {};

TEST_P(CharactersFormatTest, KeysAsThePlatformReadsTheFile)
{
    const CharactersCase& c = GetParam();
    seed("characters.txt", c.bytes);
    start();
    ASSERT_NE(nullptr, openKeyboard());
    const std::vector<std::string>& first = Platform::isWindows ? c.windows : Platform::isMacos ? c.macos : c.linux;
    for (int k = 0; k < 154; ++k) {
        const std::string expected = k < static_cast<int>(first.size()) ? first[k] : "";
        EXPECT_EQ(expected, key(k)->GetLabelText().utf8_string()) << "key " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CharactersFormatTest, ::testing::ValuesIn(charactersCases),
                         [](const ::testing::TestParamInfo<CharactersCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
