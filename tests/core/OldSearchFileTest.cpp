// The old-search file: a result grid's cells as lines the word-list reader
// reads back, with the platform's line ends.
#include "IO.h"
#include "LogCapture.h"
#include "OldSearchFile.h"
#include "PlatformColumns.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/filefn.h>

namespace {

using Grid = std::vector<std::vector<wxString>>;

const std::string eol = Expected::eol();

// Adapts a Grid to the row count and cell callback that OldSearchFile::write takes; the callback
// reads grid[r][c] for every c below cols, so each row must hold at least cols cells.
bool writeGrid(const wxString& path, const Grid& grid, int cols)
{
    return OldSearchFile::write(path, static_cast<int>(grid.size()), cols,
                                [&grid](int r, int c) { return grid[r][c]; });
}

// One parameterised case: name becomes the instance's test name, and bytes is the whole file the
// write must leave, compared byte for byte.
struct FileCase {
    const char* name;
    Grid grid;
    int cols;
    std::string bytes;
};

// Each row is written as "." and then its cells joined by commas, with no quoting; so {"a", "b",
// ""} gives ".a,b," and keeps the comma before the empty cell, an empty grid gives an empty file,
// and non-ASCII text is UTF-8 with no byte order mark.
const FileCase fileCases[] = {
    {"EmptyCellsKeepTheirCommas", {{"a", "b", ""}, {"c", "d", "e"}}, 3, ".a,b," + eol + "c,d,e" + eol},
    {"NoRowsNoText", {}, 3, ""},
    {"OneEmptyCell", {{""}}, 1, "." + eol},
    {"NothingIsQuotedOrEscaped", {{"x,y", "\"q\""}}, 2, ".x,y,\"q\"" + eol},
    {"Utf8WithoutMark", {{L"\u00e4iti", L"\u043c\u0430\u0442\u044c"}}, 2,
     ".\xC3\xA4iti,\xD0\xBC\xD0\xB0\xD1\x82\xD1\x8C" + eol},
};

class OldSearchFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(OldSearchFileTest, WritesEveryRowAsALine)
{
    const FileCase& c = GetParam();
    TempWorkDir dir;
    const wxString path = dir.file("settings_oldsearch");
    // The file already holds a line, so an exact match shows that write replaces the content
    // rather than appending to it.
    ASSERT_TRUE(writeBytes(path, "older rows\n"));
    ASSERT_TRUE(writeGrid(path, c.grid, c.cols));
    EXPECT_EQ(c.bytes, readBytes(path));
}

// Test names come from each case's name, so the names must be distinct identifiers.
INSTANTIATE_TEST_SUITE_P(Grids, OldSearchFileTest, ::testing::ValuesIn(fileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Read back as a word list, the "." goes and the rows come back; a cell that
// held a comma becomes two and widens the table.
TEST(OldSearchFile, ReadsBackAsAWordList)
{
    TempWorkDir dir;
    const wxString path = dir.file(Expected::dataFile("settings_oldsearch"));
    ASSERT_TRUE(writeBytes(path, ""));
    const Grid grid = {{L"\u00e4iti", "mother", ""}, {L"\u043e\u0442\u0435\u0446", "fa,ther", "x"}};
    ASSERT_TRUE(writeGrid(path, grid, 3));

    PelvarIO reader;
    reader.setFileName(path);
    wxString** table = reader.fileOpener();
    // The row count stays 2, but "fa,ther" splits on its comma, so the widest row has 4 cells
    // rather than the 3 that were written.
    ASSERT_EQ(2u, reader.getNumbOfRows());
    ASSERT_EQ(4u, reader.getNumbOfCols());
    // The first row, one cell short of the widest, comes back with an empty fourth cell.
    const Grid expected = {{L"\u00e4iti", "mother", "", ""}, {L"\u043e\u0442\u0435\u0446", "fa", "ther", "x"}};
    for (size_t r = 0; r < expected.size(); ++r)
        for (size_t c = 0; c < expected[r].size(); ++c)
            EXPECT_EQ(expected[r][c], table[r][c]) << r << "," << c;
}

TEST(OldSearchFile, AFileThatCannotBeWrittenIsReportedAndLeftAlone)
{
    TempWorkDir dir;
    const wxString folder = dir.file("settings_oldsearch");
    ASSERT_TRUE(wxMkdir(folder));
    LogCapture::instance().clear();
    // The path is a directory, so opening it as a file fails; write must return false and log an
    // error that names the path.
    EXPECT_FALSE(writeGrid(folder, {{"a"}}, 1));
    EXPECT_TRUE(LogCapture::instance().hasError({folder})) << LogCapture::instance().dump();
    EXPECT_TRUE(wxDirExists(folder));
}

} // namespace
