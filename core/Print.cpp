#include "Print.h"

PelvarPrint::PelvarPrint(const wxString& string, wxFrame* parent)
    : wxHtmlEasyPrinting(string, parent), rows(0), columns(0), arr(nullptr), useFontFace("Doulos SIL")
{
}

PelvarPrint::~PelvarPrint() = default;
