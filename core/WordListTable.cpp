#include "WordListTable.h"

#include "ParallelSlices.h"
#include "TableMemory.h"
#include "Utf8.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace WordListTable {

namespace {

// A slice is worth a thread of its own from this many bytes on.
constexpr size_t bytesPerSlice = 1 << 18;

struct Slice {
    const char* begin;
    const char* end;
    size_t firstRow = 0;
    size_t rows = 0;
    unsigned long widestCommas = 0;
};

// Slices that begin right after a line end, so that no line is cut.
std::vector<Slice> cutAtLineEnds(const char* text, const char* end, size_t count)
{
    std::vector<Slice> slices;
    const size_t length = static_cast<size_t>(end - text);
    const char* begin = text;
    for (size_t k = 1; k <= count; ++k) {
        const char* cut = k == count ? end : text + ParallelSlices::sliceStart(length, count, k);
        cut = std::max(cut, begin);
        while (cut != end && cut != text && cut[-1] != '\n')
            ++cut;
        slices.push_back({begin, cut});
        begin = cut;
    }
    return slices;
}

// Only the last slice can end inside a line: that line is a row too.
void countSlice(Slice& slice)
{
    countLines(slice.begin, slice.end, slice.rows, slice.widestCommas);
}

// Every comma or line end closes a cell, and so does the end of the slice.
void splitSlice(const Slice& slice, wxString** rows)
{
    std::wstring decoded;
    const char* cellStart = slice.begin;
    size_t row = slice.firstRow;
    size_t col = 0;
    auto store = [&](const char* cellEnd) {
        const size_t length = static_cast<size_t>(cellEnd - cellStart);
        if (length == 0)
            return;
        if (decoded.size() < length)
            decoded.resize(length);
        rows[row][col].assign(&decoded[0], Utf8::decodeValidUtf8(cellStart, length, &decoded[0]));
    };
    for (const char* p = slice.begin; p != slice.end; ++p) {
        if (*p != ',' && *p != '\n')
            continue;
        store(p);
        cellStart = p + 1;
        if (*p == '\n') {
            ++row;
            col = 0;
        } else {
            ++col;
        }
    }
    if (row < slice.firstRow + slice.rows)
        store(slice.end);
}

} // namespace

size_t slicesFor(size_t bytes)
{
    return ParallelSlices::sliceCount(bytes, bytesPerSlice);
}

bool build(const char* text, const char* end, size_t count, StringTable& table, unsigned long& rows,
           unsigned long& cols)
{
    std::vector<Slice> slices = cutAtLineEnds(text, end, std::max<size_t>(count, 1));
    ParallelSlices::run(slices.size(), slices.size(),
                        [&](size_t k, size_t, size_t) { countSlice(slices[k]); });
    size_t total = 0;
    unsigned long widest = 0;
    for (Slice& slice : slices) {
        slice.firstRow = total;
        total += slice.rows;
        widest = std::max(widest, slice.widestCommas);
    }
    rows = static_cast<unsigned long>(total);
    cols = widest + 1;

    // Every row is as wide as the widest line, so a few hundred kilobytes of
    // ragged lines can ask for terabytes of cells. The file's bytes are
    // already held; the table comes on top of them.
    const uint64_t needed =
        TableMemory::sum(TableMemory::emptyCells(rows, cols),
                         TableMemory::textBound(static_cast<uint64_t>(end - text), TableMemory::product(rows, cols)));
    if (!TableMemory::fits(needed) || !table.tryResetInBlocks(rows, cols, slices.size()))
        return false;
    // Each thread makes the cells it fills, so that the slow first touch of
    // fresh memory happens on every core at once.
    ParallelSlices::run(slices.size(), slices.size(), [&](size_t k, size_t, size_t) {
        if (!table.makeBlock(k, slices[k].firstRow, slices[k].rows))
            throw std::bad_alloc();
        splitSlice(slices[k], table.rows());
    });
    return true;
}

} // namespace WordListTable
