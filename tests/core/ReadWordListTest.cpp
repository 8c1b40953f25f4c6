#include "IO.h"
#include "Platform.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows tableOf(PelvarIO& io)
{
    Rows rows;
    wxString** words = io.getSearchPointer();
    for (unsigned long r = 0; r < io.getNumbOfRows(); ++r) {
        rows.emplace_back();
        for (unsigned long c = 0; c < io.getNumbOfCols(); ++c)
            rows.back().push_back(words[r][c].utf8_string());
    }
    return rows;
}

TEST(ReadWordList, SmokeTwoRows)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("w.txt"), "\xEF\xBB\xBF" "a,b\nc\n"));
    PelvarIO io;
    io.setFileName(dir.file("w.txt"));
    io.fileOpener();
    EXPECT_EQ(2u, io.getNumbOfRows());
    EXPECT_EQ(2u, io.getNumbOfCols());
    EXPECT_EQ((Rows{{"a", "b"}, {"c", ""}}), tableOf(io));
}

} // namespace
