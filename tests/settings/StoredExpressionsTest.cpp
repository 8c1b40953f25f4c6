// The stored regular expressions on the dialog's second page, and
// data/settings_regex behind them: cleaned when the dialog is built,
// rewritten by Add, Remove and Remove all.
#include "LogCapture.h"
#include "OtherInstance.h"
#include "PlatformColumns.h"
#include "SettingsFixture.h"
#include "UITextIds.h"

#include <wx/listbox.h>

namespace {

using Expected::lines;

using Entries = std::vector<std::string>;

class StoredExpressionsTest : public SettingsFixture {
protected:
    void openWith(const std::string& file)
    {
        seed("settings_regex", file);
        start();
        ASSERT_NE(nullptr, openPreferences());
    }

    void add(const wxString& text)
    {
        preferences->getRegExpField()->ChangeValue(text);
        pressPref(ID_PREF_BUTTON_ADD_REGEX);
    }

    std::string file() const { return dataBytes("settings_regex"); }
};

// Empty lines leave the file, wherever they stand; the other lines keep
// their own line ends, the last one none.
TEST_F(StoredExpressionsTest, BuildingTheDialogRemovesEmptyLines)
{
    openWith("\n\na\n\n\nb c\r\n\r\n^d$");
    EXPECT_EQ("a\nb c\r\n^d$", file());
    EXPECT_EQ(Entries({"a", "b c", "^d$"}), regexEntries());
    for (unsigned int i = 0; i < regexBox()->GetCount(); ++i)
        EXPECT_FALSE(regexBox()->IsChecked(i));
    // The main window read the file before it was cleaned, and skipped them.
    EXPECT_EQ(3u, find<wxListBox>(ID_REGEX_LIST)->GetCount());
}

TEST_F(StoredExpressionsTest, MissingFileIsCreatedEmpty)
{
    start();
    ASSERT_TRUE(wxRemoveFile(dataPath("settings_regex")));
    openPreferences();
    EXPECT_TRUE(fileExists(dataPath("settings_regex")));
    EXPECT_EQ("", file());
    EXPECT_TRUE(regexEntries().empty());
}

// The text goes in as typed, spaces included, also a second time, and
// always on a line of its own.
TEST_F(StoredExpressionsTest, AddStoresTheTextAsTyped)
{
    openWith("a");
    add("  x y  ");
    EXPECT_EQ(lines({"a", "  x y  "}), file());
    add("a");
    EXPECT_EQ(lines({"a", "  x y  ", "a"}), file());
    EXPECT_EQ(Entries({"a", "  x y  ", "a"}), regexEntries());
    EXPECT_EQ("a", preferences->getRegExpField()->GetValue()) << "the field keeps its text";
    add(wxString::FromUTF8("[äö]"));
    EXPECT_EQ(lines({"a", "  x y  ", "a", u8(L"[\u00e4\u00f6]")}), file());
}

// Check marks are lost when the list is rebuilt after Add.
TEST_F(StoredExpressionsTest, AddRebuildsTheListUnchecked)
{
    openWith("a\nb\n");
    regexBox()->Check(0);
    add("c");
    EXPECT_EQ(Entries({"a", "b", "c"}), regexEntries());
    EXPECT_FALSE(regexBox()->IsChecked(0));
}

TEST_F(StoredExpressionsTest, AddWithAnEmptyFieldOnlyTellsTheUser)
{
    openWith("a\n");
    wxTEST_DIALOG(add(""), ExpectMessageBox(frame->getUIItem(UI_MSG_NO_EXPRESSION_TO_ADD)));
    EXPECT_EQ("a\n", file());
    EXPECT_EQ(Entries({"a"}), regexEntries());
}

// Exactly the checked lines leave, the others keep their order.
TEST_F(StoredExpressionsTest, RemoveTakesOutTheCheckedLines)
{
    openWith("a\nb\r\nc\nd\ne");
    regexBox()->Check(1);
    regexBox()->Check(3);
    regexBox()->Check(4);
    pressPref(ID_PREF_BUTTON_REMOVE_REGEX);
    EXPECT_EQ("a\nc\n", file());
    EXPECT_EQ(Entries({"a", "c"}), regexEntries());

    regexBox()->Check(0);
    pressPref(ID_PREF_BUTTON_REMOVE_REGEX);
    EXPECT_EQ("c\n", file());
    EXPECT_EQ(Entries({"c"}), regexEntries());
}

// The file is written unchanged, and the list keeps its marks.
TEST_F(StoredExpressionsTest, RemoveWithNothingCheckedOnlyTellsTheUser)
{
    openWith("a\nb");
    wxTEST_DIALOG(pressPref(ID_PREF_BUTTON_REMOVE_REGEX),
                  ExpectMessageBox(frame->getUIItem(UI_MSG_NO_EXPRESSION_TICKED)));
    EXPECT_EQ("a\nb", file());
    EXPECT_EQ(Entries({"a", "b"}), regexEntries());
}

TEST_F(StoredExpressionsTest, RemoveAllEmptiesTheFileWithoutAsking)
{
    openWith("a\nb\n");
    regexBox()->Check(1);
    pressPref(ID_PREF_BUTTON_REMOVE_ALL_REGEX);
    EXPECT_EQ("", file());
    EXPECT_TRUE(fileExists(dataPath("settings_regex")));
    EXPECT_TRUE(regexEntries().empty());

    pressPref(ID_PREF_BUTTON_REMOVE_ALL_REGEX);
    EXPECT_EQ("", file());
    EXPECT_TRUE(regexEntries().empty());
}

// A file deleted while the dialog exists: the failed open is logged, Add
// makes a new file of its one line, Remove finds the checked expression
// gone, so that it takes nothing, says nothing more, and the list shows the
// file as it now is.
TEST_F(StoredExpressionsTest, FileDeletedWhileTheDialogExists)
{
    openWith("a\nb\n");
    ASSERT_TRUE(wxRemoveFile(dataPath("settings_regex")));
    add("c");
    EXPECT_TRUE(LogCapture::instance().hasError({"settings_regex"})) << LogCapture::instance().dump();
    EXPECT_EQ(lines({"c"}), file());
    EXPECT_EQ(Entries({"c"}), regexEntries());

    ASSERT_TRUE(wxRemoveFile(dataPath("settings_regex")));
    LogCapture::instance().clear();
    regexBox()->Check(0);
    pressPref(ID_PREF_BUTTON_REMOVE_REGEX);
    EXPECT_TRUE(LogCapture::instance().hasError({"settings_regex"}));
    EXPECT_EQ("", file());
    EXPECT_TRUE(fileExists(dataPath("settings_regex")));
    EXPECT_TRUE(regexEntries().empty());
}

// Text that is not UTF-8 cannot be shown, but the expressions in it are the
// user's: neither the clean-up nor Add nor Remove may write over them.
// Remove all empties the file all the same, so that the file and the empty
// list agree again and Add stores expressions once more.
TEST_F(StoredExpressionsTest, UnreadableFileIsLeftAloneUntilRemoveAll)
{
    const std::string bytes = "a\n\n\xC3(\n";
    openWith(bytes);
    EXPECT_EQ(bytes, file());
    EXPECT_TRUE(regexEntries().empty());
    add("b");
    EXPECT_EQ(bytes, file());
    pressPref(ID_PREF_BUTTON_REMOVE_REGEX);
    EXPECT_EQ(bytes, file());
    EXPECT_TRUE(LogCapture::instance().hasError({"settings_regex"})) << LogCapture::instance().dump();

    LogCapture::instance().clear();
    pressPref(ID_PREF_BUTTON_REMOVE_ALL_REGEX);
    EXPECT_EQ("", file());
    EXPECT_TRUE(regexEntries().empty());
    add("c");
    EXPECT_EQ(lines({"c"}), file());
    EXPECT_EQ(Entries({"c"}), regexEntries());
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
}

struct OtherInstanceCase {
    const char* name;
    int button;
    std::vector<unsigned int> checked;
    Entries after; // the file's lines and the list's entries
};

const OtherInstanceCase otherInstanceCases[] = {
    {"Add", ID_PREF_BUTTON_ADD_REGEX, {}, {"a", "b", "other", "x"}},
    {"Remove", ID_PREF_BUTTON_REMOVE_REGEX, {0}, {"b", "other"}},
    {"RemoveAll", ID_PREF_BUTTON_REMOVE_ALL_REGEX, {}, {}},
};

class StoredExpressionsOtherInstanceTest : public StoredExpressionsTest,
                                           public ::testing::WithParamInterface<OtherInstanceCase> {};

// Another instance stores an expression while the user presses a button
// here: the change waits for the other's and keeps its line, and the list
// follows the file.
TEST_P(StoredExpressionsOtherInstanceTest, ChangesComeAfterTheOtherInstancesAndKeepItsLine)
{
    const OtherInstanceCase& c = GetParam();
    openWith(lines({"a", "b"}));
    preferences->getRegExpField()->ChangeValue("x");
    for (const unsigned int entry : c.checked)
        regexBox()->Check(entry);

    OtherInstance other = OtherInstance::holding(dataPath("settings_regex"), "other");
    ASSERT_TRUE(other.started());
    pressPref(c.button);

    EXPECT_EQ(0, other.finish());
    std::string expected;
    for (const std::string& line : c.after)
        expected += line + Expected::eol();
    EXPECT_EQ(expected, file());
    EXPECT_EQ(c.after, regexEntries());
}

INSTANTIATE_TEST_SUITE_P(Buttons, StoredExpressionsOtherInstanceTest, ::testing::ValuesIn(otherInstanceCases),
                         [](const ::testing::TestParamInfo<OtherInstanceCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
