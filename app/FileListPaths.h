// The files behind the main window's file list, shared by the list itself
// and by the search that reads its ticked entries.
#pragma once

#include <wx/string.h>

#include "OldSearchFile.h"
#include "Platform.h"

namespace FileListPaths {

// The list file: one full path a line, entry k of the list standing for
// line k, and line 0 always the old search.
inline wxString listFile()
{
    return Platform::dataFile(DataFiles::fileList);
}

// The rows of the result page that was selected when the last search with
// the list's first entry ticked began.
inline wxString oldSearchFile()
{
    return OldSearchFile::path();
}

// A line, label or path stands for the old search when it holds the old
// search's name anywhere (case-sensitive), as titles and labels always took
// it. The reader asks OldSearchFile::isOldSearchFile instead, since a user's
// list whose name merely holds this one must keep its first character.
inline bool isOldSearch(const wxString& text)
{
    return text.Contains(DataFiles::oldSearch);
}

} // namespace FileListPaths
