// Saving a result table: the file's format and how it reads back, writing
// over an old file or through a link, and failures that are reported and
// lose nothing.
#include "FileFaults.h"
#include "IO.h"
#include "LogCapture.h"
#include "Platform.h"
#include "PlatformColumns.h"
#include "Save.h"
#include "StringTable.h"
#include "TableOf.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

const std::string bom = "\xEF\xBB\xBF";
// Written out here rather than asked of the platform header, so that a
// wrong line end there fails these tests.
const std::string eol = Expected::eol();

bool save(const wxString& path, const StringTable& table)
{
    PelvarSave saver;
    saver.setRows(static_cast<int>(table.rowCount()));
    saver.setColumns(static_cast<int>(table.columnCount()));
    saver.setFilePath(path);
    saver.setArray(table.rows());
    return saver.saveFile();
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::instance().clear(); }
    TempWorkDir dir;
};

// ---- The file format ---------------------------------------------------------

struct FormatCase {
    const char* name;
    Cells cells;
    size_t columns;
    std::vector<std::string> lines;
};

class SaveFormat : public SaveTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SaveFormat, WritesMarkThenOneLinePerRow)
{
    const FormatCase& c = GetParam();
    const StringTable table = tableOf(c.cells, c.columns);
    const wxString path = dir.file("out.csv");
    ASSERT_TRUE(save(path, table)) << LogCapture::instance().dump();

