// The program's two images, as XPM data.
#pragma once

// The window icon of the main window and of the keyboard window: 32 x 32, a
// black magnifying glass on a transparent ground.
extern const char* const Frame_XPM[];

// The close button of a result page: 16 x 16, a white cross on red.
extern const char* const Exit_XPM[];
