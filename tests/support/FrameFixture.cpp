/*
 * Gives each GUI test a main window over its own data folder: seed writes files there, start
 * builds the window, and restart or TearDown destroys it and puts the process-wide globals and
 * collation switches back as at program start. restart runs destroy, reset and start in that
 * order, so each new window starts from the files alone, not from what the last window left set.
 */
#include "FrameFixture.h"

#include "Collation.h"
#include "GuiTest.h"
#include "LogCapture.h"
#include "PlatformColumns.h"
#include "Search.h"
#include "main.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace {

// Compares pointers only and never dereferences win, so it can be asked about a frame that may
// already be deleted.
bool isTopLevel(const wxWindow* win)
{
    for (const wxWindow* w : wxTopLevelWindows)
        if (w == win)
            return true;
    return false;
}

// Answers the first-run message with OK and notes what it showed, and
// whether the main window was on screen when it appeared.
class AnswerFirstRun : public wxExpectModalBase<wxMessageDialog, AnswerFirstRun> {
public:
    explicit AnswerFirstRun(FirstRunMessage* seen) : seen_(seen) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        seen_->shown = true;
        seen_->message = dlg->GetMessage();
        seen_->caption = dlg->GetCaption();
        // Any shown PelvarFrm counts, so this records whether a main window was on screen when the
        // message came up.
        for (const wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<const PelvarFrm*>(w) && w->IsShown())
                seen_->frameShown = true;
        seen_->parentFrameSet = parentFrame != nullptr;
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the first-run message"; }

private:
    FirstRunMessage* seen_;
};

} // namespace

FrameFixture::FrameFixture() : dir(true)
{
    LogCapture::instance().clear();
}

void FrameFixture::TearDown()
{
    destroyFrame();
    resetProcessState();
}

wxString FrameFixture::dataPath(const wxString& name) const
{
    return dir.file(wxString::FromUTF8(Expected::dataFile(name.utf8_string())));
}

void FrameFixture::seed(const wxString& name, const std::string& bytes)
{
    ASSERT_TRUE(writeBytes(dataPath(name), bytes)) << name;
}

void FrameFixture::removeDataFile(const wxString& name)
{
    ASSERT_TRUE(wxRemoveFile(dataPath(name))) << name;
}

std::string FrameFixture::dataBytes(const wxString& name) const
{
    return readBytes(dataPath(name));
}

PelvarFrm* FrameFixture::construct()
{
    frame = openMainWindow(*wxTheApp);
    EXPECT_TRUE(drawnOnScreen(frame)) << "the main window was not drawn";
    return frame;
}

PelvarFrm* FrameFixture::start()
{
    // Seeds only when missing, so a file a test seeded itself is kept.
    if (!fileExists(dataPath("settings_openfiles")))
        seed("settings_openfiles", Expected::oldSearchLine());
    return construct();
}

FirstRunMessage FrameFixture::startFirstRun()
{
    FirstRunMessage seen;
    wxTEST_DIALOG(construct(), AnswerFirstRun(&seen));
    return seen;
}

PelvarFrm* FrameFixture::restart()
{
    destroyFrame();
    resetProcessState();
    return start();
}

bool FrameFixture::frameGone() const
{
    return frame == nullptr || !isTopLevel(frame);
}

void FrameFixture::destroyFrame()
{
    // Skips a frame that is already off the top-level list or already being deleted, so it is
    // never destroyed twice.
    if (frame && isTopLevel(frame) && !frame->IsBeingDeleted())
        frame->Destroy();
    // Destroy takes effect later, so events are pumped for up to 5000 ms until the frame leaves
    // the top-level list.
    EXPECT_TRUE(pumpUntil([this] { return frameGone(); }, 5000)) << "the main window was not destroyed";
    frame = nullptr;
}

// The globals and the word-list core's process-wide switches as at program
// start.
void FrameFixture::resetProcessState()
{
    parentFrame = nullptr;
    preferences = nullptr;
    keyboard = nullptr;
    fileSelected = true;
    Search::setCollation(false);
    PelvarCollation::setReversedCollation(false);
    PelvarCollation::setIgnoreCase(false);
    // Resets the ignored characters by reading an empty file; if that file cannot be written, the
    // previous set stays.
    const wxString empty = dir.file("no-ignored-characters.txt");
    if (writeBytes(empty, ""))
        PelvarCollation::readIgnoredCharsFile(empty);
}
