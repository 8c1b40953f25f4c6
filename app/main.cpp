#include "main.h"

#include "mainFrm.h"
#include "Platform.h"

#include <wx/image.h>

PelvarFrm* parentFrame = nullptr;

PelvarApp::~PelvarApp() = default;

bool PelvarApp::OnInit()
{
    // The data folder lies beside the program: look for it from there,
    // wherever the program was started from.
    Platform::enterProgramFolder();
    wxInitAllImageHandlers();
    openMainWindow(*this);
    return true;
}

int PelvarApp::OnExit()
{
    return 0;
}

PelvarFrm* openMainWindow(wxApp& app)
{
    // No resize border: the layout is fixed, though the window can be
    // maximised. Nothing the constructor runs reads parentFrame, so it is set
    // only once the window is built.
    PelvarFrm* frame = new PelvarFrm(nullptr, "Ulmik Kestrom", wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                                         wxFULL_REPAINT_ON_RESIZE);
    parentFrame = frame;
    app.SetTopWindow(frame);
    frame->Show(true);
    return frame;
}
