// The virtual keyboard: its keys from data/characters.txt, their places, the
// status line, and where a key's text goes: the search field or the settings
// dialog's field, at its remembered caret.
#include "Images.h"
#include "LogCapture.h"
#include "MemoryLimit.h"
#include "PlatformColumns.h"
#include "SettingsFixture.h"
#include "UITextIds.h"

#include <wx/statusbr.h>

#include <functional>
#include <set>

namespace {

using KeyboardTest = SettingsFixture;

// ---- Keys from the characters file ----------------------------------------------

struct KeysCase {
    const char* name;
    bool file; // false: no characters file at all
    std::string bytes;
    std::vector<std::string> first; // the texts of the first keys; the rest are blank
    const char* reported = nullptr; // what the one error naming the file says
};

std::string pieces(int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += (k ? "," : "") + std::to_string(k);
    return text;
}

// The largest characters file the keyboard reads.
const size_t largestFile = 65536;

// The texts of all keys, then as many bytes of an ignored piece as make the
// file size bytes long.
std::string paddedTo(size_t size)
{
    const std::string keys = pieces(154) + ",";
    return keys + std::string(size - keys.size(), 'x');
}

std::vector<std::string> numbers(int count)
{
    std::vector<std::string> texts;
    for (int k = 0; k < count; ++k)
        texts.push_back(std::to_string(k));
    return texts;
}

const KeysCase keysCases[] = {
    {"TwoCommasLeaveABlankKey", true, "a,b,,c", {"a", "b", "", "c"}},
    {"TrailingCommasChangeNothing", true, "a,b,c,,,", {"a", "b", "c"}},
    {"NothingIsTrimmed", true, " a, b ,c\n", {" a", " b ", "c\n"}},
    {"KeyOfSeveralCharacters", true, u8(L"\u0434\u0436,a\u0304,&"), {u8(L"\u0434\u0436"), u8(L"a\u0304"), "&"}},
    {"MissingFile", false, "", {}, "No such file"},
    {"EmptyFile", true, "", {}},
    {"NotUtf8", true, "a,\xC3(,b", {}, "not UTF-8 text"},
    {"ExactlyAllKeys", true, pieces(154), numbers(154)},
    {"PiecesBeyondTheLastKeyIgnored", true, pieces(160), numbers(154)},
    {"AsLargeAsTheKeyboardReads", true, paddedTo(largestFile), numbers(154)},
    {"LargerThanTheKeyboardReads", true, paddedTo(largestFile + 1), {}, "larger than 65536 bytes"},
};

class KeyboardKeysTest : public SettingsFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeyboardKeysTest, KeysTakeThePiecesInRowOrder)
{
    const KeysCase& c = GetParam();
    if (c.file)
        seed("characters.txt", c.bytes);
    else
        removeDataFile("characters.txt");
    start();
    LogCapture::instance().clear();
    ASSERT_NE(nullptr, openKeyboard());
    for (int k = 0; k < 154; ++k) {
        const std::string expected = k < static_cast<int>(c.first.size()) ? c.first[k] : "";
        EXPECT_EQ(expected, key(k)->GetLabelText().utf8_string()) << "key " << k;
    }
    const LogCapture& log = LogCapture::instance();
    EXPECT_EQ(c.reported ? 1u : 0u, log.entries().size()) << log.dump();
    if (c.reported) {
        EXPECT_TRUE(log.hasError({Expected::dataFile("characters.txt"), c.reported})) << log.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KeyboardKeysTest, ::testing::ValuesIn(keysCases),
                         [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// The file that comes with the program fills every key, each with a text of
// its own.
TEST_F(KeyboardTest, ShippedCharactersFillEveryKey)
{
    start();
    openKeyboard();
    std::set<wxString> texts;
    for (int k = 0; k < 154; ++k) {
        EXPECT_FALSE(key(k)->GetLabelText().empty()) << "key " << k;
        texts.insert(key(k)->GetLabelText());
    }
    EXPECT_EQ(154u, texts.size());
}

// One line far larger than any keyboard uses is refused having read hardly
// more of it than the keyboard would use.
TEST_F(KeyboardTest, LargeFileIsRefusedUnread)
{
    start();
    openKeyboard();
    const size_t size = 64 * MemoryLimit::mib;
    seed("characters.txt", std::string(size, 'a'));
    LogCapture::instance().clear();
    const MemoryLimit::Touched measure;
    EXPECT_EQ("", keyboard->getCharString());
    EXPECT_LT(measure.peakGrowth(), size / 8);
    const LogCapture& log = LogCapture::instance();
    EXPECT_EQ(1u, log.entries().size()) << log.dump();
    EXPECT_TRUE(log.hasError({Expected::dataFile("characters.txt"), "larger than"})) << log.dump();
}

// ---- The window -------------------------------------------------------------------

TEST_F(KeyboardTest, KeysStandInFourteenRowsOfEleven)
{
    start();
    openKeyboard();
    struct Place {
        int key, x, y;
    };
    for (const Place& p : {Place{0, 20, 25}, Place{10, 470, 25}, Place{11, 20, 50}, Place{153, 470, 350}}) {
        EXPECT_EQ(wxPoint(p.x, p.y), key(p.key)->GetPosition()) << "key " << p.key;
        EXPECT_EQ(wxSize(40, 25), key(p.key)->GetSize()) << "key " << p.key;
    }
    for (int k = 0; k < 154; ++k) {
        EXPECT_EQ(ID_KEYB_KEY, key(k)->GetId());
        EXPECT_EQ(static_cast<wxWindow*>(keyboard->keybPanel), key(k)->GetParent());
        EXPECT_EQ(*frame->cellFont, key(k)->GetFont()) << "key " << k;
    }
    EXPECT_EQ(wxPoint(0, 0), keyboard->keybPanel->GetPosition());
    EXPECT_EQ(frame->getUIItem(UI_KEYBOARD_TITLE), keyboard->GetTitle());
    EXPECT_EQ(frame, keyboard->GetParent());
    EXPECT_EQ("...", keyboard->GetStatusBar()->GetStatusText(0));
    EXPECT_EQ(1, keyboard->GetStatusBar()->GetFieldsCount());
}

// A key shows what it adds and hands its text to the main window; closing
// hides the same window, which comes back with its last status text.
TEST_F(KeyboardTest, KeyShowsItsTextAndClosingOnlyHides)
{
    seed("characters.txt", u8(L"\u0434\u0436,,x"));
    start();
    PelvarKeyb* first = openKeyboard();
    press(key(0));
    EXPECT_EQ(u8(L"Add character: \u0434\u0436"), keyboard->GetStatusBar()->GetStatusText(0).utf8_string());
    EXPECT_EQ(u8(L"\u0434\u0436"), find<MyTextCtrl>(ID_TEXT_SEARCH)->GetValue().utf8_string());
    press(key(1));
    EXPECT_EQ("Add character: ", keyboard->GetStatusBar()->GetStatusText(0));

    closeBox(keyboard);
    EXPECT_FALSE(keyboard->IsShown());
    EXPECT_FALSE(keyboard->IsBeingDeleted());

    // The main window's VK button brings the same window back.
    wxCommandEvent vk(wxEVT_BUTTON, ID_BUTTON_KEYB);
    frame->ProcessWindowEvent(vk);
    EXPECT_EQ(first, keyboard);
    EXPECT_TRUE(keyboard->IsShown());
    EXPECT_EQ("Add character: ", keyboard->GetStatusBar()->GetStatusText(0));
    EXPECT_EQ(u8(L"\u0434\u0436"), key(0)->GetLabelText().utf8_string());

    // Asked again while shown, it stays the one window, on screen.
    openKeyboard();
    EXPECT_EQ(first, keyboard);
    EXPECT_TRUE(keyboard->IsShown());
    EXPECT_FALSE(keyboard->IsMaximized());
}

// The dialog's VK button opens the same keyboard as the main window's.
TEST_F(KeyboardTest, DialogsVkButtonOpensTheKeyboard)
{
    start();
    openPreferences();
    pressPref(ID_PREF_BUTTON_VK);
    ASSERT_NE(nullptr, keyboard);
    EXPECT_TRUE(keyboard->IsShown());
    PelvarKeyb* first = keyboard;
    openKeyboard();
    EXPECT_EQ(first, keyboard);
}

// ---- Where the keys go --------------------------------------------------------------

class KeyRoutingTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        seed("characters.txt", u8(L"\u00e4,\u0434\u0436,,x"));
        start();
        search = find<MyTextCtrl>(ID_TEXT_SEARCH);
        openPreferences();
        field = preferences->getRegExpField();
        openKeyboard();
    }

    void type(int k) { press(key(k)); }

    MyTextCtrl* search = nullptr;
    MyTextCtrl* field = nullptr;
};

// The last window of the two to be activated or deactivated wins, while the
// dialog is on screen.
TEST_F(KeyRoutingTest, KeysFollowTheLastActivation)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        bool flag;
        bool toDialog;
    };
    const Step steps[] = {
        {"main window activated", [this] { activate(frame, true); }, false, false},
        {"dialog activated", [this] { activate(preferences, true); }, true, true},
        {"main window activated again", [this] { activate(frame, true); }, false, false},
        {"dialog deactivated", [this] { activate(preferences, false); }, true, true},
        {"main window deactivated", [this] { activate(frame, false); }, false, false},
        {"dialog activated, then hidden", [this] { activate(preferences, true); preferences->Show(false); }, true,
         false},
        {"dialog shown again", [this] { preferences->Show(true); }, true, true},
    };
    for (const Step& step : steps) {
        step.act();
        search->ChangeValue("");
        search->insertPosition = 0;
        field->ChangeValue("");
        field->insertPosition = 0;
        type(0);
        EXPECT_EQ(step.flag, frame->getKeybToRegExp()) << step.what;
        EXPECT_EQ(step.toDialog ? "" : u8(L"\u00e4"), search->GetValue().utf8_string()) << step.what;
        EXPECT_EQ(step.toDialog ? u8(L"\u00e4") : "", field->GetValue().utf8_string()) << step.what;
    }
}

