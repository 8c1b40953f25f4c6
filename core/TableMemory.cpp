#include "TableMemory.h"

#include "Platform.h"

#include <algorithm>
#include <limits>

#include <wx/string.h>

namespace TableMemory {

namespace {

constexpr uint64_t most = std::numeric_limits<uint64_t>::max();

// A heap block's header and its rounding up to the allocator's alignment
// (glibc: 8 bytes and up to 15).
constexpr uint64_t allocationOverhead = 3 * sizeof(void*);

// The characters a string holds in its own buffer.
size_t inlineCharacters()
{
    static const size_t capacity = wxString().capacity();
    return capacity;
}

uint64_t difference(uint64_t a, uint64_t b)
{
    return a > b ? a - b : 0;
}

} // namespace

uint64_t sum(uint64_t a, uint64_t b)
{
    return a > most - b ? most : a + b;
}

uint64_t product(uint64_t a, uint64_t b)
{
    return a != 0 && b > most / a ? most : a * b;
}

uint64_t emptyCells(uint64_t rows, uint64_t columns)
{
    return sum(product(product(rows, columns), sizeof(wxString)), product(rows, sizeof(wxString*)));
}

uint64_t textBytes(size_t characters)
{
    const uint64_t buffer = inlineCharacters();
    if (characters <= buffer)
        return 0;
    // The standard library grows a string that leaves its buffer to at
    // least twice the buffer.
    const uint64_t room = std::max<uint64_t>(characters, 2 * buffer);
    return sum(product(room + 1, sizeof(wchar_t)), allocationOverhead);
}

uint64_t textBound(uint64_t bytes, uint64_t cells)
{
    // A cell of n characters spans at least n + 1 bytes, its separator
    // included (one byte more is counted for the last cell, which has
    // none). Its characters and terminator take that span in characters;
    // what it takes beyond them is the most for the shortest cells that
    // leave the buffer, which grow to twice the buffer. No more of them
    // than the bytes can hold, nor than there are cells.
    const uint64_t buffer = inlineCharacters();
    const uint64_t spanned = sum(bytes, 1);
    const uint64_t longCells = std::min(cells, spanned / (buffer + 2));
    const uint64_t beyond = difference(textBytes(buffer + 1), product(buffer + 2, sizeof(wchar_t)));
    return sum(product(spanned, sizeof(wchar_t)), product(longCells, beyond));
}

bool fits(uint64_t bytes)
{
    const std::optional<uint64_t> room = Platform::availableMemory();
    return !room || bytes <= *room;
}

uint64_t resultFillPeak(uint64_t columns, uint64_t blockRows, const std::vector<ResultSource>& sources)
{
    blockRows = std::max<uint64_t>(blockRows, 1);
    uint64_t total = 0;
    for (const ResultSource& source : sources)
        total = sum(total, source.rows);
    const uint64_t rowBytes = product(columns, sizeof(wxString));

    uint64_t made = product(total, sizeof(wxString*));
    uint64_t freed = 0;
    uint64_t peak = made;
    uint64_t madeRows = 0; // result rows whose block exists
    uint64_t filled = 0;   // result rows filled before this source's
    for (const ResultSource& source : sources) {
        made = sum(made, source.copiedText);
        peak = std::max(peak, difference(made, freed));
        const uint64_t end = sum(filled, source.rows);
        while (madeRows < end) {
            // By the time a block is made, the source's rows filled before
            // it have given back every block of its table that lies wholly
            // below the last of them.
            const uint64_t moved = difference(madeRows, filled);
            const uint64_t releasing = product(difference(moved, source.largestBlockRows), source.releasedRowBytes);
            made = sum(made, product(std::min(blockRows, total - madeRows), rowBytes));
            if (made == most)
                return most;
            madeRows = sum(madeRows, blockRows);
            peak = std::max(peak, difference(made, sum(freed, releasing)));
        }
        freed = sum(freed, source.releasedAfter);
        filled = end;
    }
    return peak;
}

} // namespace TableMemory
