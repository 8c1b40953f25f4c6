// The settings dialog: its state as built from data/settings_pref, OK, Close,
// the file choosers, the paired direction boxes, the collation switch and the
// relabelling after a language change.
#include "LogCapture.h"
#include "MainWindowTestUtil.h"
#include "Search.h"
#include "PlatformColumns.h"
#include "SettingsFixture.h"
#include "UITextIds.h"

#include <wx/listbox.h>
#include <wx/stattext.h>

namespace {

using Expected::lines;

// Adds one check to SettingsFixture, used by both the build test and the relabel test: every
// labelled control must show the numbered text for the given language letter.
class PrefDialogTest : public SettingsFixture {
protected:
    // The labels of the dialog's controls in the numbered languages file,
    // whose texts are a language letter and the text's number.
    void expectLabels(char language)
    {
        // Each pair is a control id and its text number. The select and ignore buttons both expect
        // 43, so they share one text. For example, 'e' with the OK button's id expects "e31".
        const std::pair<int, int> labels[] = {
            {ID_PREF_CHECK_COLLATION, 26},  {ID_PREF_CHECK_BEGIN, 63},          {ID_PREF_CHECK_END, 64},
            {ID_PREF_BUTTON_SELECT, 43},    {ID_PREF_BUTTON_IGNORE, 43},        {ID_PREF_RADIO_LANGUAGE, 30},
            {ID_PREF_BUTTON_ADD_REGEX, 20}, {ID_PREF_BUTTON_REMOVE_REGEX, 21}, {ID_PREF_BUTTON_REMOVE_ALL_REGEX, 22},
            {ID_PREF_BUTTON_VK, 48},        {ID_PREF_BUTTON_OK, 31},            {ID_PREF_BUTTON_CLOSE, 32},
        };
        // The expected label is built as the letter followed by the number, so 'f' and 32 become
        // "f32". The control id is streamed on failure to show which one differs.
        for (const auto& l : labels)
            EXPECT_EQ(language + std::to_string(l.second), pref<wxWindow>(l.first)->GetLabel().utf8_string())
                << "control " << l.first;
        // The case box is reached through checkCase rather than by id, so its text 65 is checked
        // on its own.
        EXPECT_EQ(language + std::string("65"), checkCase()->GetLabel().utf8_string());
    }
};

// ---- The dialog as built ------------------------------------------------------

struct InitialCase {
    // Serves as the suffix of each instantiated test's name, so it must stay a valid identifier.
    const char* name;
    bool prefFile;    // false: no data/settings_pref at all
    std::string pref; // COLL and IGN stand for existing files' full paths
    // The expected ticks of the collation, begin, end and case boxes after start-up reads the
    // settings lines.
    bool collation, begin, end, caseSensitive;
    // The file fields: the file's name after the platform's separator, where
    // COLL and IGN stand for those files' full paths.
    const char* collationField;
    // Follows the same convention as the collation field; an empty string is what the field shows
    // when no usable ignored-characters path is read.
    const char* ignoredField;
};

// Only "FALSE" in line 5 folds case, as start-up reads it: any other line,
// a missing one included, leaves the case box checked.
const InitialCase initialCases[] = {
    {"MissingFile", false, "", false, true, false, true, "", ""},
    {"Short", true, "TRUE\n", true, true, false, true, "", ""},
    {"Full", true, "TRUE\nCOLL\nENG\nFALSE\nTRUE\nIGN\n", true, false, true, true, "COLL", "IGN"},
    {"CrLfLines", true, "TRUE\r\nCOLL\r\nENG\r\nFALSE\r\nFALSE\r\nIGN", true, false, true, false, "COLL", "IGN"},
    {"LowerCaseValues", true, "true\nCOLL\nENG\nTRUE\nfalse\n", false, true, false, true, "COLL", ""},
    {"TrueWithBlank", true, "TRUE \n\nENG\nfalse\nFALSE \n", false, true, false, true, "", ""},
    {"FilesGone", true, "TRUE\nGONE\nENG\n\n\nGONE\n", true, true, false, true, "", ""},
    {"NameWithoutFolder", true, "FALSE\nalphabet.txt\n", false, true, false, true, "alphabet.txt", ""},
};

// Runs ControlsFollowTheSettingsLines once for each entry of initialCases.
class PrefInitialTest : public SettingsFixture, public ::testing::WithParamInterface<InitialCase> {};

// Across the cases, only an exact "TRUE" on the first settings line ticks collation. "true" and
// "TRUE " both leave it off. Only an exact "FALSE" on the fourth line moves the tick from begin to
// end.
TEST_P(PrefInitialTest, ControlsFollowTheSettingsLines)
{
    const InitialCase& c = GetParam();
    // Called before start, so the files that COLL and IGN become are in place when start-up reads
    // the settings. FilesGone names GONE instead and expects both fields blank.
    seedPathFiles();
    // A name without a folder is found in the working directory.
    ASSERT_TRUE(writeBytes(dir.file("alphabet.txt"), "\xEF\xBB\xBF" "AaBb\n"));
    // Kept so the test can later show that building the dialog left these exact bytes in the file.
    const std::string lines = withDataPaths(c.pref);
    // Only MissingFile skips seeding, so start runs with no settings file at all.
    if (c.prefFile)
        seed("settings_pref", lines);
    start();
    ASSERT_NE(nullptr, openPreferences());
    EXPECT_TRUE(preferences->IsShown());

    // In Full, for example, "FALSE" on the fourth line gives begin false and end true, and "TRUE"
    // on the fifth leaves case checked.
    EXPECT_EQ(c.collation, checkCollation()->GetValue());
    EXPECT_EQ(c.begin, checkBegin()->GetValue());
    EXPECT_EQ(c.end, checkEnd()->GetValue());
    EXPECT_EQ(c.caseSensitive, checkCase()->GetValue());
    // Expected tokens go through the same COLL/IGN substitution, then keep only the part after the
    // separator, matching the short name the field shows.
    const auto field = [this](const std::string& shown) { return Expected::afterSeparator(withDataPaths(shown)); };
    EXPECT_EQ(field(c.collationField), collationField()->GetValue().utf8_string());
    EXPECT_EQ(field(c.ignoredField), ignoredField()->GetValue().utf8_string());
    // The collation controls are enabled only when the collation box is ticked. Short ("TRUE\n")
    // enables them; MissingFile leaves them disabled.
    for (wxWindow* control : collationControls())
        EXPECT_EQ(c.collation, control->IsEnabled()) << control->GetClassInfo()->GetClassName();
    // These controls stay enabled whatever the settings lines say.
    for (int id : {ID_PREF_CHECK_COLLATION, ID_PREF_RADIO_LANGUAGE, ID_PREF_BUTTON_ADD_REGEX, ID_PREF_BUTTON_VK,
                   ID_PREF_REGEX_BOX, ID_PREF_BUTTON_OK, ID_PREF_BUTTON_CLOSE})
        EXPECT_TRUE(pref<wxWindow>(id)->IsEnabled()) << id;
    // The file fields are read-only; only the choosers below change them.
    EXPECT_FALSE(collationField()->IsEditable());
    EXPECT_FALSE(ignoredField()->IsEditable());

    // Start-up leaves a settings file in every case, and the two branches say which bytes it must
    // hold.
    EXPECT_TRUE(fileExists(dataPath("settings_pref")));
    if (!c.prefFile)
        EXPECT_EQ("", dataBytes("settings_pref")) << "a missing file is created empty";
    else
        EXPECT_EQ(lines, dataBytes("settings_pref")) << "building the dialog writes nothing";
}

// The lambda names each instance after its case, e.g.
// Lines/PrefInitialTest.ControlsFollowTheSettingsLines/Full.
INSTANTIATE_TEST_SUITE_P(Lines, PrefInitialTest, ::testing::ValuesIn(initialCases),
                         [](const ::testing::TestParamInfo<InitialCase>& info) { return std::string(info.param.name); });

// "RU" on the third settings line selects the last of the three radio items, index 2.
TEST_F(PrefDialogTest, RadioBoxShowsTheLanguageInForce)
{
    seed("settings_pref", "FALSE\n\nRU\n");
    start();
    openPreferences();
    ASSERT_EQ(3u, languageBox()->GetCount());
    EXPECT_EQ(2, languageBox()->GetSelection());
    EXPECT_EQ(frame->getUIItem(UI_LANGUAGE_RUSSIAN), languageBox()->GetString(2));
    EXPECT_EQ(frame->getUIItem(UI_SETTINGS_TITLE), preferences->GetTitle());
}

// The pages, the texts that label them, the window names and the fonts.
TEST_F(PrefDialogTest, BuiltWithItsPagesLabelsAndFonts)
{
    // With the numbered languages file, each English text reads as "e" plus its number, so "e6"
    // below is text 6.
    seed("languages.txt", numberedLanguages());
    start();
    openPreferences();
    EXPECT_EQ("e6", preferences->GetTitle());
    EXPECT_EQ("dialog", preferences->GetName());
    // Two pages, with the first selected on opening.
    ASSERT_EQ(2u, book()->GetPageCount());
    EXPECT_EQ("e23", book()->GetPageText(0));
    EXPECT_EQ("e24", book()->GetPageText(1));
    EXPECT_EQ(0, book()->GetSelection());

    expectLabels('e');
    // The three radio items use texts 45 to 47 in order.
    const std::vector<std::string> radioItems = {"e45", "e46", "e47"};
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(radioItems[i], languageBox()->GetString(i).utf8_string());

    // Page 1's headings and labels in creation order, then page 2's heading,
    // with their fonts: headings bold, the labels of the two files normal.
    const auto page1Labels = staticTexts(page1());
    // Page 1 holds exactly four static texts: two bold headings around the two normal file labels.
    ASSERT_EQ(4u, page1Labels.size());
    const std::vector<std::pair<std::string, bool>> page1Expected = {
        {"e25", true}, {"e42", false}, {"e66", false}, {"e29", true}};
    for (size_t i = 0; i < page1Labels.size(); ++i) {
        EXPECT_EQ(page1Expected[i].first, page1Labels[i]->GetLabel().utf8_string());
        EXPECT_EQ(page1Expected[i].second ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                  page1Labels[i]->GetFont().GetWeight())
            << page1Expected[i].first;
        // Every page 1 label is 10 points, headings and file labels alike.
        EXPECT_EQ(10, page1Labels[i]->GetFont().GetPointSize());
    }
    // Only the fourth label carries this window name.
    EXPECT_EQ("UI properties", page1Labels[3]->GetName());
    const auto page2Labels = staticTexts(wxWindow::FindWindowById(ID_PREF_PAGE2, preferences));
    ASSERT_EQ(1u, page2Labels.size());
    EXPECT_EQ("e24", page2Labels[0]->GetLabel());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, page2Labels[0]->GetFont().GetWeight());

