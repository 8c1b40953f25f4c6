// The languages, characters, collation and ignored-characters files that a
// reader cannot take as text, or that are larger than it can use: one
// message names the file and the reason, and the program goes on without
// the file.
#include "Keyb.h"
#include "LogCapture.h"
#include "MainWindowTestUtil.h"
#include "SearchRoadFixture.h"
#include "main.h"

#include <wx/menu.h>

#include <optional>

namespace {

using namespace std::string_literals;

// The UTF-8 byte order mark; the collation cases put it before "AaBbCc\n", and the languages case
// uses it as the whole file, so that case has a mark but no line of texts.
const std::string mark = "\xEF\xBB\xBF";
// The text the Languages case expects on the search button, on the first menu and in the status
// bar once the languages file is refused.
const char* const errorMissing = "ERROR 0:Illegal UI item ID!";

// Each reader with what the program shows without its file: every text the
// error text, blank keys, a search with collation refused, or rows ordered
// by the collation alone.
enum class Reader { Languages, Characters, Collation, IgnoredCharacters };

struct RefusedCase {
    const char* name;
    Reader reader;
    std::optional<std::string> bytes; // none: no file
    std::vector<wxString> said;       // what the one message says besides the file's name
};

// The "\0"s literals come from std::string_literals and keep the zero byte inside the string,
// where a plain literal would end at it; 65537 bytes is one past the 65536 that the message names.
const RefusedCase refusedCases[] = {
    {"LanguagesMissing", Reader::Languages, std::nullopt, {"No such file"}},
    {"LanguagesNotUtf8", Reader::Languages, numberedLanguages() + "\xFF\xFE", {"as a languages file", "not UTF-8 text"}},
    {"LanguagesZeroByte", Reader::Languages, numberedLanguages() + "\0"s, {"as a languages file", "not UTF-8 text"}},
    {"LanguagesOnlyTheMark", Reader::Languages, mark, {"as a languages file", "no line of interface texts"}},
    {"CharactersNotUtf8", Reader::Characters, "a,b\xFF\xFE", {"as a characters file", "not UTF-8 text"}},
    {"CharactersZeroByte", Reader::Characters, "a,b\0c"s, {"as a characters file", "not UTF-8 text"}},
    {"CharactersLargerThanTheKeysUse", Reader::Characters, std::string(65537, 'a'),
     {"as a characters file", "larger than 65536 bytes"}},
    {"CollationNotUtf8", Reader::Collation, mark + "AaBbCc\n\xFF\xFE", {"as a collation file", "not UTF-8 text"}},
    {"CollationZeroByte", Reader::Collation, mark + "AaBbCc\n\0"s, {"as a collation file", "not UTF-8 text"}},
    {"IgnoredNotUtf8", Reader::IgnoredCharacters, "c,a\n\xFF\xFE", {"as an ignored-characters file", "not UTF-8 text"}},
    {"IgnoredZeroByte", Reader::IgnoredCharacters, "c,a\n\0"s, {"as an ignored-characters file", "not UTF-8 text"}},
};

class RefusedFileTest : public SearchRoadFixture, public ::testing::WithParamInterface<RefusedCase> {
protected:
    // Maps each reader to the data file it reads; the default branch serves IgnoredCharacters.
    static const char* fileName(Reader reader)
    {
        switch (reader) {
        case Reader::Languages:
            return "languages.txt";
        case Reader::Characters:
            return "characters.txt";
        case Reader::Collation:
            return "alphabet.txt";
        default:
            return "ignored.txt";
        }
    }

