// Comparison keys under a user collation. Whether a word comes before
// another depends on each word alone: its characters pass through the
// ignored-characters table (some drop out), are folded through the
// collation's case pairs when case is ignored, and are replaced by their
// ranks. The key of a word is that sequence of ranks, reversed for
// comparison from the end; two words compare as their keys do,
// lexicographically, the shorter of two equal prefixes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "Collation.h"
#include "LargeArray.h"

class SortKeyMaker {
public:
    SortKeyMaker(const wxString& collation, const std::vector<CharsToBeIgnored>& ignored, bool foldCase);

    // Appends the key of word to out: the ranks of the characters that take
    // part in comparisons, from the last one backwards when fromEnd.
    void appendKey(const wxString& word, bool fromEnd, std::vector<int32_t>& out) const;

    // The rank that character c compares with, or dropped.
    int32_t code(wchar_t c) const
    {
        if (static_cast<uint32_t>(c) < denseLimit)
            return dense_[static_cast<size_t>(c)];
        const auto it = special_.find(c);
        return it == special_.end() ? unlisted : it->second;
    }

    static constexpr int32_t unlisted = -1;
    static constexpr int32_t dropped = -2;

private:
    // Characters below this have their codes in a flat table; it covers the
    // alphabets of Europe, the IPA and the scripts of India.
    static constexpr uint32_t denseLimit = 0x3000;

    std::vector<int32_t> dense_;
    // Codes of the characters at or above denseLimit that the collation or
    // the table names; every other one is unlisted.
    std::unordered_map<wchar_t, int32_t> special_;
};

// Three-way comparison of two keys: -1 when a comes first, 1 when b does.
int compareKeys(const int32_t* a, size_t aLength, const int32_t* b, size_t bLength);

// A row on its way to its place: its number, and how many rows before it
// in the table have keys that come before its key and equal to it.
struct RowPlacement {
    uint32_t row;
    uint32_t before;
    uint32_t equal;
};

// The keys of one column of a table's rows, each computed once.
class RowKeys {
public:
    RowKeys(const SortKeyMaker& maker, size_t collationLength, wxString** rows, size_t count, size_t column,
            bool fromEnd);

    // Every row, in key order, rows with equal keys in table order, with
    // its counts of earlier rows. Called once: it sorts the keys in place.
    LargeArray<RowPlacement> inKeyOrder();

private:
    // A row with the head of its key packed into one integer that orders as
    // the key does, so that most comparisons never reach the rest of it,
    // and the count of rows before it in the table whose keys come before
    // its key or equal it, as far as the sort has counted them.
    struct SortItem {
        uint64_t head;
        uint32_t row;
        uint32_t notAfter;
    };

    int compare(const SortItem& a, const SortItem& b) const
    {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        return compareTails(a.row, b.row);
    }
    int compareTails(uint32_t a, uint32_t b) const;
    // Merges each pair of neighbouring runs of width rows in [low, high)
    // from one buffer into the other, counting.
    void mergeRuns(const SortItem* from, SortItem* to, size_t low, size_t high, size_t width) const;

    // The steps of inKeyOrder, other being a second buffer of every row.
    void insertionSort(size_t low, size_t high);
    void sortBlocks(SortItem* other);
    const SortItem* mergeBlocks(SortItem* other);
    LargeArray<RowPlacement> placementsOf(const SortItem* sorted) const;

    // Runs sorted by insertion, and blocks sorted whole in the cache.
    static constexpr size_t shortRun = 16;
    static constexpr size_t sortBlock = 16384;

    LargeArray<SortItem> items_; // every row with the head of its key, in table order until sorted
    LargeArray<int32_t> tails_;  // the rest of every row's key, one after the other
    LargeArray<size_t> starts_;  // row r's tail is tails_[starts_[r], starts_[r + 1])
};
