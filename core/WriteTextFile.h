// The one sequence by which the program writes its own files (saved
// results, the old search, the settings files): UTF-8 text through a
// FileReplacer, and one error naming the file and the reason when the file
// could not be written.
#pragma once

#include "UTF8OutputStream.h"

#include <functional>

#include <wx/string.h>

// What is written, in the words of the error that a failure logs:
//   Could not <action> '<path>': <reason>.
// where text that UTF-8 cannot encode gives the reason
//   a <piece> holds text that cannot be written as UTF-8
struct WrittenText {
    const char* action; // "save the results to"
    const char* piece;  // "cell"
    bool withMark;      // the file begins with the byte-order mark
};

// Writes to path what produce writes to the encoder it is given; a long
// output stops once the encoder's CanWrite() is false. True when the whole
// file was written. Otherwise the error above is logged, the toolkit's own
// messages about the steps held back, and an existing file is left as it
// was. A file that must be written over in place because no temporary file
// can be made beside it is written all the same, with a warning naming it.
bool writeTextFile(const wxString& path, const WrittenText& what,
                   const std::function<void(wxUTF8OutputStream&)>& produce);
