// Edits a result cell in the grid's own text field, within what the word-list
// format and the field can hold: a cell never takes a comma or a line break,
// which would split it when the page is saved, and a cell too long for the
// field is not opened in it, so that its value stays whole.
#pragma once

#include <cstddef>
#include <functional>

#include <wx/grid.h>
#include <wx/string.h>

class ResultCellEditor : public wxGridCellTextEditor {
public:
    // Tells the user why the editor took nothing: the main window puts the
    // text in its status bar.
    using Report = std::function<void(const wxString&)>;

    // GTK's text field holds at most this many bytes of UTF-8 and silently
    // cuts a longer text, which ending the edit would then store.
    static constexpr size_t longestCellBytes = 65534;

    // What the status bar says when a cell is too long to open, when a
    // typed or pasted comma or line break is left out, and when an edit
    // that holds one all the same (dropped or middle-click pasted) is not
    // made.
    static const wxString tooLongText;
    static const wxString leftOutText;
    static const wxString refusedText;

    explicit ResultCellEditor(Report report);

    wxGridActivationResult TryActivate(int row, int col, wxGrid* grid,
                                       const wxGridActivationSource& source) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    wxGridCellEditor* Clone() const override { return new ResultCellEditor(*this); }

private:
    Report report_;
};
