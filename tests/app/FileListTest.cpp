// The file list: Remove, Remove All and Open, what they write to the list
// file, and the Open dialog's folder.
#include "SearchRoadFixture.h"

#include <wx/filedlg.h>

namespace {

using FileListTest = SearchRoadTest;

std::vector<std::string> labels(wxCheckListBox* list)
{
    std::vector<std::string> out;
    for (unsigned k = 0; k < list->GetCount(); ++k)
        out.push_back(list->GetString(k).utf8_string());
    return out;
}

std::vector<unsigned> ticked(wxCheckListBox* list)
{
    std::vector<unsigned> out;
    for (unsigned k = 0; k < list->GetCount(); ++k)
        if (list->IsChecked(k))
            out.push_back(k);
    return out;
}

const char* const oldSearchLine = "data/settings_oldsearch\n";

struct RemoveCase {
    const char* name;
    int button;
    std::vector<unsigned> ticked;
    std::string after; // the list file afterwards
    std::vector<std::string> labels;
};

const RemoveCase removeCases[] = {
    {"TickedEntriesGo", ID_BUTTON_REMOVE, {2, 4}, "data/settings_oldsearch\n/w/a.txt\r\n/w/c.txt\n",
     {"", "a.txt", "c.txt"}},
    {"TheOldSearchComesBackFirst", ID_BUTTON_REMOVE, {0, 1},
     "data/settings_oldsearch\n/w/b.txt\n/w/c.txt\n/w/d.txt", {"", "b.txt", "c.txt", "d.txt"}},
    {"RemoveAllLeavesTheOldSearch", ID_BUTTON_REMOVE_ALL, {3}, oldSearchLine, {""}},
};

class RemoveTest : public FileListTest, public ::testing::WithParamInterface<RemoveCase> {};

// Lines that stay keep their own line ends; the reload leaves nothing ticked.
TEST_P(RemoveTest, RemovesTheLinesWithTheirEntries)
{
    const RemoveCase& c = GetParam();
    seed("settings_openfiles", "data/settings_oldsearch\n/w/a.txt\r\n/w/b.txt\n/w/c.txt\n/w/d.txt");
    start();
    tick(c.ticked);
    press(c.button);
    EXPECT_EQ(c.after, dataBytes("settings_openfiles"));
    std::vector<std::string> expected = c.labels;
    expected[0] = text(77);
    EXPECT_EQ(expected, labels(list()));
    EXPECT_TRUE(ticked(list()).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, RemoveTest, ::testing::ValuesIn(removeCases),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

TEST_F(FileListTest, RemoveWithNothingTickedSaysSoAndChangesNothing)
{
    seed("settings_openfiles", "data/settings_oldsearch\r\n/w/a.txt");
    start();
    wxTEST_DIALOG(press(ID_BUTTON_REMOVE), ExpectMessageBox(frame->getUIItem(58)));
    EXPECT_EQ("data/settings_oldsearch\r\n/w/a.txt", dataBytes("settings_openfiles"));
    EXPECT_EQ(2u, list()->GetCount());
}

// One Open with three files: three lines in the dialog's order after the
// old last line (which had no line end), only the last entry ticked, and
// the Open dialog's folder is the first file's from then on.
TEST_F(FileListTest, OpenAddsEveryChosenFileAndRemembersTheFolder)
{
    seed("settings_openfiles", "data/settings_oldsearch\r\n/w/old.txt");
    const wxString folder = dir.file(L"sanasto_\u00e4\u044f");
    wxArrayString chosen;
    for (const wchar_t* name : {L"a_\u00e4iti.txt", L"b_\u043c\u0430\u0442\u044c.txt", L"c.txt"}) {
        chosen.Add(folder + "/" + name);
        ASSERT_TRUE(writeBytes(chosen.Last(), "\xEF\xBB\xBFx\n"));
    }
    start();
    EXPECT_EQ("data", access().openPath()) << "no folder was ever chosen";

    auto inspect = [this](wxFileDialog* dlg) {
        EXPECT_EQ(frame->getUIItem(55), dlg->GetMessage());
        EXPECT_EQ("data", dlg->GetDirectory().AfterLast('/'));
        EXPECT_EQ(frame->getUIItem(69) + "|*.txt|" + frame->getUIItem(70) + "|*.*", dlg->GetWildcard());
        EXPECT_TRUE(dlg->HasFlag(wxFD_MULTIPLE));
    };
    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(chosen, inspect));

    std::string expected = "data/settings_oldsearch\r\n/w/old.txt\n";
    for (const wxString& path : chosen)
        expected += path.utf8_string() + "\n";
    EXPECT_EQ(expected, dataBytes("settings_openfiles"));
    EXPECT_EQ((std::vector<std::string>{text(77), "old.txt", u8(L"a_\u00e4iti.txt"),
                                        u8(L"b_\u043c\u0430\u0442\u044c.txt"), "c.txt"}),
              labels(list()));
    EXPECT_EQ((std::vector<unsigned>{4}), ticked(list()));
    EXPECT_EQ(folder, access().openPath());
    EXPECT_EQ(folder.utf8_string() + "\n", dataBytes("settings_openpath"));

    // The next start's dialog opens there; the new entries are searchable.
    restart();
    EXPECT_EQ(folder, access().openPath());
    EXPECT_EQ(5u, list()->GetCount());
    tick({2, 3});
    press(ID_BUTTON_SHOW_ALL);
    EXPECT_EQ(2u, notebook()->GetPageCount());
}

// The same file twice gives two entries and two lines; a file named like the
// old search shows its name until the next reload; Cancel changes nothing.
TEST_F(FileListTest, OpenTakesDuplicatesAndLookalikesAsTheyAre)
{
    const wxString words = wordList("words.txt", "x\n");
    const wxString lookalike = wordList("my_settings_oldsearch.txt", "y\n");
    start();
    wxTEST_DIALOG(press(ID_MENU_OPEN), ExpectFileDialogPaths(wxArrayString(1, words)));
    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(wxArrayString(1, words)));
    wxTEST_DIALOG(press(ID_MENU_OPEN), ExpectFileDialogPaths(wxArrayString(1, lookalike)));
    const std::string withFiles = std::string(oldSearchLine) + words.utf8_string() + "\n" + words.utf8_string() + "\n"
                                  + lookalike.utf8_string() + "\n";
    EXPECT_EQ(withFiles, dataBytes("settings_openfiles"));
    EXPECT_EQ((std::vector<std::string>{text(77), "words.txt", "words.txt", "my_settings_oldsearch.txt"}),
              labels(list()));
    EXPECT_EQ((std::vector<unsigned>{3}), ticked(list()));

    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(wxArrayString()));
    EXPECT_EQ(withFiles, dataBytes("settings_openfiles"));
    EXPECT_EQ(dir.path(), access().openPath());

    restart();
    EXPECT_EQ((std::vector<std::string>{text(77), "words.txt", "words.txt", text(77)}), labels(list()));
}

// A folder file without a line gives the dialog no folder, so it starts in
// its own default one.
TEST_F(FileListTest, AnEmptyFolderFileGivesAnEmptyFolder)
{
    seed("settings_openpath", "");
    start();
    EXPECT_EQ("", access().openPath());
    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(wxArrayString(), [](wxFileDialog* dlg) {
                      EXPECT_NE("data", dlg->GetDirectory().AfterLast('/'));
                  }));
    EXPECT_EQ("", dataBytes("settings_openpath")) << "Cancel writes nothing";
}

} // namespace
