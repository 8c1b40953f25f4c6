/*
 * Starts wxWidgets without its event loop through an app whose OnInit always succeeds, runs the
 * body, then shuts the toolkit down.
 */
#include "Toolkit.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

namespace Bench {

int withToolkit(int argc, char** argv, const std::function<int()>& body)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    // SetActiveTarget returns the previous log target, which is deleted here once the
    // standard-error target takes its place.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int rc = body();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}

} // namespace Bench
