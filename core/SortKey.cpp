#include "SortKey.h"

#include <algorithm>

namespace {

const wchar_t dropMark = L'$';

} // namespace

SortKeyMaker::SortKeyMaker(const wxString& collation, const std::vector<CharsToBeIgnored>& ignored, bool foldCase)
{
    const wchar_t* const order = collation.wc_str();
    const size_t length = collation.length();

    // Only the first occurrence of a character gives its rank.
    std::unordered_map<wchar_t, int32_t> firstPosition;
    firstPosition.reserve(std::min<size_t>(length, 4096));
    for (size_t i = 0; i < length; ++i)
        firstPosition.emplace(order[i], static_cast<int32_t>(i));
    auto rankOf = [&](wchar_t c) {
        const auto it = firstPosition.find(c);
        return it == firstPosition.end() ? unlisted : it->second;
    };

    // A character passes through the table entries in table order, each
    // testing what the earlier ones made of it. Walking the table backwards
    // turns that chain into one final replacement per character.
    std::unordered_map<wchar_t, wchar_t> replacement;
    for (auto entry = ignored.rbegin(); entry != ignored.rend(); ++entry) {
        const auto later = replacement.find(entry->replaceChar);
        const wchar_t becomes = later == replacement.end() ? entry->replaceChar : later->second;
        replacement[entry->ignoredChar] = becomes;
    }

    auto codeOf = [&](wchar_t c) {
        const auto it = replacement.find(c);
        if (it != replacement.end())
            c = it->second;
        if (c == dropMark)
            return dropped;
        if (foldCase) {
            // An upper-case character stands at an even position with its
            // partner right after it; the last position has no partner.
            const int32_t pos = rankOf(c);
            if (pos >= 0 && pos % 2 == 0 && static_cast<size_t>(pos) + 1 < length)
                c = order[pos + 1];
        }
        return rankOf(c);
    };

    // Every character that neither the collation nor the table names, "$"
    // aside, compares as itself and is unlisted.
    dense_.assign(denseLimit, unlisted);
    auto addCode = [&](wchar_t c) {
        if (static_cast<uint32_t>(c) < denseLimit)
            dense_[static_cast<size_t>(c)] = codeOf(c);
        else
            special_.emplace(c, codeOf(c));
    };
    addCode(dropMark);
    for (size_t i = 0; i < length; ++i)
        addCode(order[i]);
    for (const CharsToBeIgnored& entry : ignored)
        addCode(entry.ignoredChar);
}

void SortKeyMaker::appendKey(const wxString& word, bool fromEnd, std::vector<int32_t>& out) const
{
    const wchar_t* const chars = word.wc_str();
    const size_t length = word.length();
    const size_t start = out.size();
    for (size_t i = 0; i < length; ++i) {
        const int32_t rank = code(chars[i]);
        if (rank != dropped)
            out.push_back(rank);
    }
    if (fromEnd)
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

int compareKeys(const int32_t* a, size_t aLength, const int32_t* b, size_t bLength)
{
    const size_t common = std::min(aLength, bLength);
    for (size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    if (aLength == bLength)
        return 0;
    return aLength < bLength ? -1 : 1;
}

RowKeys::RowKeys(const SortKeyMaker& maker, wxString** rows, size_t count, size_t column, bool fromEnd)
{
    starts_.reserve(count + 1);
    starts_.push_back(0);
    for (size_t r = 0; r < count; ++r) {
        maker.appendKey(rows[r][column], fromEnd, ranks_);
        starts_.push_back(ranks_.size());
    }
}
