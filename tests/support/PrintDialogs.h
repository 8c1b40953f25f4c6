// Expectations for the GTK print and page set-up dialogs that the HTML
// printing classes show. Without a hook the GTK print dialog would wait for
// a person forever.
#pragma once

#include "GuiTest.h"

#include <functional>

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

// The print dialog, answered with cancel (nothing is printed) or with OK
// (the choices are kept, nothing is rendered); inspect, when given, sees
// what the dialog was set to first.
class ExpectPrintDialog : public wxExpectModalBase<wxGtkPrintDialog, ExpectPrintDialog> {
public:
    explicit ExpectPrintDialog(std::function<void(const wxPrintDialogData&)> inspect = {}, int answer = wxID_CANCEL)
        : inspect_(std::move(inspect)), answer_(answer)
    {
    }

protected:
    int OnInvoked(wxGtkPrintDialog* dlg) const override
    {
        if (inspect_)
            inspect_(dlg->GetPrintDialogData());
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "print dialog"; }

private:
    std::function<void(const wxPrintDialogData&)> inspect_;
    int answer_;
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
