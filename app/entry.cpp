// The program entry: the toolkit's main, which creates the PelvarApp.
#include "main.h"

wxIMPLEMENT_APP(PelvarApp);
