// The help and about dialogs: the page of the interface language, the
// dialog's make-up, and a page that cannot be opened.
#include "ControlIds.h"
#include "FrameFixture.h"
#include "GuiTest.h"
#include "LogCapture.h"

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

struct PageCase {
    const char* name;
    int menuId;
    int language;
    const char* page;     // the file the dialog opens
    const wchar_t* words; // text that only that page holds
    int titleItem;
    wxSize createSize;
};

class HelpAboutPages : public HelpAboutTest, public ::testing::WithParamInterface<PageCase> {};

// Each language opens its own page, decoded as UTF-8; any language value
// other than 1 and 2 opens the Russian one.
TEST_P(HelpAboutPages, OpenThePageOfTheInterfaceLanguage)
{
    const PageCase& c = GetParam();
    start();
    frame->setUILanguage(c.language);
    const PageDialogSeen seen = open(c.menuId);
    ASSERT_TRUE(seen.shown);

    EXPECT_EQ(frame->getUIItem(c.titleItem), seen.title);
    EXPECT_TRUE(seen.openedPage.EndsWith(c.page)) << seen.openedPage;
    EXPECT_NE(wxString::npos, seen.text.find(c.words)) << seen.text.utf8_string();
    EXPECT_FALSE(LogCapture::instance().hasError({})) << LogCapture::instance().dump();

    // The page window takes the width to which its page lays out and the
    // fixed height; the OK button sits below it, right-aligned, 15 pixels
    // clear on every side.
    const int height = c.createSize.y;
    EXPECT_EQ(wxSize(laidOutWidth(c.page, c.createSize), height), seen.htmlSize);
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
    ::testing::Values(
        PageCase{"HelpEnglish", ID_MENU_HELP, 1, "data/help/help_win_eng.html", L"Target column", 11, {480, 360}},
        PageCase{"HelpFinnish", ID_MENU_HELP, 2, "data/help/help_win_fi.html", L"Edellinen haku", 11, {480, 360}},
        PageCase{"HelpRussian", ID_MENU_HELP, 3, "data/help/help_win_ru.html", L"Предыдущий поиск", 11, {480, 360}},
        PageCase{"HelpOtherValue", ID_MENU_HELP, 7, "data/help/help_win_ru.html", L"Предыдущий поиск", 11, {480, 360}},
        PageCase{"AboutEnglish", ID_MENU_ABOUT, 1, "data/help/about_win_eng.html", L"Version 1.0.0", 12, {380, 260}},
        PageCase{"AboutFinnish", ID_MENU_ABOUT, 2, "data/help/about_win_fi.html", L"Versio 1.0.0", 12, {380, 260}},
        PageCase{"AboutRussian", ID_MENU_ABOUT, 3, "data/help/about_win_ru.html", L"Версия 1.0.0", 12, {380, 260}},
        PageCase{"AboutOtherValue", ID_MENU_ABOUT, 0, "data/help/about_win_ru.html", L"Версия 1.0.0", 12, {380, 260}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A wide page widens the dialog: the page window takes its content's width.
TEST_F(HelpAboutTest, AWidePageGivesAWideDialog)
{
    seed("help/help_win_eng.html", "<html><body><table width=\"900\"><tr><td>wide</td></tr></table></body></html>");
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
    removeDataFile("help/about_win_eng.html");
    start();
    const PageDialogSeen seen = open(ID_MENU_ABOUT);
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(LogCapture::instance().hasError({"about_win_eng.html"})) << LogCapture::instance().dump();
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
