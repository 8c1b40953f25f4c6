// The program entry: the toolkit's main, which creates the PelvarApp. The
// allocator's thresholds are fixed first, as the toolkit frees large blocks
// while it starts, before OnInit; and a write past the file-size limit is
// made to fail as a write before anything is written.
#include "main.h"

#include "Platform.h"

wxIMPLEMENT_APP_NO_MAIN(PelvarApp);

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    Platform::ignoreFileSizeSignal();
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