    // The four check boxes and the radio box share a 10-point Swiss font.
    for (wxWindow* control : {static_cast<wxWindow*>(checkCollation()), static_cast<wxWindow*>(checkBegin()),
                              static_cast<wxWindow*>(checkEnd()), static_cast<wxWindow*>(checkCase()),
                              static_cast<wxWindow*>(languageBox())}) {
        EXPECT_EQ(10, control->GetFont().GetPointSize()) << control->GetLabel();
        EXPECT_EQ(wxFONTFAMILY_SWISS, control->GetFont().GetFamily()) << control->GetLabel();
    }

    // The window names are checked exactly as spelt, including "WxRadioBox1" and "rexEx".
    const std::pair<int, const char*> names[] = {
        {ID_PREF_CHECK_COLLATION, "Collation checkbox"}, {ID_PREF_BUTTON_SELECT, "Select button"},
        {ID_PREF_BUTTON_IGNORE, "Ignore button"},         {ID_PREF_RADIO_LANGUAGE, "WxRadioBox1"},
        {ID_PREF_BUTTON_ADD_REGEX, "Add button"},         {ID_PREF_BUTTON_REMOVE_REGEX, "Remove rexEx"},
        {ID_PREF_BUTTON_REMOVE_ALL_REGEX, "Remove all rexEx"}, {ID_PREF_BUTTON_VK, "VK"},
        {ID_PREF_REGEX_BOX, "listBox"},                   {ID_PREF_BUTTON_OK, "OK button"},
        {ID_PREF_BUTTON_CLOSE, "Close button"},
    };
    for (const auto& n : names)
        EXPECT_EQ(n.second, pref<wxWindow>(n.first)->GetName()) << n.first;
    // The expression field's remembered caret starts at 0, so a first key from the keyboard goes
    // in at its start.
    EXPECT_EQ(0, preferences->getRegExpField()->insertPosition);
}

