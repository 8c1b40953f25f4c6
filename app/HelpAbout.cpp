#include "mainFrm.h"

void PelvarFrm::OnHelp(wxCommandEvent&)
{
}

void PelvarFrm::OnAbout(wxCommandEvent&)
{
}
