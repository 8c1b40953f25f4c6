#include "mainFrm.h"

#include "Search.h"

void PelvarFrm::OnSearch(wxCommandEvent&)
{
}

wxString PelvarFrm::getTextWithPosition()
{
    return wxString();
}

wxString* PelvarFrm::getFileSelected(int& numOfNames)
{
    numOfNames = 0;
    return nullptr;
}

void PelvarFrm::createOldSearch()
{
}

bool PelvarFrm::isEvenCharacters(wxString)
{
    return false;
}

void PelvarFrm::getSearchResults(Search*, int, wxString*)
{
}
