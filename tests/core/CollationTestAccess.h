// Reaches the private comparison and the process-wide table of the
// collation class, for the tests and the fuzz targets.
#pragma once

#include <vector>

#include <wx/string.h>

#include "Collation.h"

struct CollationTestAccess {
    // The comparison that the ordering uses under the current switches.
    static int compare(PelvarCollation& collation, const wxString& a, const wxString& b)
    {
        return PelvarCollation::isReversedCollationOn() ? collation.reversedCompare2(a, b)
                                                        : collation.compare2(a, b);
    }

    static std::vector<CharsToBeIgnored> table() { return PelvarCollation::ignoredChars; }
};
