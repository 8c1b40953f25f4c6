#include "main.h"

#include "Platform.h"

#include <wx/frame.h>
#include <wx/image.h>

PelvarFrm* parentFrame = nullptr;

PelvarApp::~PelvarApp() = default;

bool PelvarApp::OnInit()
{
    Platform::enterProgramFolder();
    wxInitAllImageHandlers();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Ulmik Kestrom");
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int PelvarApp::OnExit()
{
    return 0;
}
