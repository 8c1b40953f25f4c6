// The settings dialog's OK, Add and Remove when the data folder cannot be
// written or a settings file was made read-only: a file that can be written
// is written in place, one that cannot keeps what it held, each failure
// names the file, and the dialog goes on as after a write.
#include "FileFaults.h"
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "Search.h"
#include "SettingsFixture.h"

namespace {

// Written out here, so that a wrong line end in the program fails the test.
const std::string eol = Expected::eol();

enum class Fault {
    FolderOnly,       // the data folder cannot be written, the file can
    FileCannotBeMade, // the file is gone and the folder cannot be written
    ReadOnlyFile,     // the user made the file read-only
};

struct DialogFaultCase {
    const char* name;
    Fault fault;
    const char* file; // the file the button writes
    int button;
    std::string before;
    const char* after; // "$" for the platform's line end; nullptr: missing
    std::vector<std::string> entries; // the stored expressions afterwards
    const char* error; // nullptr: no error; else part of the error naming the file
};

const DialogFaultCase dialogFaultCases[] = {
    {"AddWritesInPlace", Fault::FolderOnly, "settings_regex", ID_PREF_BUTTON_ADD_REGEX, "a\n", "a\nx$", {"a", "x"},
     nullptr},
    {"RemoveWritesInPlace", Fault::FolderOnly, "settings_regex", ID_PREF_BUTTON_REMOVE_REGEX, "a\nb\n", "b\n", {"b"},
     nullptr},
    {"OkWritesInPlace", Fault::FolderOnly, "settings_pref", ID_PREF_BUTTON_OK, "TRUE\n", "TRUE$$ENG$TRUE$TRUE$$", {},
     nullptr},
    // The dialog lists the lines it has, as after a write.
    {"AddWhereTheFileCannotBeMade", Fault::FileCannotBeMade, "settings_regex", ID_PREF_BUTTON_ADD_REGEX, "a\n",
     nullptr, {"x"}, "Permission denied"},
    {"OkWhereTheFileCannotBeMade", Fault::FileCannotBeMade, "settings_pref", ID_PREF_BUTTON_OK, "TRUE\n", nullptr, {},
     "Permission denied"},
    {"AddToAReadOnlyFile", Fault::ReadOnlyFile, "settings_regex", ID_PREF_BUTTON_ADD_REGEX, "a\n", "a\n", {"a", "x"},
     "read-only"},
    {"RemoveFromAReadOnlyFile", Fault::ReadOnlyFile, "settings_regex", ID_PREF_BUTTON_REMOVE_REGEX, "a\nb\n",
     "a\nb\n", {"b"}, "read-only"},
    {"OkWithAReadOnlyFile", Fault::ReadOnlyFile, "settings_pref", ID_PREF_BUTTON_OK, "TRUE\n", "TRUE\n", {},
     "read-only"},
    // The list is emptied as after a write; the failure names the file.
    {"RemoveAllFromAReadOnlyFile", Fault::ReadOnlyFile, "settings_regex", ID_PREF_BUTTON_REMOVE_ALL_REGEX, "a\nb\n",
     "a\nb\n", {}, "read-only"},
};

class UnwritableSettingsTest : public SettingsFixture, public ::testing::WithParamInterface<DialogFaultCase> {};

TEST_P(UnwritableSettingsTest, NothingIsLostAndFailuresNameTheFile)
{
    const DialogFaultCase& c = GetParam();
    seed(c.file, c.before);
    start();
    ASSERT_NE(nullptr, openPreferences());
    preferences->getRegExpField()->ChangeValue("x");
    if (c.button == ID_PREF_BUTTON_REMOVE_REGEX)
        regexBox()->Check(0);
    const wxString path = dataPath(c.file);
    if (c.fault == Fault::FileCannotBeMade) {
        ASSERT_TRUE(wxRemoveFile(path));
    }
    if (c.fault == Fault::ReadOnlyFile) {
        ASSERT_EQ(0, chmod(path.fn_str(), 0444));
    }
    const wxString folder = dataPath("").BeforeLast('/');
    const std::vector<wxString> before = namesIn(folder);
    LogCapture::instance().clear();

    if (c.fault == Fault::ReadOnlyFile) {
        pressPref(c.button);
    } else {
        UnwritableFolder locked(dir.path(), folder, fileExists(path) ? std::vector<wxString>{path} : std::vector<wxString>{});
        ASSERT_TRUE(locked.ok());
        UnprivilegedScope user;
        if (user.failed())
            GTEST_SKIP() << "cannot switch to an unprivileged user";
        pressPref(c.button);
    }

    if (c.after) {
        std::string expected = c.after;
        replaceAll(expected, "$", eol);
        EXPECT_EQ(expected, dataBytes(c.file));
    } else {
        EXPECT_FALSE(fileExists(path));
    }
    EXPECT_EQ(before, namesIn(folder)) << "no file may be left behind";
    if (c.error) {
        EXPECT_TRUE(LogCapture::instance().hasError({c.file, c.error})) << LogCapture::instance().dump();
    } else {
        EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
    }
    if (c.button == ID_PREF_BUTTON_OK) {
        EXPECT_FALSE(preferences->IsShown());
        EXPECT_TRUE(Search::getCollation()) << "OK sets the switches all the same";
    } else {
        EXPECT_EQ(c.entries, regexEntries());
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, UnwritableSettingsTest, ::testing::ValuesIn(dialogFaultCases),
                         [](const ::testing::TestParamInfo<DialogFaultCase>& info) {
                             return std::string(info.param.name);
                         });

using ReadOnlyExpressionsTest = SettingsFixture;

// Building the dialog writes the stored expressions only when it removed
// empty lines: a read-only file without any is read without a word; one
// with them is refused, and the dialog lists its expressions all the same.
TEST_F(ReadOnlyExpressionsTest, BuildingTheDialogWritesOnlyWhatItCleaned)
{
    for (const std::string& bytes : {std::string("a\nb\n"), std::string("a\n\nb\n")}) {
        seed("settings_regex", bytes);
        ASSERT_EQ(0, chmod(dataPath("settings_regex").fn_str(), 0444));
        frame ? restart() : start();
        LogCapture::instance().clear();
        ASSERT_NE(nullptr, openPreferences());
        EXPECT_EQ(std::vector<std::string>({"a", "b"}), regexEntries());
        EXPECT_EQ(bytes, dataBytes("settings_regex"));
        EXPECT_EQ(bytes.find("\n\n") != std::string::npos,
                  LogCapture::instance().hasError({"settings_regex", "read-only"}))
            << LogCapture::instance().dump();
        ASSERT_EQ(0, chmod(dataPath("settings_regex").fn_str(), 0644));
    }
}

} // namespace
