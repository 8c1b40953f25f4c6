#include "mainFrm.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace {

constexpr int aboutHeight = 260;
constexpr int helpWidth = 480;
constexpr int helpHeight = 360;

// A modal dialog with one HTML page above an OK button. The page window is
// created at createSize and then takes the page's laid-out width (or
// fixedWidth when it is not 0) before it goes into the sizer. The sizer
// sizes a window by its minimum size, which creation set to createSize, so
// the new size becomes the minimum as well. A page that cannot be opened
// leaves the window empty; the toolkit reports it, and the dialog still
// opens.
void showPageDialog(wxWindow* parent, const wxString& title, const wxString& page, const wxSize& createSize,
                    int fixedWidth)
{
    wxDialog dialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* htmlWindow = new wxHtmlWindow(&dialog, wxID_ANY, wxDefaultPosition, createSize, wxHW_SCROLLBAR_AUTO,
                                        "htmlWindow");
    htmlWindow->SetBorders(0);
    htmlWindow->LoadPage(page);
    const int width = fixedWidth != 0 ? fixedWidth : htmlWindow->GetInternalRepresentation()->GetWidth();
    htmlWindow->SetInitialSize(wxSize(width, createSize.GetHeight()));
    sizer->Add(htmlWindow, 1, wxALL, 0);

    auto* ok = new wxButton(&dialog, wxID_OK, _("OK"));
    ok->SetDefault();
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxALL, 15);

    dialog.SetSizer(sizer);
    dialog.Fit();
    dialog.ShowModal();
}

} // namespace

void PelvarFrm::OnHelp(wxCommandEvent&)
{
    showPageDialog(this, getUIItem(UI_HELP_TITLE), Platform::helpPage("help", getCurrentUILanguage()),
                   wxSize(helpWidth, helpHeight), 0);
}

void PelvarFrm::OnAbout(wxCommandEvent&)
{
    namespace Figures = Platform::HelpDialogs;
    showPageDialog(this, getUIItem(UI_ABOUT_TITLE), Platform::helpPage("about", getCurrentUILanguage()),
                   wxSize(Figures::aboutCreateWidth, aboutHeight),
                   Figures::aboutFixedWidth ? Figures::aboutFixedWidthValue : 0);
}
