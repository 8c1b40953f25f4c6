// The file list: Remove, Remove All and Open, what they write to the list
// file, and the Open dialog's folder.
#include "SearchRoadFixture.h"

#include <wx/filedlg.h>

namespace {

using FileListTest = SearchRoadFixture;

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

struct RemoveCase {
    const char* name;
    int button;
    std::vector<unsigned> ticked;
    // The list file afterwards; OLD stands for the platform's old-search line
    // put back by the reload.
    std::string after;
    std::vector<std::string> paths; // of the entries after the first
};

const RemoveCase removeCases[] = {
    {"TickedEntriesGo", ID_BUTTON_REMOVE, {2, 4}, "data/settings_oldsearch\n/w/a.txt\r\n/w/c.txt\n",
     {"/w/a.txt", "/w/c.txt"}},
    {"TheOldSearchComesBackFirst", ID_BUTTON_REMOVE, {0, 1}, "OLD/w/b.txt\n/w/c.txt\n/w/d.txt",
     {"/w/b.txt", "/w/c.txt", "/w/d.txt"}},
    {"RemoveAllLeavesTheOldSearch", ID_BUTTON_REMOVE_ALL, {3}, "OLD", {}},
};

class FileListRemoveTest : public FileListTest, public ::testing::WithParamInterface<RemoveCase> {};

// Lines that stay keep their own line ends; the reload leaves nothing ticked
// and labels every entry after the platform's separator.
TEST_P(FileListRemoveTest, RemovesTheLinesWithTheirEntries)
{
    const RemoveCase& c = GetParam();
    seed("settings_openfiles", "data/settings_oldsearch\n/w/a.txt\r\n/w/b.txt\n/w/c.txt\n/w/d.txt");
    start();
    tick(c.ticked);
    press(c.button);
    std::string after = c.after;
    if (after.compare(0, 3, "OLD") == 0)
        after.replace(0, 3, Expected::oldSearchLine());
    EXPECT_EQ(after, dataBytes("settings_openfiles"));
    std::vector<std::string> expected = {text(UI_PREVIOUS_SEARCH)};
    for (const std::string& path : c.paths)
        expected.push_back(shownName(path));
    EXPECT_EQ(expected, labels(list()));
    EXPECT_TRUE(ticked(list()).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, FileListRemoveTest, ::testing::ValuesIn(removeCases),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

TEST_F(FileListTest, RemoveWithNothingTickedSaysSoAndChangesNothing)
{
    seed("settings_openfiles", "data/settings_oldsearch\r\n/w/a.txt");
    start();
    wxTEST_DIALOG(press(ID_BUTTON_REMOVE), ExpectMessageBox(frame->getUIItem(UI_MSG_NOTHING_TO_REMOVE)));
    EXPECT_EQ("data/settings_oldsearch\r\n/w/a.txt", dataBytes("settings_openfiles"));
    EXPECT_EQ(2u, list()->GetCount());
}

// One Open with three files: three lines in the dialog's order after the
// old last line (which had no line end), only the last entry ticked, and
// the Open dialog's folder is the first file's from then on, cut at the
// platform's separator.
TEST_F(FileListTest, OpenAddsEveryChosenFileAndRemembersTheFolder)
{
    seed("settings_openfiles", "data/settings_oldsearch\r\n/w/old.txt");
    // A folder named in the Windows way: only the windows build cuts the
    // path at its backslash.
    const wxString folder = dir.file(L"lists\\sanasto_\u00e4\u044f");
    const wxString remembered = PerPlatform<wxString>{folder, dir.file("lists"), folder}.here();
    wxArrayString chosen;
    for (const wchar_t* name : {L"a_\u00e4iti.txt", L"b_\u043c\u0430\u0442\u044c.txt", L"c.txt"}) {
        chosen.Add(folder + "/" + name);
        ASSERT_TRUE(writeBytes(chosen.Last(), "\xEF\xBB\xBFx\n"));
    }
    start();
    EXPECT_EQ("data", access().openPath()) << "no folder was ever chosen";

    auto inspect = [this](wxFileDialog* dlg) {
        EXPECT_EQ(frame->getUIItem(UI_OPEN_TITLE), dlg->GetMessage());
        EXPECT_EQ("data", dlg->GetDirectory().AfterLast('/'));
        EXPECT_EQ(frame->getUIItem(UI_FILTER_TEXT_FILES) + "|*.txt|" + frame->getUIItem(UI_FILTER_ALL_FILES) + "|*.*",
                  dlg->GetWildcard());
        EXPECT_TRUE(dlg->HasFlag(wxFD_MULTIPLE));
    };
    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(chosen, inspect));

    std::string expected = "data/settings_oldsearch\r\n/w/old.txt" + Expected::eol();
    for (const wxString& path : chosen)
        expected += path.utf8_string() + Expected::eol();
    EXPECT_EQ(expected, dataBytes("settings_openfiles"));
    // Each add reloads the list, which labels the lines read; the last file
    // added shows the name the dialog gives.
    EXPECT_EQ((std::vector<std::string>{text(UI_PREVIOUS_SEARCH), shownName("/w/old.txt"), shownName(chosen[0]),
                                        shownName(chosen[1]), "c.txt"}),
              labels(list()));
    EXPECT_EQ((std::vector<unsigned>{4}), ticked(list()));
    EXPECT_EQ(remembered, access().openPath());
    EXPECT_EQ(remembered.utf8_string() + Expected::eol(), dataBytes("settings_openpath"));

    // The next start's dialog opens there; the new entries are searchable.
    restart();
    EXPECT_EQ(remembered, access().openPath());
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
    const std::string withFiles =
        Expected::oldSearchLine() + Expected::lines({words.utf8_string(), words.utf8_string(), lookalike.utf8_string()});
    EXPECT_EQ(withFiles, dataBytes("settings_openfiles"));
    EXPECT_EQ((std::vector<std::string>{text(UI_PREVIOUS_SEARCH), shownName(words), shownName(words),
                                        "my_settings_oldsearch.txt"}),
              labels(list()));
    EXPECT_EQ((std::vector<unsigned>{3}), ticked(list()));

    wxTEST_DIALOG(press(ID_BUTTON_ADD), ExpectFileDialogPaths(wxArrayString()));
    EXPECT_EQ(withFiles, dataBytes("settings_openfiles"));
    EXPECT_EQ((PerPlatform<wxString>{dir.path(), "", dir.path()}.here()), access().openPath());

    restart();
    EXPECT_EQ((std::vector<std::string>{text(UI_PREVIOUS_SEARCH), shownName(words), shownName(words),
                                        text(UI_PREVIOUS_SEARCH)}),
              labels(list()));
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
