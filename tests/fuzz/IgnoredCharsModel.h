// A literal model of the ignored-characters file's pairs.
#pragma once

#include <vector>

#include <wx/string.h>

#include "Collation.h"

// The pairs of an ignored-characters text, in file order: every CR and
// every LF ends a line, a line is read when its end is, and in a line every
// comma but a first character pairs the character before it with the one
// after it, or with "$" at the line's end. There is no limit on their number.
std::vector<CharsToBeIgnored> ignoredPairsOf(const wxString& text);
