// Test main for binaries that need the GUI toolkit: starts wxWidgets
// without its main loop, turns wx asserts and unexpected dialogs into test
// failures, and collects the log.
#include "GuiTest.h"
#include "LogCapture.h"
#include "Platform.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// Any dialog shown outside wxTEST_DIALOG fails the test and is cancelled,
// so that nothing ever waits for a person.
class UnexpectedDialogHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle().utf8_string() << "\" ("
                      << dialog->GetClassInfo()->GetClassName() << ")";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assert in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int ExpectFileDialog::OnInvoked(wxFileDialog* dlg) const
{
    if (inspect_)
        inspect_(dlg);
    if (answer_ != wxID_OK)
        return answer_;
    dlg->SetPath(path_);
    pumpUntil([&] { return dlg->GetPath() == path_; }, 5000);
    EXPECT_EQ(path_.utf8_string(), dlg->GetPath().utf8_string()) << "the file dialog did not take the path";
    return answer_;
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        wxYield();
        wxTheApp->ProcessIdle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int main(int argc, char** argv)
{
    // As the program's main does (see BaseTestMain.cpp).
    Platform::ignoreFileSizeSignal();
    ::testing::InitGoogleTest(&argc, argv);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    wxSetAssertHandler(failOnAssert);
    wxLog::SetActiveTarget(&LogCapture::instance());
    UnexpectedDialogHook unexpected;
    unexpected.Register();

    const int rc = RUN_ALL_TESTS();

    unexpected.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
