#include "UILanguage.h"

#include "FileText.h"
#include "Platform.h"

#include <wx/log.h>

PelvarUILanguage::PelvarUILanguage() : UITexts(new wxArrayString), UILanguage(1)
{
    parseUILanguages();
}

PelvarUILanguage::~PelvarUILanguage() = default;

void PelvarUILanguage::setCurrentUILanguage(int newLanguageID)
{
    UILanguage = newLanguageID;
}

int PelvarUILanguage::getCurrentUILanguage()
{
    return UILanguage;
}

void PelvarUILanguage::parseUILanguages()
{
    // A file that was refused reads as empty text; the reader has said why.
    const wxString path = Platform::dataFile(DataFiles::languages);
    wxString text;
    if (!FileText::readText(path, "a languages file", FileText::FirstCharacter::DropMark, text))
        return;
    wxString line;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (*it == '\n') {
            UITexts->Add(line);
            line.clear();
        } else {
            line += *it;
        }
    }
    // Every text would be the same error text, which cannot say why; the
    // message is English, as the texts are what is missing.
    if (UITexts->IsEmpty())
        wxLogError("Cannot read '%s' as a languages file: it holds no line of interface texts.", path);
}

wxString PelvarUILanguage::getUIItem(unsigned int itemID)
{
    if (itemID >= UITexts->GetCount())
        return "ERROR 0:Illegal UI item ID!";
    const wxString& line = (*UITexts)[itemID];
    if (line.empty())
        return "ERROR 1:UI item not found!";

    // The text between the UILanguage-th "|" and the next one.
    wxString result;
    int bars = 0;
    for (wxString::const_iterator it = line.begin(); it != line.end(); ++it) {
        if (*it == '|')
            ++bars;
        else if (bars == UILanguage)
            result += *it;
    }
    if (result.empty())
        return "ERROR 2:UI item could not be parsed!";
    return result;
}
