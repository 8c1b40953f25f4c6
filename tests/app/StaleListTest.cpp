// Lists on screen whose file another copy of the program changed since they
// were filled: Remove takes away the lines of the entries the user ticked,
// and a search reads the files its ticked entries show, whatever line of
// the file now stands at their place.
#include "OtherInstance.h"
#include "Pref.h"
#include "SearchRoadFixture.h"
#include "SettingsFile.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include <wx/tokenzr.h>

namespace {

enum class Other {
    Nothing,
    Added,          // line 4
    RemovedEarlier, // line 1
    RemovedTicked,  // line 2
    RemovedAll,
};

enum class Stale {
    RemoveFile,       // the file list, f2.txt ticked
    RemoveExpression, // the stored expressions, rx2 checked
    Go,               // a search for "a" with f2.txt ticked
};

struct StaleCase {
    const char* name;
    Other other;
    Stale stale;
    // The list file or settings_regex afterwards, as words: "old" for the
    // old-search line, n for fn.txt or rxn.
    const char* after;
    // Go: the file searched, whose one row is an.
    int searched;
};

const StaleCase staleCases[] = {
    {"NothingRemoveFile", Other::Nothing, Stale::RemoveFile, "old 1 3", 0},
    {"NothingRemoveExpression", Other::Nothing, Stale::RemoveExpression, "1 3", 0},
    {"NothingGo", Other::Nothing, Stale::Go, "old 1 2 3", 2},
    {"AddedRemoveFile", Other::Added, Stale::RemoveFile, "old 1 3 4", 0},
    {"AddedRemoveExpression", Other::Added, Stale::RemoveExpression, "1 3 4", 0},
    {"AddedGo", Other::Added, Stale::Go, "old 1 2 3 4", 2},
    {"RemovedEarlierRemoveFile", Other::RemovedEarlier, Stale::RemoveFile, "old 3", 0},
    {"RemovedEarlierRemoveExpression", Other::RemovedEarlier, Stale::RemoveExpression, "3", 0},
    {"RemovedEarlierGo", Other::RemovedEarlier, Stale::Go, "old 2 3", 2},
    // The ticked line is gone already: nothing goes, and no message says
    // that nothing was ticked.
    {"RemovedTickedRemoveFile", Other::RemovedTicked, Stale::RemoveFile, "old 1 3", 0},
    {"RemovedTickedRemoveExpression", Other::RemovedTicked, Stale::RemoveExpression, "1 3", 0},
    {"RemovedTickedGo", Other::RemovedTicked, Stale::Go, "old 1 3", 2},
    {"RemovedAllRemoveFile", Other::RemovedAll, Stale::RemoveFile, "old", 0},
    {"RemovedAllRemoveExpression", Other::RemovedAll, Stale::RemoveExpression, "", 0},
    {"RemovedAllGo", Other::RemovedAll, Stale::Go, "old", 2},
};

class StaleListTest : public SearchRoadFixture {
protected:
    // The stored expressions of the settings dialog, opened from the menu.
    wxCheckListBox* expressions()
    {
        if (!preferences) {
            wxCommandEvent menu(wxEVT_MENU, ID_MENU_SETTINGS);
            frame->ProcessWindowEvent(menu);
        }
        return dynamic_cast<wxCheckListBox*>(wxWindow::FindWindowById(ID_PREF_REGEX_BOX, preferences));
    }

    void removeExpressions()
    {
        wxWindow* button = wxWindow::FindWindowById(ID_PREF_BUTTON_REMOVE_REGEX, preferences);
        wxCommandEvent click(wxEVT_BUTTON, ID_PREF_BUTTON_REMOVE_REGEX);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    static std::vector<std::string> entries(wxCheckListBox* box)
    {
        std::vector<std::string> out;
        for (unsigned k = 0; k < box->GetCount(); ++k)
            out.push_back(box->GetString(k).utf8_string());
        return out;
    }

    wxString wordListPath(int n) { return dir.file(wxString::Format("f%d.txt", n)); }
    static std::string oldSearchPath() { return Expected::dataFile("settings_oldsearch"); }
};

class StaleCaseTest : public StaleListTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleCaseTest, ActsOnTheTickedEntry)
{
    const StaleCase& c = GetParam();
    for (int n = 1; n <= 4; ++n)
        wordList(wxString::Format("f%d.txt", n), wxString::Format("a%d\n", n).utf8_string());
    listFiles({wordListPath(1), wordListPath(2), wordListPath(3)});
    seed("settings_regex", Expected::lines({"rx1", "rx2", "rx3"}));
    start();
    const bool expression = c.stale == Stale::RemoveExpression;
    // The dialog's list is filled when the dialog is first opened.
    if (expression) {
        ASSERT_NE(nullptr, expressions());
    }

