// The application object.
#pragma once

#include <wx/app.h>

class PelvarFrm;

class PelvarApp : public wxApp {
public:
    virtual ~PelvarApp();
    bool OnInit() override;
    int OnExit() override;
};

// The main window, set once its constructor has returned.
extern PelvarFrm* parentFrame;
