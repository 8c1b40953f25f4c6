// A main window built the way the program builds it, in a fresh temporary
// working directory that holds a copy of the built data folder.
//
// Use it as the base of a GUI test fixture (TEST_F), in a binary that links
// kestrom_frame_fixture:
//   1. Before construction, seed the data folder: seed("settings_pref",
//      "TRUE\n..."), or remove a shipped file with removeDataFile(...).
//   2. Construct with start() when no message may appear: it makes sure
//      settings_openfiles exists first (holding the old-search line), so the
//      run is not a first run, and any dialog then fails the test. Use
//      startFirstRun() to build it as on a first run: the welcome message is
//      answered with OK and described by the returned FirstRunMessage.
//   3. The window is opened by the program's own start-up step
//      (openMainWindow, as PelvarApp::OnInit opens it): shown, the
//      application's top window and parentFrame. Only the change into the
//      program's folder is left out, as tests keep their own folder.
//   4. TearDown destroys the frame (unless the test closed it), pumps events
//      until it is gone, and resets the globals and the comparison switches
//      of the word-list core, so that tests stand alone. restart() does the
//      same in the middle of a test and builds the window again in the same
//      folder (a second start).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <wx/string.h>
#include <wx/window.h>

#include "TempDir.h"
#include "mainFrm.h"

struct FirstRunMessage {
    bool shown = false;       // a message box appeared
    bool frameShown = false;  // the main window was on screen by then
    bool parentFrameSet = false; // parentFrame already pointed to it
    wxString message;
    wxString caption;
};

class FrameFixture : public ::testing::Test {
protected:
    FrameFixture();
    void TearDown() override;

    // A file of the data folder, as an absolute path.
    wxString dataPath(const wxString& name) const;
    // Writes a file of the data folder before the window is built.
    void seed(const wxString& name, const std::string& bytes);
    void removeDataFile(const wxString& name);
    std::string dataBytes(const wxString& name) const;

    PelvarFrm* start();
    FirstRunMessage startFirstRun();
    // Destroys the window and builds it again in the same folder.
    PelvarFrm* restart();
    // Destroys the window now, pumping until it is gone.
    void destroyFrame();
    // True once the window has been destroyed (by the test or by itself).
    bool frameGone() const;

    // A child window of the frame by id, of the expected class.
    template <class T>
    T* find(int id) const
    {
        T* win = dynamic_cast<T*>(wxWindow::FindWindowById(id, frame));
        EXPECT_NE(nullptr, win) << "no window with id " << id;
        return win;
    }

    TempWorkDir dir;
    PelvarFrm* frame = nullptr;

private:
    PelvarFrm* construct();
    void resetProcessState();
};
