// What the settings dialog's buttons and check boxes do, and its two files:
// data/settings_pref (six lines, written by OK) and data/settings_regex (one
// stored expression a line, rewritten by Add, Remove and Remove all).
#include "Pref.h"

#include "Collation.h"
#include "MyTextCtrl.h"
#include "Platform.h"
#include "Preferences.h"
#include "Search.h"
#include "SettingsFile.h"
#include "main.h"
#include "mainFrm.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

wxString regexFile()
{
    return Platform::dataFile(DataFiles::storedExpressions);
}

} // namespace

// ---- data/settings_pref -----------------------------------------------------

void PelvarPref::getPreferences()
{
    prefArray = Preferences::readFile();
}

// Afterwards the file holds exactly the lines of prefArray.
void PelvarPref::setPreferences()
{
    Preferences::writeFile(prefArray);
}

void PelvarPref::clearPrefArray()
{
    prefArray.Clear();
}

void PelvarPref::setPrefItem(unsigned int, wxString prefValue)
{
    prefArray.Add(prefValue);
}

// ---- OK and Close -----------------------------------------------------------

// The order matters: the language first, so that both windows are relabelled
// before anything else runs; the switches are set from the boxes whether or
// not the collation controls are enabled. The collation file itself is read
// by each search.
void PelvarPref::OnButtonOK_Pushed(wxCommandEvent&)
{
    const int selection = wxRadioBox1->GetSelection();
    if (parentFrame->getCurrentUILanguage() != selection + 1) {
        parentFrame->setUILanguage(selection + 1);
        refreshPref();
    }

    parentFrame->setPredefRegEx();

    Preferences chosen;
    chosen.collation = checkCollation->IsChecked();
    chosen.collationPath = parentFrame->getCollPath();
    chosen.language = selection + 1;
    chosen.fromEnd = checkEnd->IsChecked();
    chosen.foldCase = !checkCase->IsChecked();
    chosen.ignoredPath = parentFrame->getIgnorePath();

    Search::setCollation(chosen.collation);
    PelvarCollation::setReversedCollation(chosen.fromEnd);
    PelvarCollation::setIgnoreCase(chosen.foldCase);

    clearPrefArray();
    const wxArrayString lines = chosen.toLines();
    for (size_t n = 0; n < lines.GetCount(); ++n)
        setPrefItem(static_cast<unsigned int>(n + 1), lines[n]);

    if (!chosen.ignoredPath.empty() && wxFileExists(chosen.ignoredPath))
        PelvarCollation::readIgnoredCharsFile(chosen.ignoredPath);

    setPreferences();
    Show(false);
}

// Nothing is applied or written; the controls keep what the user left.
void PelvarPref::OnButtonClose_Pushed(wxCommandEvent&)
{
    Show(false);
}

// The close event is not passed on: the dialog is never destroyed this way.
void PelvarPref::OnClose(wxCloseEvent&)
{
    Show(false);
}

// ---- The two files of the collation -----------------------------------------

// The chosen path is in force in the main window at once, OK or not.
void PelvarPref::OnButtonAdd_Pushed(wxCommandEvent&)
{
    const wxString path = chooseFile(UI_CHOOSE_COLLATION_TITLE, textPath);
    if (!path.empty())
        parentFrame->setCollPath(path);
}

// The table of ignored characters itself is loaded by OK or at the next start.
void PelvarPref::OnButtonIgnore_Pushed(wxCommandEvent&)
{
    const wxString path = chooseFile(UI_CHOOSE_IGNORED_TITLE, ignorePath);
    if (!path.empty())
        parentFrame->setIgnorePath(path);
}

wxString PelvarPref::chooseFile(UITextId titleItem, wxTextCtrl* field)
{
    wxFileDialog chooser(this, uiItem(titleItem), Platform::initialOpenFolder(), "", parentFrame->fileDialogFilter(),
                         wxFD_OPEN);
    if (chooser.ShowModal() != wxID_OK)
        return wxString();
    field->Clear();
    field->SetValue(chooser.GetFilename());
    return chooser.GetPath();
}

// ---- Check boxes ------------------------------------------------------------

// Beginning and End work as a pair: exactly one is checked after any click.
void PelvarPref::OnCheckboxBegin_Clicked(wxCommandEvent&)
{
    checkEnd->SetValue(!checkBegin->IsChecked());
}

