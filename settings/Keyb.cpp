// The virtual keyboard window: its keys, read from data/characters.txt, and
// what a key does.
#include "Keyb.h"

#include "ControlIds.h"
#include "FileText.h"
#include "Platform.h"
#include "SettingsEncoding.h"
#include "main.h"
#include "mainFrm.h"

#include <string>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/tokenzr.h>

wxBEGIN_EVENT_TABLE(PelvarKeyb, wxFrame)
    EVT_BUTTON (ID_KEYB_KEY, PelvarKeyb::AddChar)
    EVT_CLOSE  (             PelvarKeyb::OnClose)
wxEND_EVENT_TABLE()

// Keys stand 45 pixels apart in a row, rows 25 apart, touching; the same on
// every platform. The file is read here only, once.
PelvarKeyb::PelvarKeyb(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, wxID_ANY, title, pos, size, style);

    keybPanel = new wxPanel(this, ID_KEYB_PANEL, wxPoint(0, 0), wxSize(550, Platform::Keyboard::panelHeight),
                            wxTAB_TRAVERSAL | wxNO_BORDER);

    // With a delimiter that is no white space the tokenizer returns the empty
    // piece between two commas, so that "a,,b" leaves a blank key. Pieces past
    // the last key are never read; keys past the last piece stay blank.
    wxStringTokenizer pieces(getCharString(), ",", wxTOKEN_DEFAULT);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const wxString text = pieces.HasMoreTokens() ? pieces.GetNextToken() : wxString();
            // A "&" in a key's text is a character, not a mnemonic.
            keybButton[r][c] = new wxButton(keybPanel, ID_KEYB_KEY, wxControl::EscapeMnemonics(text),
                                            wxPoint(20 + 45 * c, 25 + 25 * r), wxSize(40, 25), 0);
            keybButton[r][c]->SetFont(*parentFrame->cellFont);
        }
    }

    CreateStatusBar(1, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, ID_KEYB_STATUS_BAR);
    SetStatusText("...", 0);

    // Over the main window, whatever position the creator gave.
    Centre(wxBOTH);
}

PelvarKeyb::~PelvarKeyb() = default;

namespace {

// More than any keyboard of 154 keys can use. A key 40 pixels wide shows a
// few characters; 154 texts of a hundred characters each, at the four bytes
// a character takes at most (in UTF-8 or UTF-32), with their commas and a
// byte-order mark, take at most 62,216 bytes. A larger file, such as one
// long line, is refused before it is read: it would only make labels too
// long to lay out.
const FileText::SizeLimit charactersFileLimit{65536, "a characters file"};

} // namespace

// Nothing is trimmed: spaces and line breaks belong to a key's text. The
// text is decoded as strictly as the settings files are, so that a file
// that is not valid text gives blank keys and a message, never keys made of
// what a lenient decoder guessed.
wxString PelvarKeyb::getCharString()
{
    const wxString path = Platform::dataFile(DataFiles::characters);
    FileText::Bytes bytes;
    if (!FileText::readRegularFile(path, bytes, charactersFileLimit))
        return wxString();
    FileText::applyLineEnds(bytes);
    // A NUL character, from a zero byte or a zero unit of UTF-16 or UTF-32,
    // would cut a key's label short: such a file is not text either.
    wxString text;
    if (!SettingsEncoding::decode(std::string(bytes.data(), bytes.size()), text)
        || text.find(wxUniChar(0)) != wxString::npos) {
        FileText::logNotUtf8(path, charactersFileLimit.readAs);
        return wxString();
    }
    return text;
}

// Every event with the keys' id in this window comes from a key. A blank key
// sends the empty text.
void PelvarKeyb::AddChar(wxCommandEvent& event)
{
    const wxString text = static_cast<wxButton*>(event.GetEventObject())->GetLabelText();
    SetStatusText("Add character: " + text, 0);
    parentFrame->setCharToSearch(text);
}

// The close event is not passed on, so the window is never destroyed this
// way; keys, texts and status text stay until it is shown again.
void PelvarKeyb::OnClose(wxCloseEvent&)
{
    Show(false);
}
