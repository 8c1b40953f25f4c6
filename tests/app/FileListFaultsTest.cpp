// The file list when the data folder cannot be written, when the list file
// was made read-only and when it cannot be read: no line is lost, each
// failure names the file, and entry k still stands for line k.
#include "FileFaults.h"
#include "LogCapture.h"
#include "OtherInstance.h"
#include "PlatformColumns.h"
#include "SearchRoadFixture.h"

#include <wx/filedlg.h>

namespace {

// Written out here, so that a wrong line end or data folder in the program
// fails the test.
const std::string eol = Expected::eol();
const std::string oldSearch = Expected::dataFile("settings_oldsearch");

class FileListFaultsTest : public SearchRoadFixture {
protected:
    // The list file's bytes with "%" for the old-search line, "$" for the
    // platform's line end and "@" for the test folder.
    std::string listBytes(const std::string& pattern) const
    {
        std::string bytes;
        for (const char ch : pattern) {
            if (ch == '%')
                bytes += oldSearch;
            else if (ch == '$')
                bytes += eol;
            else if (ch == '@')
                bytes += dir.path().utf8_string();
            else
                bytes += ch;
        }
        return bytes;
    }

    // The labels of the list, the old search's as "".
    std::vector<std::string> labels()
    {
        std::vector<std::string> out;
        for (unsigned k = 0; k < list()->GetCount(); ++k) {
            const wxString label = list()->GetString(k);
            out.push_back(label == frame->getUIItem(UI_PREVIOUS_SEARCH) ? "" : label.utf8_string());
        }
        return out;
    }

    // The word list x.txt of the test folder, chosen in the Open dialog.
    void open()
    {
        wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(wxArrayString(1, dir.file("x.txt"))));
    }

    wxString dataFolder() const { return dataPath("").BeforeLast('/'); }
};

enum class Fault {
    FolderOnly,   // the data folder cannot be written, the files in it can
    ReadOnlyFile, // the user made the list file read-only
};

struct ListFaultCase {
    const char* name;
    Fault fault;
    const char* before; // the list file, as listBytes() takes it
    int button; // Add (the Open dialog), Remove with entry 1 ticked, or 0: none
    const char* after;
    std::vector<std::string> labels;
    const char* error; // nullptr: no error; else part of the error naming the file
};

const ListFaultCase listFaultCases[] = {
    {"OpenWritesInPlace", Fault::FolderOnly, "%$a.txt$", ID_BUTTON_ADD, "%$a.txt$@/x.txt$",
     {"", "a.txt", "x.txt"}, nullptr},
    {"RemoveWritesInPlace", Fault::FolderOnly, "%$a.txt$", ID_BUTTON_REMOVE, "%$", {""}, nullptr},
    // The entry whose line could not be added is not shown.
    {"OpenIntoAReadOnlyList", Fault::ReadOnlyFile, "%$a.txt$", ID_BUTTON_ADD, "%$a.txt$", {"", "a.txt"},
     "read-only"},
    {"RemoveFromAReadOnlyList", Fault::ReadOnlyFile, "%$a.txt$", ID_BUTTON_REMOVE, "%$a.txt$", {"", "a.txt"},
     "read-only"},
    // Without the old-search line the file's first line is entry 0.
    {"ReadOnlyListWithoutTheOldSearch", Fault::ReadOnlyFile, "a.txt$b.txt", 0, "a.txt$b.txt",
     {"a.txt", "b.txt"}, "read-only"},
};

class ListFaultTest : public FileListFaultsTest, public ::testing::WithParamInterface<ListFaultCase> {};