    const wxString file = dataPath(expression ? "settings_regex" : "settings_openfiles");
    const auto line = [&](int n) { return expression ? wxString::Format("rx%d", n) : wordListPath(n); };
    switch (c.other) {
    case Other::Nothing:
        break;
    case Other::Added:
        ASSERT_EQ(0, OtherInstance::appendLine(file, line(4)));
        break;
    case Other::RemovedEarlier:
        ASSERT_EQ(0, OtherInstance::removeLine(file, line(1)));
        break;
    case Other::RemovedTicked:
        ASSERT_EQ(0, OtherInstance::removeLine(file, line(2)));
        break;
    case Other::RemovedAll:
        ASSERT_EQ(0, OtherInstance::removeAll(file, expression ? wxString() : wxString(oldSearchPath())));
        break;
    }

    if (expression) {
        expressions()->Check(1);
        removeExpressions();
    } else {
        tick({2});
        if (c.stale == Stale::RemoveFile) {
            press(ID_BUTTON_REMOVE);
        } else {
            form("a", false, false, false);
            press(ID_BUTTON_SEARCH);
        }
    }

    std::string bytes;
    std::vector<std::string> shown;
    for (const wxString& word : wxStringTokenize(c.after, " ")) {
        if (word == "old") {
            bytes += Expected::oldSearchLine();
            shown.push_back(text(UI_PREVIOUS_SEARCH));
            continue;
        }
        const std::string written = line(wxAtoi(word)).utf8_string();
        bytes += written + Expected::eol();
        shown.push_back(expression ? written : shownName(written));
    }
    EXPECT_EQ(bytes, dataBytes(expression ? "settings_regex" : "settings_openfiles"));
    if (c.stale == Stale::Go) {
        ASSERT_EQ(1, access().searchIndex());
        EXPECT_EQ("a @ " + shownName(wordListPath(c.searched)) + " (A)", pageTitle(0));
        EXPECT_EQ((Rows{{wxString::Format("a%d", c.searched).utf8_string()}}), pageCells(0));
    } else {
        // The list shows the file as it now is.
        EXPECT_EQ(shown, entries(expression ? expressions() : list()));
    }
}

INSTANTIATE_TEST_SUITE_P(OtherCopy, StaleCaseTest, ::testing::ValuesIn(staleCases),
                         [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// This copy and the other take turns adding lines and removing the lines of
// entries ticked at random, each with its list as its own last change left
// it, so that every change finds the file changed by the other since: 500
// changes each. Each added line is new, so the file must end up holding
// exactly the lines added and never ticked.
TEST_F(StaleListTest, InterleavedChangesTakeOnlyTheTickedLines)
{
    std::vector<wxString> initial;
    for (int i = 0; i < 30; ++i)
        initial.push_back(dir.file(wxString::Format("first %d", i)));
    listFiles(initial);
    start();
    const wxString file = dataPath("settings_openfiles");
    OtherInstance other = OtherInstance::editing(file, dir.file("other"), 11);
    ASSERT_TRUE(other.started());

    std::set<std::string> added;
    std::map<std::string, std::string> lineShownAs;
    const auto note = [&](const std::string& line) {
        added.insert(line);
        lineShownAs[shownName(line)] = line;
    };
    for (const wxString& line : initial)
        note(line.utf8_string());
    std::set<std::string> ticked;
    std::mt19937 random(5);
    for (int turn = 0; turn < 500; ++turn) {
        const unsigned count = list()->GetCount();
        // Three adds to two removes of one or two entries keep the list
        // about as long as it started.
        if (count <= 1 || random() % 5 < 3) {
            const wxString name = wxString::Format("this %d", turn);
            frame->setFileArray(name, dir.file(name), 0);
            note(dir.file(name).utf8_string());
            // Until the next reload the new entry is labelled by its name.
            lineShownAs[name.utf8_string()] = dir.file(name).utf8_string();
        } else {
            std::vector<unsigned> entries;
            for (unsigned n = 1 + random() % 2; n > 0; --n)
                entries.push_back(1 + random() % (count - 1));
            tick(entries);
            for (const unsigned k : entries) {
                ASSERT_EQ(1u, lineShownAs.count(list()->GetString(k).utf8_string())) << list()->GetString(k);
                ticked.insert(lineShownAs[list()->GetString(k).utf8_string()]);
            }
            press(ID_BUTTON_REMOVE);
        }

        const std::string answer = other.change();
        ASSERT_FALSE(answer.empty()) << "the other copy failed at turn " << turn;
        if (answer.compare(0, 4, "add ") == 0)
            note(answer.substr(4));
        else
            ticked.insert(answer.substr(5));
    }
    EXPECT_EQ(0, other.finish());

    std::vector<std::string> expected{oldSearchPath()};
    std::set_difference(added.begin(), added.end(), ticked.begin(), ticked.end(), std::back_inserter(expected));
    std::vector<std::string> lines;
    for (const wxString& line : SettingsFile::readLines(file))
        lines.push_back(line.utf8_string());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(oldSearchPath(), lines[0]);
    std::sort(expected.begin() + 1, expected.end());
    std::sort(lines.begin() + 1, lines.end());
    EXPECT_EQ(expected, lines);
    EXPECT_GT(ticked.size(), 100u) << "too few removes to tell";
}

} // namespace
