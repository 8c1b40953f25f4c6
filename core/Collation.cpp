#include "Collation.h"

#include <algorithm>

#include "BlockedSequence.h"
#include "FileText.h"
#include "SortKey.h"
#include "Utf8.h"


std::vector<CharsToBeIgnored> PelvarCollation::ignoredChars;
bool PelvarCollation::reversedCollation = false;
bool PelvarCollation::ignoreCase = false;

namespace {

// Up to this many ordered rows a new row finds its place among them by the
// final walk alone; a larger range is first narrowed by halving.
const size_t walkSpan = 50;

int compareWords(const SortKeyMaker& maker, const wxString& first, const wxString& second, bool fromEnd)
{
    std::vector<int32_t> key1, key2;
    maker.appendKey(first, fromEnd, key1);
    maker.appendKey(second, fromEnd, key2);
    return compareKeys(key1.data(), key1.size(), key2.data(), key2.size());
}

// What the first-line check and the ordering both read of a collation file:
// its text from the first character on; false, logged, when it was refused.
bool readCollationText(const wxString& path, wxString& text)
{
    return FileText::readText(path, "a collation file", FileText::FirstCharacter::Keep, text);
}

wxString withoutMark(const wxString& text)
{
    return text.StartsWith(wxString(Utf8::byteOrderMark)) ? text.substr(1) : text;
}

} // namespace

PelvarCollation::PelvarCollation(wxString** arrPointer, int row)
    : resultArray(arrPointer),
      sortedRows(new wxString*[row > 0 ? row : 0]()),
      sortedArray(sortedRows.get()),
      rows(row > 0 ? row : 0),
      sortedIndex(0),
      sortByColumn(0)
{
}

PelvarCollation::~PelvarCollation() = default;

void PelvarCollation::parseCollationFile(wxString fileName)
{
    wxString text;
    readCollationText(fileName, text);
    collationString = withoutMark(text);
}

// The first line of the text that parseCollationFile loads: a leading mark
// is set aside whether or not the file has one, but a file with no text at
// all, not even a mark, has no first line.
bool PelvarCollation::firstLineHoldsPairs(const wxString& fileName)
{
    wxString text;
    if (!readCollationText(fileName, text) || text.empty())
        return false;
    const wxString collation = withoutMark(text);
    // Every CR and every LF ends a line.
    const size_t end = collation.find_first_of("\r\n");
    const size_t length = end == wxString::npos ? collation.length() : end;
    return length % 2 == 0;
}

void PelvarCollation::setCollationString(wxString path)
{
    collationString = path;
}

wxString PelvarCollation::getCollationString()
{
    return collationString;
}

void PelvarCollation::readIgnoredCharsFile(wxString fileName)
{
    // A file that cannot be read leaves the table empty.
    ignoredChars.clear();
    wxString text;
    if (!FileText::readText(fileName, "an ignored-characters file", FileText::FirstCharacter::Keep, text))
        return;

    // Every CR and every LF ends a line; text after the last line end is
    // never scanned. In a line each comma but a leading one makes a pair of
    // the characters around it, or drops the one before it at the line end.
    const wchar_t* const chars = text.wc_str();
    const size_t length = text.length();
    size_t lineStart = 0;
    for (size_t i = 0; i < length; ++i) {
        if (chars[i] != L'\r' && chars[i] != L'\n')
            continue;
        for (size_t j = lineStart + 1; j < i; ++j) {
            if (chars[j] == L',')
                ignoredChars.push_back({chars[j - 1], j + 1 < i ? chars[j + 1] : L'$'});
        }
        lineStart = i + 1;
    }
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

int PelvarCollation::compare2(wxString str1, wxString str2)
{
    return compareWords(SortKeyMaker(collationString, ignoredChars, ignoreCase), str1, str2, false);
}

int PelvarCollation::reversedCompare2(wxString str1, wxString str2)
{
    return compareWords(SortKeyMaker(collationString, ignoredChars, ignoreCase), str1, str2, true);
}

void PelvarCollation::sortArray(wxString**, int count, int sortInd)
{
    // The rows always come from the table given at construction, and never
    // more of them than it was said to hold. A repeated call orders afresh.
    sortByColumn = sortInd;
    sortedIndex = 0;
    const size_t n = static_cast<size_t>(std::clamp(count, 0, rows));
    if (n == 0)
        return;

    // Rows are inserted one at a time, in table order, into the ordered
    // part, which is always in key order: where a row lands depends only on
    // how many rows before it in the table have keys that come before its
    // key or equal it. Rows of different keys end up in key order whatever
    // happens, so only the order within each run of equal keys is left to
    // work out, run by run. Each word's key is computed once, with the
    // switches as they stand now.
    const LargeArray<RowPlacement> placements =
        RowKeys(SortKeyMaker(collationString, ignoredChars, ignoreCase), collationString.length(), resultArray, n,
                static_cast<size_t>(sortByColumn), reversedCollation)
            .inKeyOrder();

    BlockedSequence<uint32_t> equalRows;
    for (size_t first = 0; first < n;) {
        // A run begins with the one row that had no equal row before it.
        size_t end = first + 1;
        while (end < n && placements[end].equal != 0)
            ++end;
        if (end - first == 1) {
            sortedArray[sortedIndex++] = resultArray[placements[first].row];
        } else {
            equalRows.clear();
            for (size_t i = first; i < end; ++i)
                addToSorted(placements[i], equalRows);
            equalRows.forEach([&](uint32_t row) { sortedArray[sortedIndex++] = resultArray[row]; });
        }
        first = end;
    }
}

void PelvarCollation::addToSorted(const RowPlacement& rivi, BlockedSequence<uint32_t>& equalRows)
{
    // The rows ordered before this one are the rows before it in the table.
    const size_t landing = sort(0, rivi.row, rivi.before, rivi.equal);
    equalRows.insert(landing - rivi.before, rivi.row);
}

size_t PelvarCollation::sort(size_t rangeMin, size_t rangeMax, size_t before, size_t equal)
{
    // The ordered rows at entries below before come before the new row, the
    // next equal ones are equal to it, and the rest come after it: the
    // comparison with the row at any entry is known without reading it.
    //
    // Narrowing: both halves keep their mid, and a mid whose row is equal
    // to the new one takes the new row directly before it.
    while (rangeMax - rangeMin > walkSpan) {
        const size_t mid = (rangeMin + rangeMax) / 2;
        if (mid < before)
            rangeMin = mid;
        else if (mid >= before + equal)
            rangeMax = mid;
        else
            return mid;
    }
    // The walk moves the new row down from rangeMax past every row that
    // comes after it, so it stops right after the last equal row; narrowing
    // never drops that entry from the range.
    return before + equal;
}

wxString** PelvarCollation::getSortedPointer()
{
    return sortedArray;
}
