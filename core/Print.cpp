#include "Print.h"

#include "ResultFontFace.h"

#include <wx/cmndata.h>

namespace {

// Before the document is laid out on the pages, which happens once the
// print dialog is confirmed, the base class reports a last page before the
// first; the printing classes then open the dialog on a range of the first
// page alone. Reported as unknown, the range is every page.
class EveryPagePrintout : public wxHtmlPrintout {
public:
    using wxHtmlPrintout::wxHtmlPrintout;

    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override
    {
        wxHtmlPrintout::GetPageInfo(minPage, maxPage, selPageFrom, selPageTo);
        if (*selPageTo < *selPageFrom)
            *selPageTo = 0;
    }
};

} // namespace

PelvarPrint::PelvarPrint(const wxString& string, wxFrame* parent)
    : wxHtmlEasyPrinting(string, parent), rows(0), columns(0), arr(nullptr), useFontFace(ResultFontFace::byDefault)
{
}

PelvarPrint::~PelvarPrint() = default;

void PelvarPrint::setFont(wxString fontFaceName)
{
    useFontFace = fontFaceName;
}

void PelvarPrint::setRows(int r)
{
    rows = r;
}

void PelvarPrint::setColumns(int c)
{
    columns = c;
}

void PelvarPrint::setArray(wxString** a)
{
    arr = a;
}

wxString PelvarPrint::buildDocument() const
{
    const wxString font = "<font face=\"" + useFontFace + "\">";
    wxString html = "<html>\n<body>\n<center>\n<table border=0 width=\"100%\">\n";
    if (arr) {
        for (int r = 0; r < rows; ++r) {
            html += "<tr>\n";
            for (int c = 0; c < columns; ++c) {
                html += "<td align=\"left\" valign=\"center\">";
                html += font;
                html += arr[r][c];
                html += "</font></td>\n";
            }
            html += "</tr>\n";
        }
    }
    html += "</table>\n</center>\n</body>\n</html>\n";
    return html;
}

void PelvarPrint::printFile()
{
    sendToPrinter(buildDocument());
}

// A cancelled or failed print leaves no trace here; the printing classes
// report their own errors.
void PelvarPrint::sendToPrinter(const wxString& document)
{
    PrintText(document, wxEmptyString);
}

// The base class's own printout with the base class's defaults, which this
// program never changes: the standard fonts, no headers or footers, and the
// margins of the page set-up.
wxHtmlPrintout* PelvarPrint::CreatePrintout()
{
    auto* printout = new EveryPagePrintout(GetName());
    printout->SetMargins(*GetPageSetupData());
    return printout;
}

void PelvarPrint::printSetup()
{
    // The dialog always opens on A4, whatever an earlier set-up chose.
    GetPrintData()->SetPaperId(wxPAPER_A4);
    PageSetup();
}