// Whatever position the caller gives, the dialog stands centred on the main
// window; it is a child of it.
TEST_F(PrefDialogTest, OpensCentredOnTheMainWindow)
{
    start();
    openPreferences();
    EXPECT_EQ(frame, preferences->GetParent());
    const wxRect outer = frame->GetScreenRect();
    const wxRect dialog = preferences->GetScreenRect();
    // Integer halving can lose a pixel on odd sizes, which is why both midpoints are compared
    // within 2 pixels.
    const wxPoint mid = dialog.GetPosition() + wxSize(dialog.width / 2, dialog.height / 2);
    const wxPoint frameMid = outer.GetPosition() + wxSize(outer.width / 2, outer.height / 2);
    EXPECT_NEAR(frameMid.x, mid.x, 2);
    EXPECT_NEAR(frameMid.y, mid.y, 2);
    // Makes sure the dialog was not left at (10, 10).
    EXPECT_NE(wxPoint(10, 10), dialog.GetPosition());
}

// ---- Opening, closing, showing again ---------------------------------------------

TEST_F(PrefDialogTest, OneDialogKeepsWhatTheUserLeftBetweenShowings)
{
    start();
    PelvarPref* first = openPreferences();
    ASSERT_NE(nullptr, first);
    // Ticks collation and types an expression, so the reopened dialog can show both were kept.
    click(checkCollation());
    preferences->getRegExpField()->ChangeValue("[aeiou]$");
    pressPref(ID_PREF_BUTTON_CLOSE);
    EXPECT_FALSE(preferences->IsShown());

    EXPECT_EQ(first, openPreferences()) << "made once";
    EXPECT_TRUE(preferences->IsShown());
    EXPECT_TRUE(checkCollation()->GetValue());
    EXPECT_TRUE(checkBegin()->IsEnabled());
    EXPECT_EQ("[aeiou]$", preferences->getRegExpField()->GetValue());
    // Start-up created the missing settings file empty, and Close leaves it so.
    EXPECT_EQ("", dataBytes("settings_pref")) << "Close writes nothing";
    // The collation switch stays off even though the box is ticked.
    EXPECT_FALSE(Search::getCollation()) << "Close applies nothing";

    // The close box only hides; the dialog is not destroyed.
    closeBox(preferences);
    EXPECT_FALSE(preferences->IsShown());
    EXPECT_FALSE(preferences->IsBeingDeleted());
    EXPECT_EQ(first, openPreferences());
    EXPECT_TRUE(checkCollation()->GetValue());
}

