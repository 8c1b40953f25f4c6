#include "Collation.h"

int PelvarCollation::ignoredInd = 0;
bool PelvarCollation::reversedCollation = false;
bool PelvarCollation::ignoreCase = false;

PelvarCollation::PelvarCollation(wxString** arrPointer, int row)
    : resultArray(arrPointer),
      sortedRows(new wxString*[row > 0 ? row : 0]),
      sortedArray(sortedRows.get()),
      rows(row),
      sortedIndex(0),
      sortByColumn(0)
{
}

PelvarCollation::~PelvarCollation() = default;

void PelvarCollation::parseCollationFile(wxString)
{
}

void PelvarCollation::setCollationString(wxString path)
{
    collationString = path;
}

wxString PelvarCollation::getCollationString()
{
    return collationString;
}

void PelvarCollation::sortArray(wxString**, int, int sortInd)
{
    sortByColumn = sortInd;
}

wxString** PelvarCollation::getSortedPointer()
{
    return sortedArray;
}

void PelvarCollation::readIgnoredCharsFile(wxString)
{
}

void PelvarCollation::setReversedCollation(bool s)
{
    reversedCollation = s;
}

void PelvarCollation::setIgnoreCase(bool s)
{
    ignoreCase = s;
}

bool PelvarCollation::isReversedCollationOn()
{
    return reversedCollation;
}
