// What GUI tests may read of the main window's private state: the page
// tables, the counters and the Open dialog's folder.
#pragma once

#include <cstddef>
#include <memory>

#include <wx/string.h>
#include <wx/textctrl.h>

#include "Print.h"
#include "mainFrm.h"

struct FrameTestAccess {
    explicit FrameTestAccess(PelvarFrm* frame) : f(frame) {}

    int searchIndex() const { return f->searchIndex; }
    int searchNumber() const { return f->searchNumber; }
    Search* page(int i) const { return f->searchObjects.at(i); }
    wxGrid* grid(int i) const { return f->grids.at(i); }
    const wxString& statusText(int i) const { return f->searchStatusText.at(i); }
    // The size of the three page tables, or 0 when they differ.
    size_t tableSize() const
    {
        const size_t n = f->searchObjects.size();
        return n == f->grids.size() && n == f->searchStatusText.size() ? n : 0;
    }

    // Leaves the page tables with room for n pages only, so that a test
    // reaches their end with a few pages.
    void shrinkPageTables(size_t n)
    {
        f->searchObjects.resize(n);
        f->grids.resize(n);
        f->searchStatusText.resize(n);
        f->searchObjects.shrink_to_fit();
        f->grids.shrink_to_fit();
        f->searchStatusText.shrink_to_fit();
    }

    // Puts another printer object in the window's place for it, such as
    // one that notes what it is handed.
    void replacePrinter(std::unique_ptr<PelvarPrint> printer) { f->print = std::move(printer); }

    int saveFileNumber() const { return f->saveFileNumber; }
    void setSaveFileNumber(int n) { f->saveFileNumber = n; }
    const wxString& openPath() const { return f->openPath; }
    // The target column, as the column buttons leave it.
    void setColumn(int column, const wxString& letter)
    {
        f->column = column;
        f->targetColumn->ChangeValue(letter);
    }

    PelvarFrm* f;
};
