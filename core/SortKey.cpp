#include "SortKey.h"

#include <algorithm>

#include "ParallelSlices.h"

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

namespace {

// Rows a slice must at least have before making their keys is worth a
// thread.
constexpr size_t rowsPerSlice = 8192;

} // namespace

RowKeys::RowKeys(const SortKeyMaker& maker, size_t collationLength, wxString** rows, size_t count, size_t column,
                 bool fromEnd)
{
    // A head holds the first ranks of a key, each as rank + 2 in as few bits
    // as the collation needs, and 0 after the key's end: a key that ends
    // first thus comes first, as in compareKeys. Only what does not fit in
    // the head is kept beside it.
    unsigned bits = 1;
    while (bits < 32 && (uint64_t(1) << bits) <= collationLength + 1)
        ++bits;
    const size_t headLength = 64 / bits;

    // The keys of consecutive slices of rows are made on several threads:
    // each row's item and the end of its tail within its slice's own tails
    // go straight into place, then the slices' tails are laid end to end in
    // row order, also on several threads.
    items_ = LargeArray<SortItem>(count);
    starts_ = LargeArray<size_t>(count + 1);
    const size_t slices = ParallelSlices::sliceCount(count, rowsPerSlice);
    std::vector<std::vector<int32_t>> sliceTails(slices);
    ParallelSlices::run(count, slices, [&](size_t k, size_t begin, size_t end) {
        std::vector<int32_t>& tails = sliceTails[k];
        std::vector<int32_t> key;
        for (size_t r = begin; r < end; ++r) {
            key.clear();
            maker.appendKey(rows[r][column], fromEnd, key);
            uint64_t head = 0;
            for (size_t i = 0; i < headLength; ++i)
                head = (head << bits) | (i < key.size() ? uint64_t(key[i] + 2) : 0);
            items_[r] = {head, static_cast<uint32_t>(r), 0};
            if (key.size() > headLength)
                tails.insert(tails.end(), key.begin() + static_cast<std::ptrdiff_t>(headLength), key.end());
            starts_[r + 1] = tails.size();
        }
    });

    std::vector<size_t> offsets(slices + 1, 0);
    for (size_t k = 0; k < slices; ++k)
        offsets[k + 1] = offsets[k] + sliceTails[k].size();
    tails_ = LargeArray<int32_t>(offsets[slices]);
    ParallelSlices::run(count, slices, [&](size_t k, size_t begin, size_t end) {
        std::copy(sliceTails[k].begin(), sliceTails[k].end(), tails_.data() + offsets[k]);
        std::vector<int32_t>().swap(sliceTails[k]);
        for (size_t r = begin; r < end; ++r)
            starts_[r + 1] += offsets[k];
    });
    starts_[0] = 0;
}

void RowKeys::mergeRuns(const SortItem* from, SortItem* to, size_t low, size_t high, size_t width) const
{
    for (; low < high; low += 2 * width) {
        const size_t mid = std::min(low + width, high);
        const size_t end = std::min(low + 2 * width, high);
        size_t left = low;
        size_t out = low;
        for (size_t r = mid; r < end; ++r) {
            SortItem right = from[r];
            while (left < mid && compare(from[left], right) <= 0)
                to[out++] = from[left++];
            right.notAfter += static_cast<uint32_t>(left - low);
            to[out++] = right;
        }
        while (left < mid)
            to[out++] = from[left++];
    }
}

// A row moves down past the rows that come after it, and the rows below
// where it stops are the ones counted.
void RowKeys::insertionSort(size_t low, size_t high)
{
    for (size_t i = low + 1; i < high; ++i) {
        SortItem item = items_[i];
        size_t j = i;
        for (; j > low && compare(items_[j - 1], item) > 0; --j)
            items_[j] = items_[j - 1];
        item.notAfter += static_cast<uint32_t>(j - low);
        items_[j] = item;
    }
}

// Blocks that stay in the processor's cache are sorted whole, short runs
// by insertion first, each block through the same number of passes. Blocks
// are independent: they run on several threads.
void RowKeys::sortBlocks(SortItem* other)
{
    const size_t count = items_.size();
    const size_t blocks = (count + sortBlock - 1) / sortBlock;
    ParallelSlices::run(blocks, ParallelSlices::sliceCount(blocks, 1), [&](size_t, size_t first, size_t last) {
        for (size_t b = first; b < last; ++b) {
            const size_t low = b * sortBlock;
            const size_t high = std::min(low + sortBlock, count);
            for (size_t run = low; run < high; run += shortRun)
                insertionSort(run, std::min(run + shortRun, high));
            SortItem* blockFrom = items_.data();
            SortItem* blockTo = other;
            for (size_t width = shortRun; width < sortBlock; width *= 2) {
                mergeRuns(blockFrom, blockTo, low, high, width);
                std::swap(blockFrom, blockTo);
            }
        }
    });
}

// The passes over the whole table, from where every block ended; the
// merges of one pass run on several threads, each over its own part.
// Returns the buffer that holds the sorted rows.
const RowKeys::SortItem* RowKeys::mergeBlocks(SortItem* other)
{
    const size_t count = items_.size();
    SortItem* from = items_.data();
    SortItem* to = other;
    for (size_t width = shortRun; width < sortBlock; width *= 2)
        std::swap(from, to);
    for (size_t width = sortBlock; width < count; width *= 2) {
        const size_t pairs = (count + 2 * width - 1) / (2 * width);
        ParallelSlices::run(pairs, ParallelSlices::sliceCount(pairs, 1), [&](size_t, size_t first, size_t last) {
            mergeRuns(from, to, first * 2 * width, std::min(last * 2 * width, count), width);
        });
        std::swap(from, to);
    }
    return from;
}

// Within a run of equal keys the rows stand in table order, so the equal
// rows before a row are the ones before it in its run. The comparisons
// with each row's neighbour are made on several threads; the count of
// equal rows then runs through the rows once.
LargeArray<RowPlacement> RowKeys::placementsOf(const SortItem* sorted) const
{
    const size_t count = items_.size();
    LargeArray<RowPlacement> placements(count);
    ParallelSlices::run(count, ParallelSlices::sliceCount(count, rowsPerSlice), [&](size_t, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            placements[i].equal = i > 0 && compare(sorted[i - 1], sorted[i]) == 0;
    });
    uint32_t equal = 0;
    for (size_t i = 0; i < count; ++i) {
        equal = placements[i].equal ? equal + 1 : 0;
        placements[i] = {sorted[i].row, sorted[i].notAfter - equal, equal};
    }
    return placements;
}

// A stable merge sort that counts as it sorts: every row of a right run
// came after the rows of the left run in the table, and each merge adds how
// many of those come before it or equal it.
LargeArray<RowPlacement> RowKeys::inKeyOrder()
{
    LargeArray<SortItem> other(items_.size());
    sortBlocks(other.data());
    return placementsOf(mergeBlocks(other.data()));
}

int RowKeys::compareTails(uint32_t a, uint32_t b) const
{
    // Equal heads: either both keys end inside them and are equal (both
    // tails are empty), or the tails decide.
    return compareKeys(tails_.data() + starts_[a], starts_[a + 1] - starts_[a], tails_.data() + starts_[b],
                       starts_[b + 1] - starts_[b]);
}
