#include "Collation.h"

#include <algorithm>

#include "BlockedSequence.h"
#include "FenwickTree.h"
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

// The ordered part of the table is always in key order, so where a new row
// lands depends only on how many ordered rows come before it and how many
// are equal to it; its key class among all the rows' keys gives both.
struct PelvarCollation::Ordering {
    std::vector<uint32_t> classOf; // each row's key class
    FenwickTree placedBefore;      // ordered rows per class
    std::vector<size_t> placed;    // the same counts, read directly
    BlockedSequence<uint32_t> order;
};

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
    RowKeys::Classes classes = RowKeys(SortKeyMaker(collationString, ignoredChars, ignoreCase),
                                       collationString.length(), resultArray, n,
                                       static_cast<size_t>(sortByColumn), reversedCollation)
                                   .classes();
    ordering.reset(new Ordering);
    ordering->classOf = std::move(classes.ofRow);
    ordering->placedBefore.build(classes.count, [](size_t) { return 0; });
    ordering->placed.assign(classes.count, 0);
    for (size_t r = 0; r < n; ++r)
        addToSorted(static_cast<uint32_t>(r));

    size_t entry = 0;
    ordering->order.forEach([&](uint32_t row) { sortedArray[entry++] = resultArray[row]; });
    ordering.reset();
}

void PelvarCollation::addToSorted(uint32_t row)
{
    const size_t k = static_cast<size_t>(sortedIndex);
    ++sortedIndex;
    const uint32_t keyClass = ordering->classOf[row];
    sort(0, k, row, ordering->placedBefore.before(keyClass), ordering->placed[keyClass]);
    ordering->placedBefore.add(keyClass, 1);
    ++ordering->placed[keyClass];
}

void PelvarCollation::sort(size_t rangeMin, size_t rangeMax, uint32_t latest, size_t before, size_t equal)
{
    // The ordered rows at positions below before come before the new row,
    // the next equal ones are equal to it, and the rest come after it: the
    // comparison with the row at any position is known without reading it.
    //
    // Narrowing: both halves keep their mid, and a mid whose row is equal
    // to the new one takes the new row directly before it.
    while (rangeMax - rangeMin > walkSpan) {
        const size_t mid = (rangeMin + rangeMax) / 2;
        if (mid < before) {
            rangeMin = mid;
        } else if (mid >= before + equal) {
            rangeMax = mid;
        } else {
            insertToSorted(mid, latest);
            return;
        }
    }
    // The walk moves the new row down from rangeMax past every row that
    // comes after it, so it stops right after the last equal row; narrowing
    // never drops that place from the range.
    insertToSorted(before + equal, latest);
}

void PelvarCollation::insertToSorted(size_t insertInd, uint32_t row)
{
    ordering->order.insert(insertInd, row);
}

wxString** PelvarCollation::getSortedPointer()
{
    return sortedArray;
}