// Clicking one direction box always leaves exactly one checked; the case box
// has no partner.
TEST_F(PrefDialogTest, DirectionBoxesWorkAsAPair)
{
    // "TRUE" on the first line enables the direction boxes, and begin is ticked by default.
    seed("settings_pref", "TRUE\n");
    start();
    openPreferences();
    ASSERT_TRUE(checkBegin()->GetValue());
    // Unticking begin ticks end, so exactly one of the pair stays ticked.
    click(checkBegin());
    EXPECT_FALSE(checkBegin()->GetValue());
    EXPECT_TRUE(checkEnd()->GetValue());
    click(checkEnd());
    EXPECT_TRUE(checkBegin()->GetValue());
    EXPECT_FALSE(checkEnd()->GetValue());
    // The first click moves the tick to end and the second moves it back, ending where it began.
    click(checkBegin());
    click(checkBegin());
    EXPECT_TRUE(checkBegin()->GetValue());
    EXPECT_FALSE(checkEnd()->GetValue());
    // The case box is clicked last to show it leaves the pair untouched.
    click(checkCase());
    EXPECT_TRUE(checkBegin()->GetValue());
    EXPECT_FALSE(checkEnd()->GetValue());
}

TEST_F(PrefDialogTest, CollationBoxEnablesItsSevenControlsWithoutChangingThem)
{
    // Collation off, "FALSE" on the fourth line ticking end, "TRUE" on the fifth ticking case.
    seed("settings_pref", "FALSE\n\nENG\nFALSE\nTRUE\n");
    start();
    openPreferences();
    click(checkCollation());
    for (wxWindow* control : collationControls())
        EXPECT_TRUE(control->IsEnabled());
    click(checkCollation());
    for (wxWindow* control : collationControls())
        EXPECT_FALSE(control->IsEnabled());
    // After two toggles, the boxes keep the values the settings file gave them.
    EXPECT_TRUE(checkEnd()->GetValue());
    EXPECT_TRUE(checkCase()->GetValue());
}