void PelvarPref::OnCheckboxEnd_Clicked(wxCommandEvent&)
{
    checkBegin->SetValue(!checkEnd->IsChecked());
}

void PelvarPref::OnCheckboxCollation_Clicked(wxCommandEvent&)
{
    enableCollationControls(checkCollation->IsChecked());
}

// ---- data/settings_regex ----------------------------------------------------
// Entry i of the list stands for the i-th expression of the file as the list
// was filled from it, and remembers it: another copy of the program may
// change the file meanwhile.

// Once, at construction: empty lines leave the file, the other lines keep
// their line ends. A file without empty lines would be written as it is,
// so it is not written: one the user made read-only stays quiet.
void PelvarPref::initRegexBox()
{
    SettingsLines cleaned;
    const SettingsFile::Outcome outcome =
        SettingsFile::update(regexFile(), SettingsFile::Missing::Create, [&cleaned](SettingsLines& lines) {
            const size_t before = lines.count();
            for (size_t i = lines.count(); i-- > 0;)
                if (lines[i].empty())
                    lines.remove(i);
            cleaned = lines;
            return lines.count() != before;
        });
    if (outcome != SettingsFile::Outcome::NotRead)
        fillRegexBox(cleaned.texts());
}

void PelvarPref::fillRegexBox(const wxArrayString& lines)
{
    wxArrayString expressions;
    for (const wxString& line : lines)
        if (!line.empty())
            expressions.Add(line);
    regExBox->Clear();
    regExBox->Append(expressions);
    shownExpressions = ShownLines(expressions);
}

// The text is stored as typed, spaces included, also when it is stored
// already. The main window's list follows at the next OK. A missing file
// (deleted while the dialog exists) is logged and taken as one without
// lines; one that exists but cannot be read is left alone, since writing it
// would drop every expression it holds.
void PelvarPref::OnButtonAddRegEx_Pushed(wxCommandEvent&)
{
    const wxString expression = insertRexEx->GetLineText(0);
    if (expression.empty()) {
        parentFrame->showMessage(UI_MSG_NO_EXPRESSION_TO_ADD);
        return;
    }
    SettingsLines stored;
    const SettingsFile::Outcome outcome = SettingsFile::update(
        regexFile(), SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
            lines.add(expression);
            stored = lines;
            return true;
        });
    // A failed write is logged; the list still shows the lines in memory.
    if (outcome != SettingsFile::Outcome::NotRead)
        fillRegexBox(stored.texts());
}

// Each checked entry takes its own expression from the file as read again
// under the lock; one that is gone takes nothing. The file is written
// whether or not anything went. With nothing checked the marks stay;
// otherwise the list shows the file as it now is.
void PelvarPref::OnButtonRemRegEx_Pushed(wxCommandEvent&)
{
    std::vector<size_t> checked;
    for (unsigned int i = 0; i < regExBox->GetCount(); ++i)
        if (regExBox->IsChecked(i))
            checked.push_back(i);
    SettingsLines kept;
    const SettingsFile::Outcome outcome = SettingsFile::update(
        regexFile(), SettingsFile::Missing::ReadAsNone, [&](SettingsLines& lines) {
            shownExpressions.removeFrom(lines, checked);
            kept = lines;
            return true;
        });
    if (outcome == SettingsFile::Outcome::NotRead)
        return;
    if (checked.empty())
        parentFrame->showMessage(UI_MSG_NO_EXPRESSION_TICKED);
    else
        fillRegexBox(kept.texts());
}

// No confirmation: the file is left empty, zero bytes, one that could not
// be read too, so that the file and the list agree again.
void PelvarPref::OnButtonRemAllRegEx_Pushed(wxCommandEvent&)
{
    SettingsFile::replaceLines(regexFile(), wxArrayString());
    fillRegexBox(wxArrayString());
}

// ---- Keyboard ---------------------------------------------------------------

void PelvarPref::OnButtonVK_Pushed(wxCommandEvent& event)
{
    parentFrame->OnKeyboard(event);
}

// Activation and deactivation alike: keyboard text goes to this dialog's
// field until the main window receives an activation event of its own.
void PelvarPref::OnActivateKeyb(wxActivateEvent&)
{
    parentFrame->setKeybToRegExp(true);
}
