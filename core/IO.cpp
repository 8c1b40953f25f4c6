#include "IO.h"

#include "FileText.h"
#include "OldSearchFile.h"
#include "WordListTable.h"

#include <new>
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

FileText::FirstCharacter firstCharacterRule(const wxString& path)
{
    // The old-search file carries a "." where a word list has its mark.
    return OldSearchFile::isOldSearchFile(path) ? FileText::FirstCharacter::DropAny
                                                : FileText::FirstCharacter::DropMark;
}

} // namespace

void PelvarIO::readText()
{
    FileText::Bytes bytes;
    counterStr.clear();
    if (FileText::readTextBytes(fileName, bytes) && FileText::isText(bytes.data(), bytes.size()))
        FileText::decodeUtf8(bytes.data(), bytes.size(), firstCharacterRule(fileName), counterStr);
}

wxString PelvarIO::getFileString()
{
    readText();
    return counterStr;
}

void PelvarIO::countRows(unsigned long* rowNum, unsigned long* colNum)
{
    const wchar_t* text = counterStr.wc_str();
    size_t lines = 0;
    unsigned long commas = 0;
    WordListTable::countLines(text, text + counterStr.length(), lines, commas);
    *rowNum = static_cast<unsigned long>(lines);
    *colNum = commas + 1;
}

wxString** PelvarIO::fileOpener()
{
    try {
        if (buildTable())
            return words;
    } catch (const std::bad_alloc&) {
        wxLogError("Not enough memory to read '%s' as a table of %lu rows and %lu columns.", fileName, noRows,
                   noCols);
    }
    // Whatever went wrong was logged: the file reads as empty.
    noRows = 0;
    noCols = 1;
    table.reset(noRows, noCols);
    words = table.rows();
    return words;
}

bool PelvarIO::buildTable()
{
    // The table comes straight from the file's UTF-8 bytes: counted on the
    // bytes, then each cell decoded into its place. This gives the table
    // that counting and splitting the decoded text would give, without
    // building that text, which would be four bytes a character on top of
    // the cells.
    FileText::Bytes bytes;
    if (!FileText::readTextBytes(fileName, bytes))
        return false;
    if (!FileText::isText(bytes.data(), bytes.size())) {
        FileText::logNotUtf8(fileName, "a word list");
        return false;
    }
    const size_t first = FileText::leadingBytes(bytes.data(), bytes.size(), firstCharacterRule(fileName));
    const char* const text = bytes.data() + first;
    const char* const end = bytes.data() + bytes.size();
    // A table too large for memory is refused as fileOpener refuses one.
    if (!WordListTable::build(text, end, WordListTable::slicesFor(bytes.size()), table, noRows, noCols))
        throw std::bad_alloc();
    words = table.rows();
    return true;
}

void PelvarIO::releaseRowsBefore(unsigned long row)
{
    table.releaseBlocksBelow(row);
}

unsigned long PelvarIO::largestBlockRows() const
{
    return static_cast<unsigned long>(table.largestBlockRows());
}

void PelvarIO::releaseTable()
{
    table = StringTable();
    words = nullptr;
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