// ---- OK -------------------------------------------------------------------------

// OK without a change leaves every setting as start-up put it in force.
TEST_F(PrefDialogTest, OkOnAFirstRunStoresTheDefaultsAndChangesNothing)
{
    startFirstRun();
    // "Ba" sorting before "b" shows upper case going first, which would not happen if case were
    // folded, since "b" is a prefix of "ba".
    ASSERT_EQ(std::vector<std::string>({"Ba", "b"}), ordered({"Ba", "b"})) << "case-sensitive at start";
    openPreferences();
    pressPref(ID_PREF_BUTTON_OK);

    // Six lines of defaults: collation off, no collation file, ENG, begin, case-sensitive, no
    // ignored file.
    EXPECT_EQ(lines({"FALSE", "", "ENG", "TRUE", "TRUE", ""}), dataBytes("settings_pref"));
    EXPECT_FALSE(preferences->IsShown());
    EXPECT_FALSE(Search::getCollation());
    EXPECT_FALSE(PelvarCollation::isReversedCollationOn());
    EXPECT_EQ(std::vector<std::string>({"Ba", "b"}), ordered({"Ba", "b"})) << "still case-sensitive after OK";
    // Items are numbered from 1, so 4 is the begin line. Item 7 is empty because only six lines
    // exist.
    EXPECT_EQ("TRUE", preferences->getPrefItem(4));
    EXPECT_EQ("", preferences->getPrefItem(7));
}

