// Prints a result table as an HTML table, and sets up the page.
#pragma once

#include <wx/frame.h>
#include <wx/html/htmprint.h>
#include <wx/string.h>

class PelvarPrint : public wxHtmlEasyPrinting {
public:
    PelvarPrint(const wxString& string, wxFrame* parent);
    virtual ~PelvarPrint();

    void setFont(wxString fontFaceName);
    void setRows(int r);
    void setColumns(int c);
    void setArray(wxString** a); // borrowed until printFile returns

    // The HTML document that printFile prints: one table row per row, every
    // cell in the font face. Cells go in as they are, so HTML in them
    // is rendered.
    wxString buildDocument() const;

    void printFile();
    // Opens the page set-up dialog on A4.
    void printSetup();

protected:
    // Hands the document to the printing classes, which show the print
    // dialog; printFile ends here.
    virtual void sendToPrinter(const wxString& document);

    // The printout of the base class, set up as the base class sets it up,
    // whose print dialog opens on every page.
    wxHtmlPrintout* CreatePrintout() override;

private:
    int rows;
    int columns;
    wxString** arr;
    wxString useFontFace;
};
