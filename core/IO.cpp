#include "IO.h"

#include "FileText.h"

#include <string>

#include <wx/log.h>

PelvarIO::PelvarIO() : noCols(0), noRows(0), words(nullptr)
{
}

void PelvarIO::setFileName(wxString name)
{
    fileName = name;
}

namespace {

// Rows are the line ends; columns are 1 + the most commas on one line, the
// last line counted even without its line end. Works on the decoded text and
// on its UTF-8 bytes alike: a comma or a line end byte is never part of a
// longer UTF-8 sequence.
template <typename Char>
void countTable(const Char* p, const Char* end, unsigned long& rows, unsigned long& cols)
{
    unsigned long lines = 0;
    unsigned long commas = 0;
    unsigned long widest = 0;
    for (; p != end; ++p) {
        if (*p == ',') {
            if (++commas > widest)
                widest = commas;
        } else if (*p == '\n') {
            ++lines;
            commas = 0;
        }
    }
    rows = lines;
    cols = widest + 1;
}

} // namespace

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
    const wchar_t* text = counterStr.wc_str();
    countTable(text, text + counterStr.length(), *rowNum, *colNum);
}

wxString** PelvarIO::fileOpener()
{
    // The table comes straight from the file's UTF-8 bytes: counted on the
    // bytes, then each cell decoded into its place. This gives the table
    // that counting and splitting the decoded text would give, without
    // building that text, which would be four bytes a character on top of
    // the cells.
    std::string bytes = FileText::readTextBytes(fileName);
    if (!FileText::isUtf8(bytes.data(), bytes.size()))
        bytes.clear();
    const size_t first = FileText::firstCharacterLength(bytes.data(), bytes.size());
    const char* const text = bytes.data() + first;
    const char* const end = bytes.data() + bytes.size();

    countTable(text, end, noRows, noCols);
    // Every row is as wide as the widest line, so a few hundred kilobytes of
    // ragged lines can ask for terabytes of cells. Such a file reads as
    // empty, with a log entry, instead of ending the program.
    if (!table.tryReset(noRows, noCols)) {
        wxLogError("Not enough memory to read '%s' as a table of %lu rows and %lu columns.",
                   fileName, noRows, noCols);
        noRows = 0;
        noCols = 1;
        table.reset(noRows, noCols);
        words = table.rows();
        return words;
    }
    words = table.rows();
    splitText(text, end);
    return words;
}

void PelvarIO::splitText(const char* text, const char* end)
{
    // Every comma or line end closes a cell; text after the last line end
    // belongs to no row. Counting ran over the same bytes, so no row has
    // more cells than the table.
    const char* lastLineEnd = end;
    while (lastLineEnd != text && lastLineEnd[-1] != '\n')
        --lastLineEnd;
    std::wstring decoded;
    const char* cellStart = text;
    unsigned long row = 0;
    unsigned long col = 0;
    for (const char* p = text; p != lastLineEnd; ++p) {
        if (*p != ',' && *p != '\n')
            continue;
        const size_t length = static_cast<size_t>(p - cellStart);
        if (length != 0) {
            if (decoded.size() < length)
                decoded.resize(length);
            words[row][col].assign(&decoded[0], FileText::decodeValidUtf8(cellStart, length, &decoded[0]));
        }
        cellStart = p + 1;
        if (*p == '\n') {
            ++row;
            col = 0;
        } else {
            ++col;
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