// The switches follow the boxes, enabled or not, and the ignored characters
// are loaded from the file the main window holds.
TEST_F(PrefDialogTest, OkSetsTheSwitchesAndLoadsTheIgnoredCharacters)
{
    seed("ignored.txt", "c,a\n");
    const std::string ignored = dataPath("ignored.txt").utf8_string();
    seed("settings_pref", "TRUE\n/lists/alphabet.txt\nENG\nTRUE\nFALSE\n" + ignored + "\n");
    start();
    // With "c,a" in the ignored file, c compares as a and sorts before b.
    ASSERT_EQ(std::vector<std::string>({"c", "b"}), ordered({"c", "b"})) << "c compares as a";
    // The file is rewritten before OK, so a changed order later proves OK read it again.
    seed("ignored.txt", "b,a\n");
    openPreferences();
    // Collation is still on here, so end takes the tick, case goes from off to on, and only then
    // is collation turned off.
    click(checkEnd());
    click(checkCase());
    click(checkCollation());
    pressPref(ID_PREF_BUTTON_OK);

    EXPECT_FALSE(Search::getCollation());
    EXPECT_TRUE(PelvarCollation::isReversedCollationOn());
    // Collation off, begin false, case true, and the ignored path kept: the boxes are stored even
    // though the last click disabled the pair.
    EXPECT_EQ(lines({"FALSE", "/lists/alphabet.txt", "ENG", "FALSE", "TRUE", ignored}), dataBytes("settings_pref"));
    EXPECT_EQ(std::vector<std::string>({"b", "c"}), ordered({"c", "b"})) << "the file was read again";
    EXPECT_EQ(std::vector<std::string>({"C", "c"}), ordered({"c", "C"})) << "case-sensitive after OK";

    // An ignored-characters file that is gone leaves the table as it was.
    ASSERT_TRUE(wxRemoveFile(dataPath("ignored.txt")));
    openPreferences();
    click(checkCollation());
    pressPref(ID_PREF_BUTTON_OK);
    EXPECT_TRUE(Search::getCollation());
    // "b,a" still applies, since the earlier table is left in place.
    EXPECT_EQ(std::vector<std::string>({"b", "c"}), ordered({"c", "b"}));
    EXPECT_EQ(lines({"TRUE", "/lists/alphabet.txt", "ENG", "FALSE", "TRUE", ignored}), dataBytes("settings_pref"))
        << "line 6 is stored all the same";
}

// Lines beyond the sixth stay readable until OK, which writes six.
TEST_F(PrefDialogTest, OkWritesSixLinesWhateverTheFileHeld)
{
    // Eight lines. The last has no newline, yet it still reads as item 8.
    seed("settings_pref", "FALSE\n\nENG\nTRUE\nTRUE\n\nseventh\neighth");
    start();
    openPreferences();
    EXPECT_EQ("seventh", preferences->getPrefItem(7));
    EXPECT_EQ("eighth", preferences->getPrefItem(8));
    // Items past the file's end, and item 0, read as empty.
    EXPECT_EQ("", preferences->getPrefItem(9));
    EXPECT_EQ("", preferences->getPrefItem(0));
    pressPref(ID_PREF_BUTTON_OK);
    EXPECT_EQ(lines({"FALSE", "", "ENG", "TRUE", "TRUE", ""}), dataBytes("settings_pref"));
    EXPECT_EQ("", preferences->getPrefItem(7));
}

// Lines that are not UTF-8 read as none; OK replaces them.
TEST_F(PrefDialogTest, OkReplacesAnUnreadableSettingsFile)
{
    // The second line is not UTF-8, so the whole file reads as no lines. Even the "TRUE" on the
    // first line leaves collation unticked.
    seed("settings_pref", "TRUE\n\xC3(\n");
    start();
    openPreferences();
    EXPECT_FALSE(checkCollation()->GetValue());
    pressPref(ID_PREF_BUTTON_OK);
    EXPECT_EQ(lines({"FALSE", "", "ENG", "TRUE", "TRUE", ""}), dataBytes("settings_pref"));
}

