#include "mainFrm.h"

void PelvarFrm::OnPreferences(wxCommandEvent&)
{
}

void PelvarFrm::OnKeyboard(wxCommandEvent&)
{
}

void PelvarFrm::setCharToSearch(wxString)
{
}

void PelvarFrm::OnActivateKeyb(wxActivateEvent&)
{
}

void PelvarFrm::setKeybToRegExp(bool)
{
}

bool PelvarFrm::getKeybToRegExp()
{
    return false;
}