    // Collation on with alphabet.txt, and ignored.txt in force when the
    // case is about it; "c,a" would put ca before ba.
    void collationSettings(Reader reader)
    {
        // The collation case has already seeded the refused alphabet.txt before this call, so only
        // the ignored case writes a usable one; otherwise the refused bytes would be overwritten.
        if (reader == Reader::IgnoredCharacters)
            seed("alphabet.txt", mark + "AaBbCc\n");
        // Empty unless the case is about ignored.txt, so the settings line that holds its path
        // stays blank.
        const std::string ignored = reader == Reader::IgnoredCharacters ? dataPath("ignored.txt").utf8_string() : "";
        seed("settings_pref", "TRUE\n" + dataPath("alphabet.txt").utf8_string() + "\nENG\nTRUE\nTRUE\n" + ignored + "\n");
        // The file holds ca before ba; rows that come back as ba, ca show that the collation
        // sorted them.
        listFiles({wordList("words.txt", "ca,1\nba,2\n")});
    }

    void searchForA()
    {
        // Entry 1 is words.txt; with all three boxes ticked the pattern is the text as typed, and
        // both words contain "a".
        tick({1});
        form("a", true, true, true);
    }
};

TEST_P(RefusedFileTest, OneMessageNamesTheFileAndTheProgramGoesOnWithoutIt)
{
    const RefusedCase& c = GetParam();
    const wxString name = fileName(c.reader);
    // With no bytes the file is removed, so the reader meets a missing file rather than a refused
    // one.
    if (c.bytes)
        seed(name, *c.bytes);
    else
        removeDataFile(name);
    if (c.reader == Reader::Collation || c.reader == Reader::IgnoredCharacters)
        collationSettings(c.reader);
    start();
    // The program goes on: the frame is shown and is still the parent frame.
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame, parentFrame);

    switch (c.reader) {
    case Reader::Languages:
        EXPECT_EQ(errorMissing, find<wxButton>(ID_BUTTON_SEARCH)->GetLabel());
        EXPECT_EQ(errorMissing, frame->GetMenuBar()->GetMenuLabelText(0));
        EXPECT_EQ(errorMissing, status());
        break;
    case Reader::Characters: {
        // The keyboard opens through the menu event, as a user would open it; its handler sets
        // keyboard, which the loop below needs.
        wxCommandEvent menu(wxEVT_MENU, ID_MENU_KEYBOARD);
        frame->ProcessWindowEvent(menu);
        ASSERT_NE(nullptr, keyboard);
        // k walks the keys row by row: row k / columns, column k % columns.
        for (int k = 0; k < PelvarKeyb::rows * PelvarKeyb::columns; ++k)
            EXPECT_EQ("", keyboard->keybButton[k / PelvarKeyb::columns][k % PelvarKeyb::columns]->GetLabel())
                << "key " << k;
        break;
    }
    case Reader::Collation:
        searchForA();
        // A refused collation stops the search with the collation-pairs message, and no result
        // page is made.
        wxTEST_DIALOG(press(ID_BUTTON_SEARCH), ExpectMessageBox(frame->getUIItem(UI_MSG_COLLATION_PAIRS)));
        EXPECT_EQ(0u, notebook()->GetPageCount());
        break;
    case Reader::IgnoredCharacters:
        searchForA();
        press(ID_BUTTON_SEARCH);
        ASSERT_EQ(1u, notebook()->GetPageCount());
        EXPECT_EQ((Rows{{"ba", "2"}, {"ca", "1"}}), pageCells(0));
        break;
    }

    const LogCapture& log = LogCapture::instance();
    // Exactly one entry: the refusal is logged once, and nothing else in the run logs.
    EXPECT_EQ(1u, log.entries().size()) << log.dump();
    // The languages and characters messages name the file as Expected::dataFile gives it; the
    // collation readers name the full path that dataPath gives.
    const wxString named = c.reader == Reader::Languages || c.reader == Reader::Characters
                               ? wxString::FromUTF8(Expected::dataFile(name.utf8_string()))
                               : dataPath(name);
    std::vector<wxString> parts = c.said;
    parts.push_back("'" + named + "'");
    EXPECT_TRUE(log.hasError(parts)) << log.dump();
}

// Each instance is named after its case, so a failure names the file and the reason it stands for.
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest, ::testing::ValuesIn(refusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
