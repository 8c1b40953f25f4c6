// The temporary files through which FileReplacer replaces a file, named
// ".<name>.<pid>-<n>@<host>.tmp" beside it: the process that writes one and
// its machine, so that what a killed write left (its process ended before
// it could remove the file) can be told from a write still going on, here
// or on another machine that shares the folder.
#pragma once

#include <wx/string.h>

namespace TemporaryFiles {

// The name of this process's temporary file number n for the file at path,
// in the same folder.
wxString nameFor(const wxString& path, unsigned long n);

// Removes the temporary files of the file at path whose process no longer
// runs on this machine. A name without a machine, as earlier versions of
// the program made them, counts as this machine's.
void removeLeftovers(const wxString& path);

} // namespace TemporaryFiles
