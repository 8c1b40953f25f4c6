#include "ResultCellEditor.h"

#include "ResultGridTable.h"
#include "Utf8.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

const wxString ResultCellEditor::tooLongText =
    "This cell is too long to edit here. It stays whole: saving, printing and the previous search take all of it.";
const wxString ResultCellEditor::leftOutText =
    "A cell cannot hold a comma or a line break, which would split it when saved: it was left out.";
const wxString ResultCellEditor::refusedText =
    "A cell cannot hold a comma or a line break, which would split it when saved: the edit was not made.";

namespace {

const wxString breaks = ",\r\n";

bool isBreak(wxUniChar c)
{
    return breaks.find(c) != wxString::npos;
}

wxString withoutBreaks(const wxString& text)
{
    wxString kept;
    kept.reserve(text.length());
    for (wxUniChar c : text) {
        if (!isBreak(c))
            kept += c;
    }
    return kept;
}

// Whether text adds a comma or a line break to what the cell held: a cell
// read on macOS may end with the CR of its line end, and keeps it.
bool addsBreaks(const wxString& text, const wxString& held)
{
    return std::any_of(breaks.begin(), breaks.end(), [&](wxUniChar c) {
        return std::count(text.begin(), text.end(), c) > std::count(held.begin(), held.end(), c);
    });
}

bool fitsTheField(const wxString& text)
{
    // Every character takes at least one byte.
    if (text.length() > ResultCellEditor::longestCellBytes)
        return false;
    size_t bytes = 0;
    for (wxUniChar c : text)
        bytes += Utf8::encodedLength(c.GetValue());
    return bytes <= ResultCellEditor::longestCellBytes;
}

// The editor's field never takes a typed comma, and takes pasted text
// without its commas and line breaks. A validator is the toolkit's way to
// filter what reaches a field the grid itself creates.
class BreakFilter : public wxValidator {
public:
    explicit BreakFilter(ResultCellEditor::Report report) : report_(std::move(report)) {}
    BreakFilter(const BreakFilter& other) : wxValidator(), report_(other.report_) { Copy(other); }

    wxObject* Clone() const override { return new BreakFilter(*this); }
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

private:
    ResultCellEditor::Report report_;

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(BreakFilter, wxValidator)
    EVT_CHAR       (BreakFilter::OnChar)
    EVT_TEXT_PASTE (wxID_ANY, BreakFilter::OnPaste)
wxEND_EVENT_TABLE()

// Keys type no line break into the field: Enter ends the edit.
void BreakFilter::OnChar(wxKeyEvent& event)
{
    if (event.GetUnicodeKey() == ',') {
        report_(ResultCellEditor::leftOutText);
        return;
    }
    event.Skip();
}

void BreakFilter::OnPaste(wxClipboardTextEvent& event)
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    const wxString kept = withoutBreaks(text);
    auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (!field || kept.length() == text.length()) {
        event.Skip();
        return;
    }
    field->WriteText(kept);
    report_(ResultCellEditor::leftOutText);
}

} // namespace

ResultCellEditor::ResultCellEditor(Report report) : report_(std::move(report))
{
    SetValidator(BreakFilter(report_));
}

// Opening the field on a cell it cannot hold would cut the cell when the
// edit ends, and filling the field with megabytes of text takes seconds
// and gigabytes.
wxGridActivationResult ResultCellEditor::TryActivate(int row, int col, wxGrid* grid, const wxGridActivationSource&)
{
    const auto* table = dynamic_cast<const ResultGridTable*>(grid->GetTable());
    const bool fits = table ? fitsTheField(table->cellAt(row, col)) : fitsTheField(grid->GetCellValue(row, col));
    if (fits)
        return wxGridActivationResult::DoEdit();
    report_(tooLongText);
    return wxGridActivationResult::DoNothing();
}

bool ResultCellEditor::EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval)
{
    if (addsBreaks(Text()->GetValue(), oldval)) {
        report_(refusedText);
        return false;
    }
    return wxGridCellTextEditor::EndEdit(row, col, grid, oldval, newval);
}
