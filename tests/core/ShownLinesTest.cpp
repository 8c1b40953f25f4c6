// Remove from a list on screen whose file another copy of the program has
// changed since the list was filled: the ticked entries take their own lines,
// wherever the file now holds them, and nothing else.
#include "LineAlignment.h"
#include "SettingsLines.h"
#include "ShownLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <wx/tokenzr.h>

namespace {

// Lines written as words: "a b a" is the three lines a, b and a.
wxArrayString words(const char* text)
{
    return wxStringTokenize(text, " ");
}

SettingsLines fileOf(const char* text)
{
    SettingsLines lines;
    for (const wxString& line : words(text))
        lines.add(line);
    return lines;
}

std::string wordsOf(const SettingsLines& lines)
{
    return wxJoin(lines.texts(), ' ').utf8_string();
}

struct RemoveCase {
    const char* name;
    const char* shown; // what the list was filled with
    const char* now;   // the file as read again
    std::vector<size_t> ticked;
    const char* after;
    size_t removed;
};

const RemoveCase removeCases[] = {
    {"FileUnchanged", "a b c", "a b c", {1}, "a c", 1},
    {"OtherAddedALine", "a b c", "a b c d", {2}, "a b d", 1},
    {"OtherRemovedAnEarlierLine", "a b c", "b c", {1}, "c", 1},
    {"OtherRemovedTheTickedLine", "a b c", "a c", {1}, "a c", 0},
    {"OtherRemovedEverything", "a b c", "", {1}, "", 0},
    {"SeveralTickedSomeGone", "a b c d", "a c d e", {1, 2, 3}, "a e", 2},
    // The other copy removed the first A: the entry that stood for it takes
    // nothing, the second A takes the A that is left. Counting equal lines
    // ("the second A") would get the first of these wrong.
    {"FirstOfEqualLinesAlreadyGone", "old A B A", "old B A", {1}, "old B A", 0},
    {"SecondOfEqualLinesStillThere", "old A B A", "old B A", {3}, "old B", 1},
    // An equal line added since is not the one shown.
    {"EqualLineAddedSince", "a b", "a b a", {0}, "b a", 1},
    {"OneOfEqualLinesRemovedAndOneAdded", "a x a y", "x a y a", {0}, "x a y a", 0},
    {"OneOfEqualLinesRemovedAndOneAddedTheOtherTicked", "a x a y", "x a y a", {2}, "x y a", 1},
};

class ShownLinesRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(ShownLinesRemoveTest, TickedEntriesTakeTheirOwnLines)
{
    const RemoveCase& c = GetParam();
    SettingsLines file = fileOf(c.now);
    EXPECT_EQ(c.removed, ShownLines(words(c.shown)).removeFrom(file, c.ticked));
    EXPECT_EQ(c.after, wordsOf(file));
}

INSTANTIATE_TEST_SUITE_P(OtherCopy, ShownLinesRemoveTest, ::testing::ValuesIn(removeCases),
                         [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

// A long list whose ends the other copy changed: the lines in between pair
// with themselves, so an entry there still takes its own line.
TEST(ShownLinesTest, LongListChangedAtBothEnds)
{
    wxArrayString shown;
    for (int i = 0; i < 20000; ++i)
        shown.Add(wxString::Format("/w/%d.txt", i % 7000));
    SettingsLines file;
    for (size_t i = 1; i < shown.size(); ++i)
        file.add(shown[i]);
    file.add("/w/new.txt");

    const size_t ticked = 15000;
    EXPECT_EQ(1u, ShownLines(shown).removeFrom(file, {0, ticked}));
    ASSERT_EQ(shown.size() - 1, file.count());
    for (size_t i = 1; i < ticked; ++i)
        ASSERT_EQ(shown[i], file[i - 1]) << i;
    for (size_t i = ticked + 1; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], file[i - 2]) << i;
    EXPECT_EQ("/w/new.txt", file[file.count() - 1]);
}

// Two readings far apart (as after an edit outside the program), too many
// for the table: every pair still joins equal lines, in the order of both.
TEST(LineAlignmentTest, PairsKeepTheirOrderPastTheTable)
{
    std::mt19937 random(7);
    wxArrayString before;
    wxArrayString now;
    for (int i = 0; i < 3000; ++i) {
        before.Add(wxString::Format("%u", static_cast<unsigned>(random() % 40)));
        now.Add(wxString::Format("%u", static_cast<unsigned>(random() % 40)));
    }
    const std::vector<size_t> paired = LineAlignment::align(before, now);
    ASSERT_EQ(before.size(), paired.size());
    size_t next = 0;
    size_t pairs = 0;
    for (size_t k = 0; k < paired.size(); ++k) {
        if (paired[k] == LineAlignment::gone)
            continue;
        ASSERT_GE(paired[k], next) << k;
        ASSERT_EQ(before[k], now[paired[k]]) << k;
        next = paired[k] + 1;
        ++pairs;
    }
    EXPECT_GT(pairs, 0u);
}

} // namespace
