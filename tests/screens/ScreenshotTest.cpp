// The windows as a person sees them: the main window, both pages of the
// settings dialog and the keyboard in each interface language, written as
// PNG files into the build folder (KESTROM_SCREENSHOTS), and every label
// checked to fit its control on the platforms whose figures are made for
// this toolkit.
#include "PlatformColumns.h"
#include "SettingsFixture.h"

#include <wx/control.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* line; // line 3 of settings_pref
    const char* name; // in the file names
};

const Language languages[] = {{"ENG", "english"}, {"FI", "finnish"}, {"RU", "russian"}};

class ScreenshotTest : public SettingsFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        seed("settings_pref", std::string("FALSE\n\n") + GetParam().line + "\n");
        start();
    }

    // Writes what win shows on screen into the screenshot folder as
    // <platform>-<language>-<what>.png.
    void shoot(wxTopLevelWindow* win, const std::string& what)
    {
        win->Raise();
        ASSERT_TRUE(drawnOnScreen(win)) << what << " was not drawn";
        const wxRect r = win->GetScreenRect();
        const wxString folder = wxString::FromUTF8(KESTROM_SCREENSHOTS);
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const wxString file =
            folder + "/" + builtForName() + "-" + GetParam().name + "-" + wxString::FromUTF8(what) + ".png";
        const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d +repage \"%s\"", r.width,
                                                  r.height, r.x, r.y, file);
        EXPECT_EQ(0, wxExecute(command, wxEXEC_SYNC)) << command.utf8_string();
        EXPECT_TRUE(wxFileExists(file)) << file.utf8_string();
    }
};

// Every control of win that shows a text of its own, with where it is.
void labelledControls(wxWindow* win, const std::string& where,
                      const std::function<void(wxWindow*, const std::string&)>& visit)
{
    for (wxWindow* child : win->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child) ||
            dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxRadioBox*>(child))
            visit(child, where);
        labelledControls(child, where, visit);
    }
}

// On the linux build the figures are made for GTK: every text fits within
// its control, its padding and border included. The Windows and macOS
// figures are made for those systems' own controls and fonts; their
// pictures show how GTK draws them.
const PerPlatform<bool> textsFit{true, false, false};

TEST_P(ScreenshotTest, EveryWindowInItsLanguage)
{
    shoot(frame, "main");
    openPreferences();
    ASSERT_NE(nullptr, preferences);
    book()->SetSelection(0);
    shoot(preferences, "settings-1");
    book()->SetSelection(1);
    shoot(preferences, "settings-2");
    openKeyboard();
    ASSERT_NE(nullptr, keyboard);
    shoot(keyboard, "keyboard");

    if (!textsFit.here())
        return;
    // A button's theme asks for more room than the layout's buttons have,
    // and GTK then takes it from the padding around the text: a button's
    // text must stay gap pixels clear of its border on either side. A
    // label's text must fit its label; check boxes and the radio box must be
    // as wide as GTK asks (their indicators take less height than it asks,
    // without cutting anything).
    const auto fits = [](wxWindow* control, const std::string& where) {
        constexpr int gap = 6;
        const wxSize has = control->GetSize();
        const wxSize text = control->GetTextExtent(wxControl::RemoveMnemonics(control->GetLabel()));
        wxSize need;
        if (dynamic_cast<wxButton*>(control))
            need = wxSize(text.x + gtkHorizontalBorder(control) + 2 * gap, text.y);
        else if (dynamic_cast<wxStaticText*>(control))
            need = text;
        else
            need = wxSize(gtkMinimumSize(control).x, 0);
        EXPECT_TRUE(need.x <= has.x && need.y <= has.y)
            << where << ": \"" << control->GetLabel().utf8_string() << "\" needs " << need.x << " x " << need.y
            << ", has " << has.x << " x " << has.y;
    };
    labelledControls(frame, "main window", fits);
    labelledControls(preferences, "settings dialog", fits);
    labelledControls(keyboard, "keyboard", fits);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::ValuesIn(languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