// Only OK brings the dialog's expressions into the main window's list.
TEST_F(PrefDialogTest, OkRefreshesTheMainWindowsExpressions)
{
    seed("settings_regex", "a+\n");
    start();
    // The main window's list holds the single expression from settings_regex.
    auto* presets = find<wxListBox>(ID_REGEX_LIST);
    openPreferences();
    preferences->getRegExpField()->ChangeValue(wxString::FromUTF8("[yö]$"));
    pressPref(ID_PREF_BUTTON_ADD_REGEX);
    // Adding in the dialog leaves the main window's list at one until OK.
    EXPECT_EQ(1u, presets->GetCount());
    pressPref(ID_PREF_BUTTON_OK);
    ASSERT_EQ(2u, presets->GetCount());
    EXPECT_EQ(wxString::FromUTF8("[yö]$"), presets->GetString(1));
}

// Another language relabels the main window and the dialog; the radio
// items keep the language the dialog was built in. The same language
// relabels nothing.
TEST_F(PrefDialogTest, OkWithAnotherLanguageRelabelsBothWindows)
{
    seed("languages.txt", numberedLanguages());
    start();
    openPreferences();
    // After Close, both labels are overwritten with "changed" so any relabelling would show.
    pressPref(ID_PREF_BUTTON_CLOSE);
    pref<wxWindow>(ID_PREF_BUTTON_CLOSE)->SetLabel("changed");
    find<wxWindow>(ID_BUTTON_SEARCH)->SetLabel("changed");
    openPreferences();
    pressPref(ID_PREF_BUTTON_OK);
    // OK with the language unchanged leaves both overwritten labels as they are.
    EXPECT_EQ("changed", pref<wxWindow>(ID_PREF_BUTTON_CLOSE)->GetLabel()) << "same language: nothing relabelled";
    EXPECT_EQ("changed", find<wxWindow>(ID_BUTTON_SEARCH)->GetLabel());

    openPreferences();
    // Selecting index 1 gives language number 2 and "FI" on the third settings line.
    languageBox()->SetSelection(1);
    pressPref(ID_PREF_BUTTON_OK);
    EXPECT_EQ(2, frame->getCurrentUILanguage());
    EXPECT_EQ(lines({"FALSE", "", "FI", "TRUE", "TRUE", ""}), dataBytes("settings_pref"));
    EXPECT_EQ("f14", find<wxWindow>(ID_BUTTON_SEARCH)->GetLabel());
    EXPECT_EQ("f33", frame->GetStatusBar()->GetStatusText(0));

    EXPECT_EQ("f6", preferences->GetTitle());
    EXPECT_EQ("f23", book()->GetPageText(0));
    EXPECT_EQ("f24", book()->GetPageText(1));
    expectLabels('f');
    std::vector<std::string> shown;
    for (wxStaticText* label : staticTexts(page1()))
        shown.push_back(label->GetLabel().utf8_string());
    for (wxStaticText* label : staticTexts(wxWindow::FindWindowById(ID_PREF_PAGE2, preferences)))
        shown.push_back(label->GetLabel().utf8_string());
    EXPECT_EQ(std::vector<std::string>({"f25", "f42", "f66", "f29", "f24"}), shown);
    // The radio items still read e45 to e47, as built, while the selection moves to index 1.
    EXPECT_EQ("e45", languageBox()->GetString(0));
    EXPECT_EQ("e46", languageBox()->GetString(1));
    EXPECT_EQ("e47", languageBox()->GetString(2));
    EXPECT_EQ(1, languageBox()->GetSelection());
}

// ---- The two file choosers ------------------------------------------------------------

