#include "IO.h"

#include "FileText.h"

#include <wx/log.h>

PelvarIO::PelvarIO() : noCols(0), noRows(0), words(nullptr)
{
}

void PelvarIO::setFileName(wxString name)
{
    fileName = name;
}

void PelvarIO::readText()
{
    counterStr = FileText::readUtf8(fileName, true);
}

wxString PelvarIO::getFileString()
{
    readText();
    return counterStr;
}

void PelvarIO::countRows(unsigned long* rowNum, unsigned long* colNum)
{
    unsigned long rows = 0;
    unsigned long commas = 0;
    unsigned long widest = 0;
    const wchar_t* p = counterStr.wc_str();
    const wchar_t* const end = p + counterStr.length();
    for (; p != end; ++p) {
        if (*p == L',') {
            if (++commas > widest)
                widest = commas;
        } else if (*p == L'\n') {
            ++rows;
            commas = 0;
        }
    }
    *rowNum = rows;
    *colNum = widest + 1;
}

wxString** PelvarIO::fileOpener()
{
    // The text is kept in counterStr, so reading does not go through the
    // copying getFileString().
    readText();
    countRows(&noRows, &noCols);
    // Every row is as wide as the widest line, so a few hundred kilobytes of
    // ragged lines can ask for terabytes of cells. Such a file reads as
    // empty, with a log entry, instead of ending the program.
    if (!table.tryReset(noRows, noCols)) {
        wxLogError("Not enough memory to read '%s' as a table of %lu rows and %lu columns.",
                   fileName, noRows, noCols);
        counterStr.clear();
        countRows(&noRows, &noCols);
        table.reset(noRows, noCols);
    }
    words = table.rows();
    splitText();
    return words;
}

void PelvarIO::splitText()
{
    // Every comma or line end closes a cell; text after the last line end
    // belongs to no row. Counting ran over the same text, so no row has more
    // cells than the table.
    const wchar_t* p = counterStr.wc_str();
    const size_t lastLineEnd = counterStr.find_last_of(L'\n');
    if (lastLineEnd == wxString::npos)
        return;
    const wchar_t* const end = p + lastLineEnd + 1;
    const wchar_t* cellStart = p;
    unsigned long row = 0;
    unsigned long col = 0;
    for (; p != end; ++p) {
        if (*p == L',' || *p == L'\n') {
            if (p != cellStart)
                words[row][col].assign(cellStart, static_cast<size_t>(p - cellStart));
            cellStart = p + 1;
            if (*p == L'\n') {
                ++row;
                col = 0;
            } else {
                ++col;
            }
        }
    }
}

unsigned long PelvarIO::getNumbOfRows()
{
    return noRows;
}

unsigned long PelvarIO::getNumbOfCols()
{
    return noCols;
}

wxString PelvarIO::getFilename()
{
    return fileName;
}

void PelvarIO::setNumbOfRows(unsigned long rows)
{
    noRows = rows;
}

void PelvarIO::setNumbOfCols(unsigned long col)
{
    noCols = col;
}

wxString** PelvarIO::getSearchPointer()
{
    return words;
}

wxString PelvarIO::getColumn(int i, int j)
{
    return words[i][j];
}

void PelvarIO::setOpenerString(wxString opener)
{
    openerString += opener;
}

wxString PelvarIO::getOpenerString()
{
    return openerString;
}

void PelvarIO::setColNames(wxString cNames)
{
    columnNames = cNames;
}

wxString PelvarIO::getColNames()
{
    return columnNames;
}

wxString PelvarIO::StdStringToWxString(const std::string& str)
{
    return wxString(str.c_str(), wxConvLocal);
}
