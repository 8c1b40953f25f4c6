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

// The keys of one column of a table's rows, each computed once.
class RowKeys {
public:
    RowKeys(const SortKeyMaker& maker, wxString** rows, size_t count, size_t column, bool fromEnd);

    // Compares the keys of rows a and b.
    int compare(size_t a, size_t b) const
    {
        return compareKeys(ranks_.data() + starts_[a], starts_[a + 1] - starts_[a],
                           ranks_.data() + starts_[b], starts_[b + 1] - starts_[b]);
    }

private:
    std::vector<int32_t> ranks_; // every row's key, one after the other
    std::vector<size_t> starts_; // row r's key is ranks_[starts_[r], starts_[r + 1])
};