TEST_F(PrefDialogTest, ChosenCollationFileIsInForceAtOnceAndStoredByTheNextOk)
{
    seed("settings_pref", "TRUE\n");
    seed("lists/alphabet.txt", "\xEF\xBB\xBF" "AaBb\n");
    const wxString chosen = dataPath("lists/alphabet.txt");
    start();
    openPreferences();
    // Checks the chooser's message, its two filters, a starting folder ending in "data", the
    // dialog as parent, and that it opens rather than saves.
    auto inspect = [this](wxFileDialog* dlg) {
        EXPECT_EQ(frame->getUIItem(UI_CHOOSE_COLLATION_TITLE), dlg->GetMessage());
        EXPECT_EQ(frame->getUIItem(UI_FILTER_TEXT_FILES) + "|*.txt|" + frame->getUIItem(UI_FILTER_ALL_FILES) + "|*.*",
                  dlg->GetWildcard());
        EXPECT_TRUE(dlg->GetDirectory().EndsWith("data")) << dlg->GetDirectory();
        EXPECT_EQ(preferences, dlg->GetParent());
        EXPECT_FALSE(dlg->HasFlag(wxFD_SAVE));
    };
    // wxTEST_DIALOG answers the modal chooser with the given path and wxID_OK, and runs inspect on
    // it first.
    wxTEST_DIALOG(pressPref(ID_PREF_BUTTON_SELECT), ExpectFileDialog(chosen, wxID_OK, inspect));
    // A chosen file shows under the name the chooser gives it.
    EXPECT_EQ("alphabet.txt", collationField()->GetValue());
    // The main window holds the chosen path at once, before any OK.
    EXPECT_EQ(chosen, frame->getCollPath());

    pressPref(ID_PREF_BUTTON_CLOSE);
    EXPECT_EQ(chosen, frame->getCollPath()) << "Close does not undo the choice";
    // The settings file still has only its one seeded line.
    EXPECT_EQ("TRUE\n", dataBytes("settings_pref"));

    openPreferences();
    pressPref(ID_PREF_BUTTON_OK);
    // The next OK stores the chosen path as the second line.
    EXPECT_EQ(lines({"TRUE", chosen.utf8_string(), "ENG", "TRUE", "TRUE", ""}), dataBytes("settings_pref"));
}

// The ignored path is taken at once, but the table changes only at OK.
TEST_F(PrefDialogTest, ChosenIgnoredCharactersFileWaitsForOkToBeLoaded)
{
    seed("settings_pref", "TRUE\n");
    seed("ignored.txt", "c,a\n");
    start();
    openPreferences();
    auto inspect = [this](wxFileDialog* dlg) {
        EXPECT_EQ(frame->getUIItem(UI_CHOOSE_IGNORED_TITLE), dlg->GetMessage());
    };
    wxTEST_DIALOG(pressPref(ID_PREF_BUTTON_IGNORE), ExpectFileDialog(dataPath("ignored.txt"), wxID_OK, inspect));
    EXPECT_EQ("ignored.txt", ignoredField()->GetValue());
    EXPECT_EQ(dataPath("ignored.txt"), frame->getIgnorePath());
    // Before OK, b sorts before c as usual; after OK, "c,a" makes c compare as a and go first.
    EXPECT_EQ(std::vector<std::string>({"b", "c"}), ordered({"c", "b"})) << "not loaded before OK";
    pressPref(ID_PREF_BUTTON_OK);
    EXPECT_EQ(std::vector<std::string>({"c", "b"}), ordered({"c", "b"}));
}

TEST_F(PrefDialogTest, CancelledChooserChangesNothing)
{
    seed("alphabet.txt", "\xEF\xBB\xBF" "AaBb\n");
    const std::string stored = dataPath("alphabet.txt").utf8_string();
    seed("settings_pref", "TRUE\n" + stored + "\n");
    start();
    openPreferences();
    // Both choosers are cancelled in turn, and neither field nor path changes.
    wxTEST_DIALOG(pressPref(ID_PREF_BUTTON_SELECT), ExpectFileDialog::Cancel());
    wxTEST_DIALOG(pressPref(ID_PREF_BUTTON_IGNORE), ExpectFileDialog::Cancel());
    EXPECT_EQ(Expected::afterSeparator(stored), collationField()->GetValue().utf8_string());
    // No ignored path was stored, so the field and the main window's path both stay empty.
    EXPECT_EQ("", ignoredField()->GetValue());
    EXPECT_EQ(stored, frame->getCollPath().utf8_string());
    EXPECT_EQ("", frame->getIgnorePath());
}

} // namespace