// Each key goes in at the remembered place, which then moves on by one,
// whatever the length of the key's text.
TEST_F(KeyRoutingTest, KeysGoInAtTheRememberedCaret)
{
    struct Case {
        const char* name;
        const wchar_t* text;
        int caret;
        int key;
        const wchar_t* result;
        int after;
    };
    const Case cases[] = {
        {"untouched field: at its start", L"xyz", 0, 0, L"\u00e4xyz", 1},
        {"in the middle", L"xyz", 2, 3, L"xyxz", 3},
        {"at the end", L"xyz", 3, 0, L"xyz\u00e4", 4},
        {"beyond the end counts as the end", L"xyz", 9, 3, L"xyzx", 4},
        {"two characters: caret between them", L"ab", 1, 1, L"a\u0434\u0436b", 2},
        {"blank key: caret one place on", L"xyz", 1, 2, L"xyz", 2},
        {"blank key at the end: caret stays", L"xyz", 3, 2, L"xyz", 3},
    };
    for (MyTextCtrl* target : {search, field}) {
        activate(target == field ? static_cast<wxWindow*>(preferences) : frame, true);
        for (const Case& c : cases) {
            target->ChangeValue(c.text);
            target->insertPosition = c.caret;
            type(c.key);
            EXPECT_EQ(wxString(c.result), target->GetValue()) << c.name;
            EXPECT_EQ(c.after, target->insertPosition) << c.name;
            EXPECT_EQ(c.after, target->GetInsertionPoint()) << c.name;
        }
    }
}

// The next key goes where the last one left the caret: between the two
// characters of a two-character key.
TEST_F(KeyRoutingTest, NextKeyFollowsTheMovedCaret)
{
    activate(frame, true);
    type(1);
    type(3);
    EXPECT_EQ(wxString(L"\u0434x\u0436"), search->GetValue());
    EXPECT_EQ(2, search->insertPosition);
}

} // namespace
