#include "mainFrm.h"

#include "ControlIds.h"
#include "FileListPaths.h"
#include "SettingsFile.h"

#include <wx/checklst.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

using FileListPaths::isOldSearch;
using FileListPaths::listFile;
using FileListPaths::oldSearchFile;

namespace {

wxString openPathFile()
{
    return Platform::dataFile("settings_openpath");
}

} // namespace

// Entry k of the list always stands for line k of the list file, and line 0
// is the old search.
void PelvarFrm::getFileArray()
{
    SettingsFile::createIfMissing(oldSearchFile());
    if (!wxFileExists(listFile()) && SettingsFile::createIfMissing(listFile()))
        setFileArray(oldSearchFile(), oldSearchFile(), 0);

    // A list file that cannot be made or read leaves the list as it was.
    SettingsLines list;
    if (!wxFileExists(listFile()) || !SettingsFile::open(list, listFile()))
        return;
    MainList->Clear();
    // The old-search line is shown only once the file holds it, so that
    // entry k still stands for line k when the file cannot be written.
    if (list.empty() || !isOldSearch(list[0])) {
        list.insert(oldSearchFile(), 0);
        if (!SettingsFile::write(list, listFile()))
            list.remove(0);
    }
    listStartsWithOldSearch = !list.empty() && isOldSearch(list[0]);
    for (size_t k = 0; k < list.count(); ++k) {
        const wxString label = Platform::afterLastSeparator(list[k]);
        MainList->Insert(isOldSearch(label) ? getUIItem(77) : label, static_cast<unsigned int>(k));
    }
}

// A path of two or more characters is added; otherwise the ticked entries
// (Remove) or all entries (Remove All) go, with their lines.
void PelvarFrm::setFileArray(wxString name, wxString path, int eventId)
{
    // A list file that cannot be read is left alone rather than written
    // over with what little could be had.
    SettingsLines list;
    if (!SettingsFile::openOrCreate(list, listFile()))
        return;

    if (path.length() >= 2) {
        // The copy opened above is the one written at the end: a line that
        // the reload inserts into the file is written over. On a first start
        // that leaves the single old-search line.
        getFileArray();
        list.add(path);
        MainList->Check(MainList->Append(Platform::afterLastSeparator(name)));
        // An entry whose line could not be written would stand for another
        // file's line: the list shows the file as it is.
        if (!SettingsFile::write(list, listFile()))
            getFileArray();
        return;
    }

    if (eventId == ID_BUTTON_REMOVE) {
        bool removed = false;
        for (unsigned int k = MainList->GetCount(); k-- > 0;) {
            if (!MainList->IsChecked(k))
                continue;
            MainList->Delete(k);
            if (k < list.count())
                list.remove(k);
            removed = true;
        }
        if (!removed)
            wxMessageBox(getUIItem(58), "Message", wxOK | wxCENTRE);
    } else if (eventId == ID_BUTTON_REMOVE_ALL) {
        MainList->Clear();
        list.clear();
    }
    // The reload puts the old-search line back first when it went.
    SettingsFile::write(list, listFile());
    getFileArray();
}

// Several files can be chosen at once; each is added in the dialog's order,
// so only the last one ends up ticked.
void PelvarFrm::OnOpen(wxCommandEvent&)
{
    const wxString filter = getUIItem(69) + "|*.txt|" + getUIItem(70) + "|*.*";
    wxFileDialog dialog(this, getUIItem(55), openPath, "", filter, wxFD_OPEN | wxFD_MULTIPLE);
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
