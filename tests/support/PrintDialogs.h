// Expectations for the GTK print and page set-up dialogs that the HTML
// printing classes show. Without a hook the GTK print dialog would wait for
// a person forever.
#pragma once

#include "GuiTest.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

// The print dialog, answered with cancel: nothing is printed.
class ExpectPrintDialog : public wxExpectModalBase<wxGtkPrintDialog, ExpectPrintDialog> {
protected:
    int OnInvoked(wxGtkPrintDialog*) const override { return wxID_CANCEL; }
    wxString GetDefaultDescription() const override { return "print dialog"; }
};

// The page set-up dialog: checks the paper it opens on, then, when given,
// chooses another and confirms, or cancels.
class ExpectPageSetup : public wxExpectModalBase<wxGtkPageSetupDialog, ExpectPageSetup> {
public:
    explicit ExpectPageSetup(wxPaperSize opensOn, wxPaperSize choose = wxPAPER_NONE)
        : opensOn_(opensOn), choose_(choose)
    {
    }

protected:
    int OnInvoked(wxGtkPageSetupDialog* dlg) const override
    {
        wxPrintData& data = dlg->GetPageSetupDialogData().GetPrintData();
        EXPECT_EQ(opensOn_, data.GetPaperId());
        if (choose_ == wxPAPER_NONE)
            return wxID_CANCEL;
        data.SetPaperId(choose_);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "page set-up dialog"; }

private:
    wxPaperSize opensOn_;
    wxPaperSize choose_;
};
