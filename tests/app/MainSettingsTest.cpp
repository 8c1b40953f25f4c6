// The save counter and the result font as the main window keeps them in
// their files.
#include "SearchRoadFixture.h"

#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/font.h>

namespace {

using MainSettingsTest = SearchRoadFixture;
using Expected::lines;

struct CounterCase {
    const char* name;
    const char* file; // nullptr: no counter file
    int read;
    const char* written; // the file's line once the counter has risen by one
};

const CounterCase counterCases[] = {
    {"Missing", nullptr, 1, "2"},
    {"Number", "41\n", 41, "42"},
    {"DigitsThenText", "7x\r\n", 7, "8"},
    {"NoDigits", "abc\n", 0, "1"},
    {"BlanksAndSign", " -3\nignored\n", -3, "-2"},
    {"NoLine", "", 1, "2"},
    // A number an int cannot hold reads as an unreadable file does.
    {"AboveTheIntRange", "2147483648\n", 1, "2"},
    {"BelowTheIntRange", "-2147483649\n", 1, "2"},
    {"FarBeyondAnyInteger", "99999999999999999999\n", 1, "2"},
    {"Smallest", "-2147483648\n", -2147483647 - 1, "-2147483647"},
};

class CounterTest : public MainSettingsTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTest, ReadsTheLeadingNumberAndWritesTheNextOne)
{
    const CounterCase& c = GetParam();
    if (c.file)
        seed("settings_filenum", c.file);
    start();
    EXPECT_EQ(c.read, access().saveFileNumber());
    if (!c.file) {
        EXPECT_EQ("1" + Expected::eol(), dataBytes("settings_filenum")) << "a missing counter file is made holding 1";
    }

    access().setSaveFileNumber(access().saveFileNumber() + 1);
    frame->writeSaveFileNumber();
    EXPECT_EQ(c.written + Expected::eol(), dataBytes("settings_filenum"));
}

INSTANTIATE_TEST_SUITE_P(Files, CounterTest, ::testing::ValuesIn(counterCases),
                         [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// The largest number is proposed, then the next confirmed save starts again
// at 1 rather than overflow.
TEST_F(MainSettingsTest, TheCounterStartsAgainAtOneAfterTheLargestNumber)
{
    const std::string eol = Expected::eol();
    seed("settings_filenum", "2147483647" + eol);
    listFiles({wordList("words.txt", "kala\n")});
    start();
    tick({1});
    form("kala", false, false, false);
    press(ID_BUTTON_SEARCH);
    ASSERT_EQ(1u, notebook()->GetPageCount());

    const wxString today = wxDateTime::Now().Format("%d%m%y");
    for (const char* number : {"2147483647", "1"}) {
        wxString proposed;
        wxCommandEvent saveAs(wxEVT_MENU, ID_MENU_SAVE_AS);
        wxTEST_DIALOG(frame->ProcessWindowEvent(saveAs),
                      ExpectFileDialog(dir.file("saved.txt"), wxID_OK,
                                       [&](wxFileDialog* dlg) { proposed = dlg->GetFilename(); }));
        EXPECT_EQ(wxString("Result-") + number + "-" + today + ".txt", proposed);
    }
    EXPECT_EQ("2" + eol, dataBytes("settings_filenum"));
}

// The five lines hold the classic style and weight codes; an older file's
// extra lines go, and the next start makes the same font from them.
TEST_F(MainSettingsTest, TheFontFileHoldsFiveLinesThatReadBackAsTheFont)
{
    start();
    frame->saveFontData();
    EXPECT_EQ(lines({"Doulos SIL", "10", "90", "90", "0"}), dataBytes("settings_font"));

    seed("settings_font", "Old\n1\n2\n3\n4\n5\n6\n");
    const wxString face = L"DejaVu Sans";
    *frame->cellFont = wxFont(wxFontInfo(12).FaceName(face).Italic().Bold().Underlined());
    frame->saveFontData();
    EXPECT_EQ(lines({"DejaVu Sans", "12", "93", "92", "1"}), dataBytes("settings_font"));

    restart();
    EXPECT_EQ(face, frame->cellFont->GetFaceName());
    EXPECT_EQ(12, frame->cellFont->GetPointSize());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, frame->cellFont->GetStyle());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, frame->cellFont->GetWeight());
    EXPECT_TRUE(frame->cellFont->GetUnderlined());

    *frame->cellFont = wxFont(wxFontInfo(9).FaceName(face).Slant().Light());
    frame->saveFontData();
    EXPECT_EQ(lines({"DejaVu Sans", "9", "94", "91", "0"}), dataBytes("settings_font"));
}

} // namespace
