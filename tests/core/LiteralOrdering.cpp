/*
 * Orders row pointers by one column, ranking each character by its position in the collation
 * string. Before comparing, each word is mapped through the ignore table, loses every '$', and
 * under ignoreCase folds even-position characters to their following partner. Words are then
 * compared rank by rank from the front, or from the back when reversed, with the shorter word
 * first on a tie. order adds rows one by one: sort halves the range against the middle row, then
 * insertToSorted shifts the newest row into place.
 */
#include "LiteralOrdering.h"

#include <algorithm>

LiteralOrdering::LiteralOrdering(const wxString& collation, const std::vector<CharsToBeIgnored>& table,
                                 bool reversed, bool ignoreCase)
    : collation_(collation), table_(table), reversed_(reversed), ignoreCase_(ignoreCase)
{
}

int LiteralOrdering::rank(wxChar c) const
{
    const size_t pos = collation_.find(c);
    // Characters absent from the collation rank -1, so they sort before every listed character.
    return pos == wxString::npos ? -1 : static_cast<int>(pos);
}

void LiteralOrdering::prepare(wxString& word)
{
    size_t i = 0;
    while (i < word.length()) {
        wxChar c = word[i];
        for (const CharsToBeIgnored& entry : table_) {
            // There is no break, so entries chain in table order: if x maps to y and a later entry
            // maps y to z, x ends as z.
            if (c == entry.ignoredChar)
                c = entry.replaceChar;
        }
        word[i] = c;
        // i is not advanced after an erase, because the next character has shifted into slot i.
        if (c == '$')
            word.erase(i, 1);
        else
            ++i;
    }
    if (!ignoreCase_)
        return;
    for (size_t j = 0; j < word.length(); ++j) {
        const size_t pos = collation_.find(word[j]);
        // With collation "aAbB", 'b' at 2 becomes 'B', while 'B' at 3 stays. A last character at
        // an even position has no partner and is skipped.
        if (pos != wxString::npos && pos % 2 == 0 && pos != collation_.length() - 1)
            word[j] = collation_[pos + 1];
    }
}

int LiteralOrdering::byLength(const wxString& str1Copy, const wxString& str2Copy)
{
    if (str1Copy.length() < str2Copy.length())
        return -1;
    if (str2Copy.length() < str1Copy.length())
        return 1;
    return 0;
}

int LiteralOrdering::compare2(wxString str1, wxString str2)
{
    wxString str1Copy = str1;
    wxString str2Copy = str2;
    prepare(str1Copy);
    prepare(str2Copy);
    const size_t commonLength = std::min(str1Copy.length(), str2Copy.length());
    for (size_t i = 0; i < commonLength; ++i) {
        const int r1 = rank(str1Copy[i]);
        const int r2 = rank(str2Copy[i]);
        if (r1 < r2)
            return -1;
        if (r2 < r1)
            return 1;
    }
    return byLength(str1Copy, str2Copy);
}

int LiteralOrdering::reversedCompare2(wxString str1, wxString str2)
{
    wxString str1Copy = str1;
    wxString str2Copy = str2;
    prepare(str1Copy);
    prepare(str2Copy);
    const size_t commonLength = std::min(str1Copy.length(), str2Copy.length());
    // i starts at 1 so that length - i reaches the last character first; "ab" against "cb" ties on
    // 'b' and then ranks 'a' against 'c'.
    for (size_t i = 1; i <= commonLength; ++i) {
        const int r1 = rank(str1Copy[str1Copy.length() - i]);
        const int r2 = rank(str2Copy[str2Copy.length() - i]);
        if (r1 < r2)
            return -1;
        if (r2 < r1)
            return 1;
    }
    return byLength(str1Copy, str2Copy);
}

int LiteralOrdering::compare(const wxString& a, const wxString& b)
{
    return reversed_ ? reversedCompare2(a, b) : compare2(a, b);
}

std::vector<wxString*> LiteralOrdering::order(wxString** result, int rows, int sortInd)
{
    column_ = sortInd;
    sorted_.assign(static_cast<size_t>(rows), nullptr);
    sortedIndex_ = 0;
    for (int i = 0; i < rows; ++i) {
        // Slots [0, k) already hold the earlier rows in order, and k receives the newest.
        const int k = sortedIndex_;
        sorted_[k] = result[i];
        sortedIndex_ = k + 1;
        sort(0, k, k);
    }
    return sorted_;
}

void LiteralOrdering::sort(int rangeMin, int rangeMax, int latest)
{
    // In ranges of 50 or fewer, the row is inserted at rangeMax and swapped down while its
    // predecessor compares greater. An equal row stops the swaps, so earlier rows stay first.
    if (rangeMax - rangeMin <= 50) {
        insertToSorted(rangeMax);
        while (rangeMax > rangeMin) {
            if (compare(sorted_[rangeMax - 1][column_], sorted_[rangeMax][column_]) == 1) {
                sortedSwap(rangeMax - 1, rangeMax);
                --rangeMax;
            } else {
                break;
            }
        }
        return;
    }
    const int mid = (rangeMin + rangeMax) / 2;
    const int c = compare(sorted_[latest][column_], sorted_[mid][column_]);
    if (c == -1)
        sort(rangeMin, mid, latest);
    else if (c == 1)
        sort(mid, rangeMax, latest);
    else
        insertToSorted(mid);
}

void LiteralOrdering::insertToSorted(int insertInd)
{
    wxString* newest = sorted_[sortedIndex_ - 1];
    // Moves [insertInd, sortedIndex_ - 1) one slot right, over the newest row's old slot, which
    // was saved beforehand.
    std::move_backward(sorted_.begin() + insertInd, sorted_.begin() + sortedIndex_ - 1,
                       sorted_.begin() + sortedIndex_);
    sorted_[insertInd] = newest;
}

void LiteralOrdering::sortedSwap(int index1, int index2)
{
    std::swap(sorted_[index1], sorted_[index2]);
}
