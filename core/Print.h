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

    void printFile();
    void printSetup();

private:
    int rows;
    int columns;
    wxString** arr;
    wxString useFontFace;
};
