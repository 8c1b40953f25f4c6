#include "Platform.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {

void releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

#ifdef __WXGTK__
void enterProgramFolder()
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    wxSetWorkingDirectory(program.GetPath());
}
#else
void enterProgramFolder()
{
}
#endif

#ifdef __WXOSX__
void setApplicationMenuItems(int aboutId, int preferencesId, const wxString& helpMenuTitle)
{
    wxApp::s_macAboutMenuItemId = aboutId;
    wxApp::s_macPreferencesMenuItemId = preferencesId;
    wxApp::s_macHelpMenuTitleName = helpMenuTitle;
}
#else
void setApplicationMenuItems(int, int, const wxString&)
{
}
#endif

} // namespace Platform