    std::string expected = bom;
    for (const std::string& line : c.lines)
        expected += line + eol;
    EXPECT_EQ(expected, readBytes(path));
    EXPECT_EQ(std::vector<wxString>{"out.csv"}, namesIn(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SaveFormat,
    ::testing::Values(
        FormatCase{"noRows", {}, 3, {}},
        FormatCase{"noColumns", {{}, {}}, 0, {"", ""}},
        FormatCase{"emptyCells",
                   {{"a", "b", "c"}, {"a", "", "c"}, {"", "b", "c"}, {"", "", ""}, {"a", "", ""}, {"", "", "c"}},
                   3,
                   {"a,b,c", "a,,c", ",b,c", "", "a", ",,c"}},
        FormatCase{"cellsAsTheyAre", {{"a,b", " x ", "\"q\"\\"}}, 3, {"a,b, x ,\"q\"\\"}},
        FormatCase{"utf8",
                   {{wxString(L"\u00e4"), wxString(L"\u20ac"), wxString(L"\U0001D11E")}},
                   3,
                   {"\xC3\xA4,\xE2\x82\xAC,\xF0\x9D\x84\x9E"}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Read back as a word list, a saved table gives the same table: every row
// with its empty cells in every position, and a table whose last column is
// empty everywhere, which the reader cannot know of, comes back narrower.
TEST_F(SaveTest, SavedTableReadsBackAsTheSameTable)
{
    Cells rows;
    for (int mask = 0; mask < 16; ++mask) {
        std::vector<wxString> row;
        for (int c = 0; c < 4; ++c)
            row.push_back(mask & (1 << c) ? wxString::Format(L"\u00e4%d", c) : wxString());
        rows.push_back(row);
    }
    rows.push_back({"", "", "", "", ""});
    const StringTable table = tableOf(rows, 5);
    const wxString path = dir.file("round.txt");
    ASSERT_TRUE(save(path, table)) << LogCapture::instance().dump();

    PelvarIO reader;
    reader.setFileName(path);
    wxString** cells = reader.fileOpener();
    ASSERT_EQ(rows.size(), reader.getNumbOfRows());
    ASSERT_EQ(4u, reader.getNumbOfCols());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < 4; ++c)
            EXPECT_EQ(rows[r][c], cells[r][c]) << "row " << r << ", column " << c;
}

// The name does not choose the format: an .html name gets the same text.
TEST_F(SaveTest, SameTextWhateverTheName)
{
    const StringTable table = tableOf({{"<b>a</b>", "b"}}, 2);
    ASSERT_TRUE(save(dir.file("out.html"), table));
    EXPECT_EQ(bom + "<b>a</b>,b" + eol, readBytes(dir.file("out.html")));
}

TEST_F(SaveTest, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    const wxString path = dir.file("out.csv");
    ASSERT_TRUE(writeBytes(path, bom + "a much longer old content,with,cells" + eol + "and a second row" + eol));
    ASSERT_EQ(0, chmod(path.fn_str(), 0640));

    ASSERT_TRUE(save(path, tableOf({{"new"}}, 1)));
    EXPECT_EQ(bom + "new" + eol, readBytes(path));
    struct stat st;
    ASSERT_EQ(0, stat(path.fn_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ(std::vector<wxString>{"out.csv"}, namesIn(dir.path()));
}

// A target that is a symbolic link is written through, as opening it for
// writing would: the link stays and the file it names changes.
TEST_F(SaveTest, WritesThroughASymbolicLink)
{
    const wxString real = dir.file("real.csv");
    ASSERT_TRUE(writeBytes(real, "old"));
    ASSERT_EQ(0, symlink("real.csv", dir.file("link.csv").fn_str()));

    ASSERT_TRUE(save(dir.file("link.csv"), tableOf({{"x"}}, 1)));
    EXPECT_TRUE(wxFileName::Exists(dir.file("link.csv"), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_EQ(bom + "x" + eol, readBytes(real));
}

// ---- Failures: reported, nothing lost ----------------------------------------

struct FailureCase {
    const char* name;
    const char* target; // relative to the test folder
    const char* reason;
};

class SaveFailure : public SaveTest, public ::testing::WithParamInterface<FailureCase> {};

// Tests run as root, where permissions stop nothing, so these targets fail
// for reasons that hold for everyone.
TEST_P(SaveFailure, IsReportedAndChangesNothing)
{
    ASSERT_TRUE(writeBytes(dir.file("plain.txt"), "keep me"));
    ASSERT_TRUE(writeBytes(dir.file("folder/inside.txt"), "keep me too"));
    const std::vector<wxString> before = namesIn(dir.path());
    const wxString target = dir.file(GetParam().target);

    EXPECT_FALSE(save(target, tableOf({{"a", "b"}}, 2)));

    EXPECT_TRUE(LogCapture::instance().hasError({target, GetParam().reason})) << LogCapture::instance().dump();
    EXPECT_EQ(before, namesIn(dir.path()));
    EXPECT_EQ(std::vector<wxString>{"inside.txt"}, namesIn(dir.file("folder")));
    EXPECT_EQ("keep me", readBytes(dir.file("plain.txt")));
    EXPECT_EQ("keep me too", readBytes(dir.file("folder/inside.txt")));
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveFailure,
                         ::testing::Values(FailureCase{"targetIsAFolder", "folder", "folder"},
                                           FailureCase{"parentIsAFile", "plain.txt/out.csv", "Not a directory"},
                                           FailureCase{"folderMissing", "nowhere/out.csv", "No such file"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// A write that fails (here the process may not write files larger than a
// few kilobytes), at the end or halfway, leaves the old file whole and no
// partial file behind.
TEST_F(SaveTest, FailedWriteLeavesTheOldFileWhole)
{
    for (const size_t rows : {1000, 20000}) {
        LogCapture::instance().clear();
        const wxString path = dir.file("out.csv");
        ASSERT_TRUE(writeBytes(path, "old content"));
        const StringTable table = tableOf(Cells(rows, std::vector<wxString>{"a fairly long cell", "another"}), 2);

        bool written = true;
        {
            const FileSizeLimit limit(4096);
            written = save(path, table);
        }

        EXPECT_FALSE(written) << rows << " rows";
        EXPECT_TRUE(LogCapture::instance().hasError({path, "too large"})) << LogCapture::instance().dump();
        EXPECT_EQ("old content", readBytes(path));
        EXPECT_EQ(std::vector<wxString>{"out.csv"}, namesIn(dir.path()));
    }
}

// A file that can only be written over (it has a second name) and that the
// user may write but not read (mode 0200), so that a failed write could not
// be undone: what the file-size limit would stop halfway is refused before
// a byte of it changes.
TEST_F(SaveTest, WriteThatCouldNotBeUndoneIsRefusedFirst)
{
    const wxString path = dir.file("out.csv");
    const std::string old = bom + std::string(1892, 'o') + eol;
    ASSERT_TRUE(writeBytes(path, old));
    ASSERT_EQ(0, link(path.fn_str(), dir.file("second name.csv").fn_str()));
    ASSERT_EQ(0, chmod(path.fn_str(), 0200));
    ASSERT_TRUE(giveToUnprivilegedUser(path));
    ASSERT_EQ(0, chmod(dir.path().fn_str(), 0755));
    const StringTable table = tableOf(Cells(1000, std::vector<wxString>{"a fairly long cell", "another"}), 2);

    bool written = true;
    {
        const UnprivilegedScope user;
        if (user.failed())
            GTEST_SKIP() << "cannot switch to an unprivileged user";
        const FileSizeLimit limit(4096);
        written = save(path, table);
    }

    EXPECT_FALSE(written);
    EXPECT_TRUE(LogCapture::instance().hasError({path, "File too large"})) << LogCapture::instance().dump();
    EXPECT_TRUE(readBytes(path) == old) << "the old file was changed";
}

// Replacing by renaming would ignore a read-only target; it is refused.
TEST_F(SaveTest, ReadOnlyTargetIsRefused)
{
    const wxString path = dir.file("out.csv");
    ASSERT_TRUE(writeBytes(path, "protected"));
    ASSERT_EQ(0, chmod(path.fn_str(), 0444));
    ASSERT_EQ(0, chmod(dir.path().fn_str(), 0777));

    bool result = true;
    {
        const UnprivilegedScope user;
        if (user.failed())
            GTEST_SKIP() << "cannot switch to an unprivileged user";
        result = save(path, tableOf({{"a"}}, 1));
    }

    EXPECT_FALSE(result);
    EXPECT_TRUE(LogCapture::instance().hasError({path, "read-only"})) << LogCapture::instance().dump();
    EXPECT_EQ("protected", readBytes(path));
    EXPECT_EQ(std::vector<wxString>{"out.csv"}, namesIn(dir.path()));
}

} // namespace
