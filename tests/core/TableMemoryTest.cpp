// The memory estimates by which tables too large for the memory free are
// refused, and the query of that memory.
#include "MemoryLimit.h"
#include "Platform.h"
#include "TableMemory.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <malloc.h>

#include <wx/string.h>

namespace {

using MemoryLimit::mib;

// The heap block glibc gives for the block that holds data: the size asked
// for (what AddressSanitizer reports as usable) or usable, plus its header,
// rounded up to 16 bytes.
uint64_t heapBlock(const void* data)
{
    const uint64_t usable = malloc_usable_size(const_cast<void*>(data));
    const uint64_t align = 2 * sizeof(size_t);
    return (usable + sizeof(size_t) + align - 1) / align * align;
}

// A cell's text takes no heap while it fits the string's own buffer, and
// otherwise no more than the estimate, whether it was decoded into an
// empty cell (as the reader does) or copied into one (as the search does).
TEST(TableMemory, TextBytesCoverTheHeapOfRealCells)
{
    for (size_t n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 31, 32, 100, 1000, 4096}) {
        SCOPED_TRACE(n);
        const std::wstring text(n, L'x');
        wxString decoded;
        decoded.assign(text.data(), n);
        wxString copied;
        copied = decoded;
        for (const wxString* cell : {&decoded, &copied}) {
            const auto* data = reinterpret_cast<const char*>(cell->wc_str());
            const auto* object = reinterpret_cast<const char*>(cell);
            if (data >= object && data < object + sizeof(wxString))
                EXPECT_EQ(0u, TableMemory::textBytes(n));
            else
                EXPECT_GE(TableMemory::textBytes(n), heapBlock(data));
        }
    }
}

// The bound from a file's byte count and its table's cell count holds for
// cells of every length and of characters of every width. It is reached by
// the shortest cells that leave the buffer, and exceeds the text of longer
// ones by less than a buffer's worth of characters a cell.
TEST(TableMemory, TextBoundHoldsForEveryCellLength)
{
    const size_t buffer = wxString().capacity();
    const size_t widths[] = {1, 2, 3, 4}; // UTF-8 bytes a character
    for (size_t width : widths) {
        for (size_t n = 0; n <= 3 * buffer + 4; ++n) {
            for (uint64_t cells : {1, 2, 1000}) {
                SCOPED_TRACE(testing::Message() << width << " bytes a character, " << cells << " cells of " << n);
                // Separators between the cells and none after the last.
                const uint64_t bytes = cells * n * width + (cells - 1);
                const uint64_t text = cells * TableMemory::textBytes(n);
                const uint64_t bound = TableMemory::textBound(bytes, cells);
                EXPECT_LE(text, bound);
                if (width == 1 && n == buffer + 1) {
                    EXPECT_EQ(text, bound);
                }
                if (width == 1 && n > 2 * buffer) {
                    EXPECT_LT(bound, text + cells * buffer * sizeof(wchar_t));
                }
            }
        }
    }
}

struct FillCase {
    const char* name;
    std::vector<TableMemory::ResultSource> sources;
    uint64_t peak;
};

// Two columns (96 bytes of cells a row), blocks of 100 rows, 8-byte row
// pointers.
const uint64_t rowBytes = 2 * sizeof(wxString);
const uint64_t pointer = sizeof(wxString*);

class ResultFill : public testing::TestWithParam<FillCase> {};

TEST_P(ResultFill, PeakIsWhatCoexists)
{
    EXPECT_EQ(GetParam().peak, TableMemory::resultFillPeak(2, 100, GetParam().sources));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ResultFill,
    testing::Values(
        // Every row and its pointer, the last block as short as the rows.
        FillCase{"NothingGivenBack", {{250, 0, 0, 0, 0}}, 250 * (pointer + rowBytes)},
        FillCase{"CopiedTextComesOnTop", {{250, 5000, 0, 0, 0}}, 250 * (pointer + rowBytes) + 5000},
        // A list whose blocks of 250 rows go back as its rows move: at
        // most the pointers, one block of results made ahead and one block
        // of the list coexist with what was filled.
        FillCase{"BlocksGivenBackAsRowsMove",
                 {{1000, 0, rowBytes, 250, 1000 * (pointer + rowBytes)}},
                 1000 * pointer + 100 * rowBytes + 250 * rowBytes},
        // The first list goes once its rows are filled; the second file's
        // rows take its place.
        FillCase{"AListGivenBackMakesRoomForTheNext",
                 {{100, 0, 0, 0, 50000}, {100, 0, 0, 0, 0}},
                 200 * pointer + 100 * rowBytes},
        // A file whose rows all lie in a block made for the file before.
        FillCase{"RowsInABlockMadeBefore", {{50, 0, 0, 0, 0}, {20, 700, 0, 0, 0}}, 70 * pointer + 70 * rowBytes + 700},
        FillCase{"NoRows", {}, 0}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Sizes beyond reckoning read as the largest, not as what wraps around.
TEST(TableMemory, SizesBeyondReckoningReadAsTheLargest)
{
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(most, TableMemory::emptyCells(uint64_t(1) << 40, uint64_t(1) << 40));
    EXPECT_EQ(most, TableMemory::textBound(most / 2, most));
    EXPECT_EQ(most, TableMemory::resultFillPeak(uint64_t(1) << 40, 65536, {{uint64_t(1) << 31, 0, 0, 0, 0}}));
}

// The room left is the least of what the system tells: under a limit on
// the process's data, the limit less what the process already holds.
TEST(AvailableMemory, IsTheRoomLeftUnderTheProcesssLimit)
{
    const std::optional<uint64_t> unlimited = Platform::availableMemory();
    ASSERT_TRUE(unlimited.has_value());
    EXPECT_GT(*unlimited, 0u);
    MemoryLimit::Margin margin(256 * mib);
    ASSERT_TRUE(margin.ok());
    const std::optional<uint64_t> limited = Platform::availableMemory();
    ASSERT_TRUE(limited.has_value());
    EXPECT_LE(*limited, 256 * mib);
    EXPECT_GE(*limited, 240 * mib);
    EXPECT_TRUE(TableMemory::fits(200 * mib));
    EXPECT_FALSE(TableMemory::fits(300 * mib));
}

} // namespace
