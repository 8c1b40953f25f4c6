// Settings-file reading and writing, shared by the main window and the dialog.
//
// The lines of a settings file, each with the line end it had, so that a
// file written back keeps the ends of the lines it was read with.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/textbuf.h>

class SettingsLines {
public:
    SettingsLines() = default;
    // Splits text as the toolkit's text files do: CR LF, LF and a lone CR
    // end a line, and the last line may have no end.
    explicit SettingsLines(const wxString& text);

    size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const wxString& operator[](size_t n) const { return lines_[n].text; }
    wxArrayString texts() const;

    // Appends a line ended with the platform's line end. A last line that
    // had no line end gets one first, so that the two stay separate lines.
    void add(const wxString& line);
    // Inserts a line ended with the platform's line end before line n.
    void insert(const wxString& line, size_t n);
    void remove(size_t n);
    void clear() { lines_.clear(); }

    // The lines joined again, each followed by its own line end.
    wxString text() const;

private:
    struct Line {
        wxString text;
        wxTextFileType end;
    };
    std::vector<Line> lines_;
};
