#include "Platform.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace Platform {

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

} // namespace Platform
