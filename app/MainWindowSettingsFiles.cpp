// The main window's settings files, as start-up and its commands read and
// write them: settings_pref, settings_regex (the list of preset expressions),
// settings_filenum (the save counter) and settings_font (the result font).
#include "mainFrm.h"

#include "Preferences.h"
#include "SettingsFile.h"
#include "SettingsValues.h"

#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/listbox.h>

void PelvarFrm::getPreferences()
{
    prefArray = Preferences::readFile();
}

wxString PelvarFrm::getPrefItem(unsigned int prefID)
{
    return Preferences::line(prefArray, prefID);
}

// The file keeps its empty lines; the list shows only the expressions.
void PelvarFrm::setPredefRegEx()
{
    regExListBox->Clear();
    SettingsLines file;
    if (!SettingsFile::openOrCreate(file, Platform::dataFile(DataFiles::storedExpressions)))
        return;
    unsigned int position = 0;
    for (size_t i = 0; i < file.count(); ++i) {
        if (!file[i].empty())
            regExListBox->Insert(file[i], position++);
    }
}

void PelvarFrm::getSaveFileNumber()
{
    const wxString path = Platform::dataFile(DataFiles::saveCounter);
    if (!wxFileExists(path)) {
        saveFileNumber = 1;
        writeSaveFileNumber();
        return;
    }
    saveFileNumber = SettingsValues::saveCounter(SettingsFile::readLines(path));
}

void PelvarFrm::writeSaveFileNumber()
{
    SettingsFile::replaceLines(Platform::dataFile(DataFiles::saveCounter),
                               wxArrayString(1, wxString::Format("%d", static_cast<int>(saveFileNumber))));
}

void PelvarFrm::loadFontData()
{
    const wxArrayString lines = SettingsFile::readLines(Platform::dataFile(DataFiles::resultFont));
    cellFont.reset(new wxFont(SettingsValues::resultFont(lines)));
}

// Lines beyond the fifth in an older file are gone afterwards.
void PelvarFrm::saveFontData()
{
    SettingsFile::replaceLines(Platform::dataFile(DataFiles::resultFont), SettingsValues::fontLines(*cellFont));
}
