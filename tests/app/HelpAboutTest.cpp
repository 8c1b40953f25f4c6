// The help and about dialogs: the page of the interface language, the
// dialog's make-up, and a page that cannot be opened.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "UITextIds.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include <cctype>
#include <string>

namespace {

// What the dialog showed, noted while it was open.
struct PageDialogSeen {
    bool shown = false;
    wxString title;
    wxString openedPage;
    wxString text;       // the page as plain text
    wxSize htmlSize;
    wxSize clientSize;
    wxRect okRect;
    wxString okLabel;
    bool okIsDefault = false;
    long style = 0;
};

class NotePageDialog : public wxExpectModalBase<wxDialog, NotePageDialog> {
public:
    explicit NotePageDialog(PageDialogSeen* seen) : seen_(seen) {}

protected:
    int OnInvoked(wxDialog* dlg) const override
    {
        seen_->shown = true;
        seen_->title = dlg->GetTitle();
        seen_->clientSize = dlg->GetClientSize();
        seen_->style = dlg->GetWindowStyleFlag();
        auto* html = dynamic_cast<wxHtmlWindow*>(wxWindow::FindWindowByName("htmlWindow", dlg));
        EXPECT_NE(nullptr, html) << "no HTML window in the dialog";
        if (html) {
            seen_->openedPage = html->GetOpenedPage();
            seen_->text = html->ToText();
            seen_->htmlSize = html->GetSize();
        }
        auto* ok = dynamic_cast<wxButton*>(dlg->FindWindow(wxID_OK));
        EXPECT_NE(nullptr, ok) << "no OK button in the dialog";
        if (ok) {
            seen_->okRect = ok->GetRect();
            seen_->okLabel = ok->GetLabel();
            seen_->okIsDefault = dlg->GetDefaultItem() == ok;
        }
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "help or about dialog"; }

private:
    PageDialogSeen* seen_;
};

// The width to which a page lays out in a page window of the creation size.
int laidOutWidth(const wxString& page, const wxSize& createSize)
{
    auto* holder = new wxFrame(nullptr, wxID_ANY, "");
    auto* html = new wxHtmlWindow(holder, wxID_ANY, wxDefaultPosition, createSize, wxHW_SCROLLBAR_AUTO);
    html->SetBorders(0);
    html->LoadPage(page);
    const int width = html->GetInternalRepresentation()->GetWidth();
    holder->Destroy();
    return width;
}

class HelpAboutTest : public FrameFixture {
protected:
    PageDialogSeen open(int menuId)
    {
        PageDialogSeen seen;
        wxCommandEvent ev(wxEVT_MENU, menuId);
        wxTEST_DIALOG(frame->ProcessWindowEvent(ev), NotePageDialog(&seen));
        return seen;
    }
};

// The page file of each platform: "help" or "about" for a language suffix,
// relative to the working directory, and where it lies in the data folder.
const PerPlatform<std::string> pageFolder{"data/help/", "data/help/", "Ulmik Kestrom.app/Contents/Resources/"};
const PerPlatform<std::string> pageInfix{"_win_", "_win_", "_mac_"};

std::string pageFile(const std::string& kind, const std::string& suffix)
{
    return kind + pageInfix.here() + suffix + ".html";
}
std::string pagePath(const std::string& kind, const std::string& suffix)
{
    return pageFolder.here() + pageFile(kind, suffix);
}
// The same page as a file of the data folder, for seeding and removing.
std::string pageInDataFolder(const std::string& kind, const std::string& suffix)
{
    return (builtFor == Column::macos ? "" : "help/") + pageFile(kind, suffix);
}

// The help dialog's page window is created 480 x 360 and takes its page's
// width; the about dialog's 380 x 260 (on macOS 450 x 260, then a fixed 440).
struct DialogFigures {
    wxSize createSize;
    int fixedWidth; // 0: the page's laid-out width
};
const PerPlatform<DialogFigures> helpFigures = onEveryPlatform<DialogFigures>({{480, 360}, 0});
const PerPlatform<DialogFigures> aboutFigures = asWindowsOrMacos<DialogFigures>({{380, 260}, 0}, {{450, 260}, 440});

struct PageCase {
    const char* name;
    int menuId;
    int language;
    const char* suffix;   // of the page the dialog opens
    const wchar_t* words; // text that only that page holds
    UITextId titleItem;
};

class HelpAboutPages : public HelpAboutTest, public ::testing::WithParamInterface<PageCase> {};

// Each language opens its own page, decoded as UTF-8; any language value
// other than 1 and 2 opens the Russian one.
TEST_P(HelpAboutPages, OpenThePageOfTheInterfaceLanguage)
{
    const PageCase& c = GetParam();
    const bool help = c.menuId == ID_MENU_HELP;
    const std::string page = pagePath(help ? "help" : "about", c.suffix);
    const DialogFigures figures = (help ? helpFigures : aboutFigures).here();
    start();
    frame->setUILanguage(c.language);
    const PageDialogSeen seen = open(c.menuId);
    ASSERT_TRUE(seen.shown);

    EXPECT_EQ(frame->getUIItem(c.titleItem), seen.title);
    EXPECT_TRUE(seen.openedPage.EndsWith(page)) << seen.openedPage;
    EXPECT_NE(wxString::npos, seen.text.find(c.words)) << seen.text.utf8_string();
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();

    // The page window takes the width to which its page lays out (or the
    // fixed width) and the fixed height; the OK button sits below it,
    // right-aligned, 15 pixels clear on every side.
    const int height = figures.createSize.y;
    const int width = figures.fixedWidth ? figures.fixedWidth : laidOutWidth(page, figures.createSize);
    EXPECT_EQ(wxSize(width, height), seen.htmlSize);
    EXPECT_EQ(seen.htmlSize.x, seen.clientSize.x);
    EXPECT_EQ(seen.clientSize.x - 15, seen.okRect.GetRight() + 1);
    EXPECT_EQ(seen.clientSize.y - 15, seen.okRect.GetBottom() + 1);
    EXPECT_EQ(height + 15, seen.okRect.y);
    EXPECT_EQ("OK", seen.okLabel);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE((seen.style & wxCLOSE_BOX) && (seen.style & wxCAPTION) && (seen.style & wxSYSTEM_MENU));
    EXPECT_FALSE(seen.style & (wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpAboutPages,
    ::testing::Values(PageCase{"HelpEnglish", ID_MENU_HELP, 1, "eng", L"Target column", UI_HELP_TITLE},
                      PageCase{"HelpFinnish", ID_MENU_HELP, 2, "fi", L"Edellinen haku", UI_HELP_TITLE},
                      PageCase{"HelpRussian", ID_MENU_HELP, 3, "ru", L"Предыдущий поиск", UI_HELP_TITLE},
                      PageCase{"HelpOtherValue", ID_MENU_HELP, 7, "ru", L"Предыдущий поиск", UI_HELP_TITLE},
                      PageCase{"AboutEnglish", ID_MENU_ABOUT, 1, "eng", L"Version 1.0.0", UI_ABOUT_TITLE},
                      PageCase{"AboutFinnish", ID_MENU_ABOUT, 2, "fi", L"Versio 1.0.0", UI_ABOUT_TITLE},
                      PageCase{"AboutRussian", ID_MENU_ABOUT, 3, "ru", L"Версия 1.0.0", UI_ABOUT_TITLE},
                      PageCase{"AboutOtherValue", ID_MENU_ABOUT, 0, "ru", L"Версия 1.0.0", UI_ABOUT_TITLE}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A wide page widens the dialog: the page window takes its content's width.
TEST_F(HelpAboutTest, AWidePageGivesAWideDialog)
{
    seed(pageInDataFolder("help", "eng"),
         "<html><body><table width=\"900\"><tr><td>wide</td></tr></table></body></html>");
    start();
    const PageDialogSeen seen = open(ID_MENU_HELP);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(wxSize(900, 360), seen.htmlSize);
    EXPECT_EQ(900, seen.clientSize.x);
}

// Without its page the dialog still opens, with the empty page and the OK
// button, and the toolkit reports the missing file.
TEST_F(HelpAboutTest, AMissingPageStillOpensTheDialog)
{
    removeDataFile(pageInDataFolder("about", "eng"));
    start();
    const PageDialogSeen seen = open(ID_MENU_ABOUT);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(LogCapture::instance().hasError({pageFile("about", "eng")})) << LogCapture::instance().dump();
    EXPECT_EQ("", seen.text);
    EXPECT_EQ(260, seen.htmlSize.y);
    EXPECT_EQ("OK", seen.okLabel);
}

// Every page the program ships, for every platform: it decodes as UTF-8,
// holds its language's words (the macOS help names the macOS menus), and
// lays out within the width its dialog creates it with, so that it never
// needs a horizontal scroll bar.
struct ShippedPage {
    const char* file; // in the source tree's data folder
    const wchar_t* words;
    wxSize createSize;
};

class ShippedPages : public ::testing::TestWithParam<ShippedPage> {};

TEST_P(ShippedPages, DecodeAndFitTheirDialog)
{
    const ShippedPage& p = GetParam();
    const wxString path = wxString(KESTROM_SOURCE_DIR) + "/data/" + p.file;
    auto* holder = new wxFrame(nullptr, wxID_ANY, "");
    auto* html = new wxHtmlWindow(holder, wxID_ANY, wxDefaultPosition, p.createSize, wxHW_SCROLLBAR_AUTO);
    html->SetBorders(0);
    EXPECT_TRUE(html->LoadPage(path)) << p.file;
    EXPECT_NE(wxString::npos, html->ToText().find(p.words)) << p.file;
    EXPECT_LE(html->GetInternalRepresentation()->GetWidth(), p.createSize.x) << p.file;
    holder->Destroy();
}

const wxSize helpSize(480, 360);
const wxSize aboutWinSize(380, 260);

INSTANTIATE_TEST_SUITE_P(
    Data, ShippedPages,
    ::testing::Values(ShippedPage{"help/help_win_eng.html", L"Sorting by your own alphabet", helpSize},
                      ShippedPage{"help/help_win_fi.html", L"Lajittelu oman aakkoston mukaan", helpSize},
                      ShippedPage{"help/help_win_ru.html", L"Сортировка по своему алфавиту", helpSize},
                      ShippedPage{"help_mac_eng.html", L"The application menu Ulmik Kestrom", helpSize},
                      ShippedPage{"help_mac_fi.html", L"Ohjelmavalikossa Ulmik Kestrom", helpSize},
                      ShippedPage{"help_mac_ru.html", L"В меню программы Ulmik Kestrom", helpSize},
                      ShippedPage{"help/about_win_eng.html", L"Version 1.0.0", aboutWinSize},
                      ShippedPage{"help/about_win_fi.html", L"Versio 1.0.0", aboutWinSize},
                      ShippedPage{"help/about_win_ru.html", L"Версия 1.0.0", aboutWinSize}),
    [](const ::testing::TestParamInfo<ShippedPage>& info) {
        std::string name = info.param.file;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
