#include "UILanguage.h"

#include "FileText.h"
#include "Platform.h"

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
    // An unreadable or invalid file reads as empty text; the reader logs a
    // failed open.
    const wxString text = FileText::readUtf8(Platform::dataFile("languages.txt"), FileText::FirstCharacter::DropMark);
    wxString line;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (*it == '\n') {
            UITexts->Add(line);
            line.clear();
        } else {
            line += *it;
        }
    }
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
