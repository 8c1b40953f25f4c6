#include "mainFrm.h"

#include "ControlIds.h"
#include "FileListPaths.h"
#include "SettingsFile.h"

#include <wx/checklst.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>

#include <vector>

using FileListPaths::isOldSearch;
using FileListPaths::listFile;
using FileListPaths::oldSearchFile;

namespace {

wxString openPathFile()
{
    return Platform::dataFile(DataFiles::openFolder);
}

// What the reload does to the list file's lines: the old search goes first
// when it is not there. True when it was put in.
bool putOldSearchFirst(SettingsLines& lines)
{
    if (!lines.empty() && isOldSearch(lines[0]))
        return false;
    lines.insert(oldSearchFile(), 0);
    return true;
}

} // namespace

// Entry k of the list stands for line k, unticked, and remembers that line;
// a label that names the old search shows the old search's text.
void PelvarFrm::showFileList(const SettingsLines& lines)
{
    MainList->Clear();
    for (size_t k = 0; k < lines.count(); ++k) {
        const wxString label = Platform::afterLastSeparator(lines[k]);
        MainList->Insert(isOldSearch(label) ? getUIItem(UI_PREVIOUS_SEARCH) : label, static_cast<unsigned int>(k));
    }
    shownFiles = ShownLines(lines.texts());
    listStartsWithOldSearch = !lines.empty() && isOldSearch(lines[0]);
}

// Entry k of the list always stands for line k of the list file, and line 0
// is the old search.
void PelvarFrm::getFileArray()
{
    SettingsFile::createIfMissing(oldSearchFile());
    SettingsLines shown;
    const SettingsFile::Outcome outcome =
        SettingsFile::update(listFile(), SettingsFile::Missing::Create, [&shown](SettingsLines& lines) {
            const bool inserted = putOldSearchFirst(lines);
            shown = lines;
            return inserted;
        });
    // A list file that cannot be made or read leaves the list as it was.
    if (outcome == SettingsFile::Outcome::NotRead)
        return;
    // The old-search line is shown only once the file holds it, so that
    // entry k still stands for line k when the file cannot be written.
    if (outcome == SettingsFile::Outcome::NotWritten)
        shown.remove(0);
    showFileList(shown);
}

// A path of two or more characters is added; otherwise the ticked entries
// (Remove) or all entries (Remove All) go, with their lines. Each change
// leaves the list as a reload from the file would (the old-search file made
// when missing, its line put first), in one locked step with the change.
void PelvarFrm::setFileArray(wxString name, wxString path, int eventId)
{
    SettingsFile::createIfMissing(oldSearchFile());
    if (path.length() >= 2) {
        // The list shows the old search first as the reload puts it there,
        // but the file gets the lines as read and the new one: the reload's
        // insertion is written over (on a first start that leaves the single
        // old-search line).
        SettingsLines shown;
        const SettingsFile::Outcome outcome =
            SettingsFile::update(listFile(), SettingsFile::Missing::Create, [&](SettingsLines& lines) {
                shown = lines;
                putOldSearchFirst(shown);
                lines.add(path);
                return true;
            });
        // A list file that cannot be read is left alone rather than written
        // over with what little could be had.
        if (outcome == SettingsFile::Outcome::NotRead)
            return;
        // An entry whose line could not be written would stand for another
        // file's line: the list shows the file as it is.
        if (outcome == SettingsFile::Outcome::NotWritten) {
            getFileArray();
            return;
        }
        showFileList(shown);
        MainList->Check(MainList->Append(Platform::afterLastSeparator(name)));
        shownFiles.add(path);
        return;
    }

    // The ticked entries take their own lines from the file as read again,
    // which another copy of the program may have changed since the list was
    // filled; an entry whose line is gone takes nothing.
    std::vector<size_t> ticked;
    for (unsigned int k = 0; k < MainList->GetCount(); ++k)
        if (MainList->IsChecked(k))
            ticked.push_back(k);
    SettingsLines shown;
    const SettingsFile::Outcome outcome =
        SettingsFile::update(listFile(), SettingsFile::Missing::Create, [&](SettingsLines& lines) {
            if (eventId == ID_BUTTON_REMOVE)
                shownFiles.removeFrom(lines, ticked);
            else if (eventId == ID_BUTTON_REMOVE_ALL)
                lines.clear();
            // The old-search line comes back first when it went.
            putOldSearchFirst(lines);
            shown = lines;
            return true;
        });
    if (outcome == SettingsFile::Outcome::NotRead)
        return;
    if (eventId == ID_BUTTON_REMOVE && ticked.empty())
        showMessage(UI_MSG_NOTHING_TO_REMOVE);
    if (outcome == SettingsFile::Outcome::Written)
        showFileList(shown);
    else
        getFileArray();
}

// Several files can be chosen at once; each is added in the dialog's order,
// so only the last one ends up ticked.
void PelvarFrm::OnOpen(wxCommandEvent&)
{
    wxFileDialog dialog(this, getUIItem(UI_OPEN_TITLE), openPath, "", fileDialogFilter(), wxFD_OPEN | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK)
        return;

    wxArrayString names;
    wxArrayString paths;
    dialog.GetFilenames(names);
    dialog.GetPaths(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        setFileArray(i < names.size() ? names[i] : paths[i], paths[i], 0);
    if (!paths.empty()) {
        openPath = Platform::beforeLastSeparator(paths[0]);
        writeOpenPath();
    }
}

void PelvarFrm::OnRemove(wxCommandEvent& event)
{
    setFileArray(wxString(), wxString(), event.GetId());
}

// Before the Open dialog was first confirmed the folder is "data"; a file
// without a line gives an empty folder, and the dialog its own default.
void PelvarFrm::readOpenPath()
{
    if (!wxFileExists(openPathFile())) {
        openPath = Platform::initialOpenFolder();
        return;
    }
    const wxArrayString lines = SettingsFile::readLines(openPathFile());
    openPath = lines.empty() ? wxString() : lines[0];
}

void PelvarFrm::writeOpenPath()
{
    SettingsFile::replaceLines(openPathFile(), wxArrayString(1, openPath));
}
