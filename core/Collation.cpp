#include "Collation.h"

#include <algorithm>

#include "BlockedSequence.h"
#include "FileText.h"
#include "SortKey.h"

std::vector<CharsToBeIgnored> PelvarCollation::ignoredChars;
bool PelvarCollation::reversedCollation = false;
bool PelvarCollation::ignoreCase = false;

namespace {

// Up to this many ordered rows a new row finds its place among them by the
// final walk alone; a larger range is first narrowed by halving.
const size_t walkSpan = 50;

} // namespace

PelvarCollation::PelvarCollation(wxString** arrPointer, int row)
    : resultArray(arrPointer),
      sortedRows(new wxString*[row > 0 ? row : 0]),
      sortedArray(sortedRows.get()),
      rows(row > 0 ? row : 0),
      sortedIndex(0),
      sortByColumn(0)
{
}

PelvarCollation::~PelvarCollation() = default;

void PelvarCollation::parseCollationFile(wxString fileName)
{
    collationString = FileText::readUtf8(fileName, true);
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
    ignoredChars.clear();
    const wxString text = FileText::readUtf8(fileName);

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
    const SortKeyMaker maker(collationString, ignoredChars, ignoreCase);
    std::vector<int32_t> key1, key2;
    maker.appendKey(str1, false, key1);
    maker.appendKey(str2, false, key2);
    return compareKeys(key1.data(), key1.size(), key2.data(), key2.size());
}

int PelvarCollation::reversedCompare2(wxString str1, wxString str2)
{
    const SortKeyMaker maker(collationString, ignoredChars, ignoreCase);
    std::vector<int32_t> key1, key2;
    maker.appendKey(str1, true, key1);
    maker.appendKey(str2, true, key2);
    return compareKeys(key1.data(), key1.size(), key2.data(), key2.size());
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

    // Each word's key is computed once, with the switches as they stand now.
    const SortKeyMaker maker(collationString, ignoredChars, ignoreCase);
    keys.reset(new RowKeys(maker, resultArray, n, static_cast<size_t>(sortByColumn), reversedCollation));
    order.reset(new BlockedSequence<uint32_t>());
    for (size_t r = 0; r < n; ++r)
        addToSorted(static_cast<uint32_t>(r));

    size_t entry = 0;
    order->forEach([&](uint32_t row) { sortedArray[entry++] = resultArray[row]; });
    keys.reset();
    order.reset();
}

void PelvarCollation::addToSorted(uint32_t row)
{
    const size_t k = static_cast<size_t>(sortedIndex);
    ++sortedIndex;
    sort(0, k, row);
}

void PelvarCollation::sort(size_t rangeMin, size_t rangeMax, uint32_t latest)
{
    // Narrowing: both halves keep their mid, and a mid whose row is equal
    // to the new one takes the new row directly before it.
    while (rangeMax - rangeMin > walkSpan) {
        const size_t mid = (rangeMin + rangeMax) / 2;
        const int c = keys->compare(latest, (*order)[mid]);
        if (c == 0) {
            insertToSorted(mid, latest);
            return;
        }
        if (c < 0)
            rangeMax = mid;
        else
            rangeMin = mid;
    }

    // The walk moves the new row down from rangeMax past every row that
    // comes after it. The range is in order, so the rows that come after
    // the new one form its tail, and the walk ends where a binary search
    // for the first of them does.
    size_t low = rangeMin;
    size_t high = rangeMax;
    while (low < high) {
        const size_t probe = (low + high) / 2;
        if (keys->compare((*order)[probe], latest) > 0)
            high = probe;
        else
            low = probe + 1;
    }
    insertToSorted(low, latest);
}

void PelvarCollation::insertToSorted(size_t insertInd, uint32_t row)
{
    order->insert(insertInd, row);
}

wxString** PelvarCollation::getSortedPointer()
{
    return sortedArray;
}
