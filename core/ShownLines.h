// The lines of a settings file as a list on screen shows them, entry k the
// line it was filled with. Another copy of the program may change the file
// before the user acts on the list: an entry still stands for the line the
// user saw, wherever the file now holds it, or for nothing once it is gone.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class SettingsLines;

class ShownLines {
public:
    ShownLines() = default;
    explicit ShownLines(const wxArrayString& lines) : lines_(lines) {}

    size_t count() const { return lines_.size(); }
    const wxString& operator[](size_t k) const { return lines_[k]; }
    // Shows one more line, as the last entry.
    void add(const wxString& line) { lines_.Add(line); }

    // Takes from lines, the file as read again, the lines that these entries
    // show: found by their text and, among equal lines, the one the entry
    // stood for. An entry whose line is gone takes nothing away. Returns how
    // many lines went.
    size_t removeFrom(SettingsLines& lines, const std::vector<size_t>& entries) const;

private:
    wxArrayString lines_;
};
