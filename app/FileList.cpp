#include "mainFrm.h"

#include "SettingsFile.h"

#include <wx/checklst.h>
#include <wx/filefn.h>

namespace {

wxString listFile()
{
    return Platform::dataFile("settings_openfiles");
}

wxString oldSearchFile()
{
    return Platform::dataFile("settings_oldsearch");
}

bool isOldSearch(const wxString& text)
{
    return text.Contains("settings_oldsearch");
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
    wxTextFile list;
    if (!wxFileExists(listFile()) || !SettingsFile::open(list, listFile()))
        return;
    MainList->Clear();
    if (list.GetLineCount() == 0 || !isOldSearch(list.GetLine(0))) {
        SettingsFile::insertLine(list, oldSearchFile(), 0);
        SettingsFile::write(list);
    }
    for (size_t k = 0; k < list.GetLineCount(); ++k) {
        const wxString label = Platform::afterLastSeparator(list.GetLine(k));
        MainList->Insert(isOldSearch(label) ? getUIItem(77) : label, static_cast<unsigned int>(k));
    }
}

void PelvarFrm::setFileArray(wxString name, wxString path, int)
{
    if (path.length() < 2)
        return;

    // The copy opened here is the one written at the end: a line that the
    // reload inserts into the file is written over. On a first start that
    // leaves the single old-search line.
    wxTextFile list;
    if (!SettingsFile::openOrCreate(list, listFile()))
        return;
    getFileArray();
    SettingsFile::addLine(list, path);
    MainList->Check(MainList->Append(Platform::afterLastSeparator(name)));
    SettingsFile::write(list);
}

void PelvarFrm::OnOpen(wxCommandEvent&)
{
}

void PelvarFrm::OnRemove(wxCommandEvent&)
{
}

void PelvarFrm::readOpenPath()
{
    if (!wxFileExists(Platform::dataFile("settings_openpath"))) {
        openPath = Platform::initialOpenFolder();
        return;
    }
    const wxArrayString lines = SettingsFile::readLines(Platform::dataFile("settings_openpath"));
    openPath = lines.empty() ? wxString() : lines[0];
}

void PelvarFrm::writeOpenPath()
{
}
