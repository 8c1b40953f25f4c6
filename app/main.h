// The application object, and the start-up steps that open the main window.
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

// Creates the main window with its title and fixed frame style, stores it in
// parentFrame, makes it app's top window and shows it: what OnInit does once
// the working directory and the image handlers are set.
PelvarFrm* openMainWindow(wxApp& app);
