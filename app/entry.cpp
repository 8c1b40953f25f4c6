// The program entry: the toolkit's main, which creates the PelvarApp, once
// the allocator's thresholds are fixed. The toolkit frees large blocks while
// it starts, before OnInit, so they are fixed here.
#include "main.h"

#include "Platform.h"

wxIMPLEMENT_APP_NO_MAIN(PelvarApp);

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
