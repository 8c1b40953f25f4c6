#include "mainFrm.h"

#include <wx/grid.h>

void PelvarFrm::OnSaveAs(wxCommandEvent&)
{
}

wxString** PelvarFrm::getSaveArray(int)
{
    return nullptr;
}

void PelvarFrm::OnPrint(wxCommandEvent&)
{
}

void PelvarFrm::OnPrintSetup(wxCommandEvent&)
{
}

void PelvarFrm::OnNBClose(wxCommandEvent&)
{
}

void PelvarFrm::OnNBChange(ResultNotebookEvent&)
{
}

void PelvarFrm::OnColumnLeft(wxCommandEvent&)
{
}

void PelvarFrm::OnColumnRight(wxCommandEvent&)
{
}

void PelvarFrm::OnColumnSelect(wxGridEvent&)
{
}

void PelvarFrm::OnFont(wxCommandEvent&)
{
}

void PelvarFrm::OnDoubleClicked(wxCommandEvent&)
{
}