TEST_P(ListFaultTest, NothingIsLostAndTheListShowsTheFile)
{
    const ListFaultCase& c = GetParam();
    seed("settings_openfiles", listBytes(c.before));
    seed("settings_openpath", "data" + eol);
    wordList("x.txt", "x\n");
    const wxString listFile = dataPath("settings_openfiles");
    if (c.fault == Fault::ReadOnlyFile) {
        ASSERT_EQ(0, chmod(listFile.fn_str(), 0444));
    }
    start();
    tick({1});
    const std::vector<wxString> before = namesIn(dataFolder());
    if (c.button != 0)
        LogCapture::instance().clear();

    const auto act = [&] {
        if (c.button == ID_BUTTON_ADD)
            open();
        else if (c.button != 0)
            press(c.button);
    };
    if (c.fault == Fault::ReadOnlyFile) {
        act();
    } else {
        UnwritableFolder locked(dir.path(), dataFolder(), {listFile, dataPath("settings_openpath")});
        ASSERT_TRUE(locked.ok());
        UnprivilegedScope user;
        if (user.failed())
            GTEST_SKIP() << "cannot switch to an unprivileged user";
        act();
    }

    EXPECT_EQ(listBytes(c.after), dataBytes("settings_openfiles"));
    EXPECT_EQ(c.labels, labels());
    EXPECT_EQ(before, namesIn(dataFolder())) << "no file may be left behind";
    if (c.error) {
        EXPECT_TRUE(LogCapture::instance().hasError({"settings_openfiles", c.error})) << LogCapture::instance().dump();
    } else {
        EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ListFaultTest, ::testing::ValuesIn(listFaultCases),
                         [](const ::testing::TestParamInfo<ListFaultCase>& info) {
                             return std::string(info.param.name);
                         });

struct OtherInstanceCase {
    const char* name;
    int button;        // Add (the Open dialog), Remove with entry 1 ticked, Remove all
    const char* after; // the list file, as listBytes() takes it
    std::vector<std::string> labels;
};

// The other instance adds the line other.txt, which every platform labels
// so.
const OtherInstanceCase otherInstanceCases[] = {
    {"Open", ID_BUTTON_ADD, "%$a.txt$other.txt$@/x.txt$", {"", "a.txt", "other.txt", "x.txt"}},
    {"Remove", ID_BUTTON_REMOVE, "%$other.txt$", {"", "other.txt"}},
    {"RemoveAll", ID_BUTTON_REMOVE_ALL, "%$", {""}},
};

class FileListOtherInstanceTest : public FileListFaultsTest, public ::testing::WithParamInterface<OtherInstanceCase> {};

// Another instance on the same data folder adds a line while the user acts
// here: the change waits for the other's and keeps its line, and the list
// shows the file as it then is.
TEST_P(FileListOtherInstanceTest, ChangesComeAfterTheOtherInstancesAndKeepItsLine)
{
    const OtherInstanceCase& c = GetParam();
    seed("settings_openfiles", listBytes("%$a.txt$"));
    wordList("x.txt", "x\n");
    start();
    tick({1});

    OtherInstance other = OtherInstance::holding(dataPath("settings_openfiles"), "other.txt");
    ASSERT_TRUE(other.started());
    if (c.button == ID_BUTTON_ADD)
        open();
    else
        press(c.button);

    EXPECT_EQ(0, other.finish());
    EXPECT_EQ(listBytes(c.after), dataBytes("settings_openfiles"));
    EXPECT_EQ(c.labels, labels());
}

INSTANTIATE_TEST_SUITE_P(Buttons, FileListOtherInstanceTest, ::testing::ValuesIn(otherInstanceCases),
                         [](const ::testing::TestParamInfo<OtherInstanceCase>& info) {
                             return std::string(info.param.name);
                         });

// Entry 0 of such a list is a word list: searching it, with a page open,
// leaves the previous search's file alone.
TEST_F(FileListFaultsTest, FirstEntryWithoutTheOldSearchIsSearchedAsAWordList)
{
    wordList("a.txt", "ka\nko\nx\n");
    seed("settings_openfiles", listBytes("@/a.txt$@/b.txt$"));
    ASSERT_EQ(0, chmod(dataPath("settings_openfiles").fn_str(), 0444));
    start();
    const std::string oldSearchBefore = dataBytes("settings_oldsearch");
    tick({0});
    form("k", true, false, false);
    press(ID_BUTTON_SEARCH);
    press(ID_BUTTON_SEARCH);

    ASSERT_EQ(2u, notebook()->GetPageCount());
    EXPECT_EQ((Rows{{"ka"}, {"ko"}}), pageCells(1));
    EXPECT_EQ(oldSearchBefore, dataBytes("settings_oldsearch"));
}

struct VanishedCase {
    const char* name;
    // Puts what stands at the listed path once it was added; "" for nothing.
    const char* linkTo;
    const char* reason;
};

const VanishedCase vanishedCases[] = {
    {"Removed", "", "No such file or directory"},
    {"LinkLoop", "gone.txt", "Too many levels of symbolic links"},
};

class VanishedFileTest : public FileListFaultsTest, public ::testing::WithParamInterface<VanishedCase> {};

// A listed file that is gone, or a link that leads to itself, is searched
// as an empty list and named once, with its reason once.
TEST_P(VanishedFileTest, IsNamedOnceWithItsReasonOnce)
{
    const VanishedCase& c = GetParam();
    const wxString gone = dir.file("gone.txt");
    if (*c.linkTo) {
        ASSERT_EQ(0, symlink(c.linkTo, gone.fn_str()));
    }
    listFiles({gone, wordList("good.txt", "ab\n")});
    start();
    tick({1, 2});
    form("a", true, false, false);
    LogCapture::instance().clear();
    press(ID_BUTTON_SEARCH);

    EXPECT_EQ((Rows{{"ab"}}), pageCells(0));
    ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
    EXPECT_EQ(("Cannot read '" + gone + "': " + c.reason + ".").utf8_string(),
              LogCapture::instance().entries()[0].text.utf8_string());
}

INSTANTIATE_TEST_SUITE_P(Files, VanishedFileTest, ::testing::ValuesIn(vanishedCases),
                         [](const ::testing::TestParamInfo<VanishedCase>& info) {
                             return std::string(info.param.name);
                         });

struct UnreadableCase {
    const char* name;
    const char* line; // a line the strict UTF-8 check refuses
};

const UnreadableCase unreadableCases[] = {
    {"NotUtf8", "/w/\xC3(.txt"},
    // The toolkit's own decoder takes code points up to U+13FFFF.
    {"AboveUnicode", "/w/\xF4\x90\x80\x80.txt"},
};

class UnreadableListTest : public FileListFaultsTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The lines are the user's though they cannot be shown: the list stays
// empty, and Open, Remove and Remove all leave the file byte for byte.
TEST_P(UnreadableListTest, LeavesTheFileAsItWas)
{
    const std::string bytes = listBytes("%$") + GetParam().line + eol + "b.txt" + eol;
    seed("settings_openfiles", bytes);
    wordList("x.txt", "x\n");
    start();
    EXPECT_EQ(0u, list()->GetCount());
    EXPECT_TRUE(LogCapture::instance().hasError({"settings_openfiles", "not UTF-8 text"}))
        << LogCapture::instance().dump();

    open();
    EXPECT_EQ(bytes, dataBytes("settings_openfiles"));
    press(ID_BUTTON_REMOVE);
    press(ID_BUTTON_REMOVE_ALL);
    EXPECT_EQ(bytes, dataBytes("settings_openfiles"));
    EXPECT_EQ(0u, list()->GetCount());
}

INSTANTIATE_TEST_SUITE_P(Lines, UnreadableListTest, ::testing::ValuesIn(unreadableCases),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
