// The settings files: decoding per platform, line ends kept or added, and
// writing back without a byte-order mark.
#include "Platform.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::string bom = "\xEF\xBB\xBF";
const std::string eol = Platform::lineEnd();

TEST(SettingsFile, KeepsTheLineEndsItReadAndAddsThePlatformsOwn)
{
    TempWorkDir dir;
    const wxString path = dir.file("list");
    ASSERT_TRUE(writeBytes(path, "a\r\nb\nc\rd"));
    wxTextFile file;
    ASSERT_TRUE(SettingsFile::open(file, path));
    ASSERT_EQ(4u, file.GetLineCount());
    SettingsFile::addLine(file, "e");
    SettingsFile::insertLine(file, "first", 0);
    ASSERT_TRUE(SettingsFile::write(file));
    // The last line had no line end: it gets the platform's before e.
    EXPECT_EQ("first" + eol + "a\r\nb\nc\rd" + eol + "e" + eol, readBytes(path));
}

TEST(SettingsFile, ByteOrderMarkStaysOnWindowsAndIsDroppedOnMacos)
{
    TempWorkDir dir;
    const wxString path = dir.file("pref");
    ASSERT_TRUE(writeBytes(path, bom + u8(L"TRUE\n/\u00e4/k.txt\n")));
    const wxArrayString lines = SettingsFile::readLines(path);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Platform::isMacos ? wxString("TRUE") : wxString(L"\uFEFFTRUE"), lines[0]);
    EXPECT_EQ(wxString(L"/\u00e4/k.txt"), lines[1]);

    // Written back, the text is UTF-8 with no mark of its own added.
    wxTextFile file;
    ASSERT_TRUE(SettingsFile::open(file, path));
    ASSERT_TRUE(SettingsFile::write(file));
    EXPECT_EQ((Platform::isMacos ? "" : bom) + u8(L"TRUE\n/\u00e4/k.txt\n"), readBytes(path));
}

TEST(SettingsFile, MissingOrInvalidFilesReadAsNoLines)
{
    TempWorkDir dir;
    EXPECT_TRUE(SettingsFile::readLines(dir.file("missing")).empty());
    ASSERT_TRUE(writeBytes(dir.file("bad"), "ab\xC3(\n"));
    EXPECT_TRUE(SettingsFile::readLines(dir.file("bad")).empty());
}

TEST(SettingsFile, CreatesMissingFilesEmptyAndLeavesOthersAlone)
{
    TempWorkDir dir;
    const wxString path = dir.file("regex");
    EXPECT_TRUE(SettingsFile::createIfMissing(path));
    EXPECT_EQ("", readBytes(path));
    ASSERT_TRUE(writeBytes(path, "^ab\n"));
    EXPECT_TRUE(SettingsFile::createIfMissing(path));
    wxTextFile file;
    ASSERT_TRUE(SettingsFile::openOrCreate(file, path));
    EXPECT_EQ(1u, file.GetLineCount());
    EXPECT_EQ("^ab\n", readBytes(path));
    EXPECT_FALSE(SettingsFile::createIfMissing(dir.file("no-such-folder/x")));
}

// Text that does not decode must not pass for an empty file, or the next
// write would replace the user's lines with nothing.
TEST(SettingsFile, UndecodableFileDoesNotOpen)
{
    TempWorkDir dir;
    const wxString path = dir.file("bad");
    ASSERT_TRUE(writeBytes(path, "ab\xC3(\n"));
    wxTextFile file;
    EXPECT_FALSE(SettingsFile::open(file, path));
    EXPECT_FALSE(SettingsFile::openOrCreate(file, path));
    EXPECT_EQ("ab\xC3(\n", readBytes(path));

    ASSERT_TRUE(writeBytes(path, ""));
    EXPECT_TRUE(SettingsFile::open(file, path)) << "an empty file is a file without lines";
}

TEST(SettingsFile, ReplacingLinesLeavesOnlyTheNewOnes)
{
    TempWorkDir dir;
    const wxString path = dir.file("font");
    ASSERT_TRUE(writeBytes(path, "Old\r\n1\n2\n3\n4\n5\n6"));
    wxArrayString lines;
    lines.Add(wxString(L"Doulos \u00e4"));
    lines.Add("10");
    ASSERT_TRUE(SettingsFile::replaceLines(path, lines));
    EXPECT_EQ(u8(L"Doulos \u00e4") + eol + "10" + eol, readBytes(path));

    // A missing file is made; no lines give an empty one.
    ASSERT_TRUE(SettingsFile::replaceLines(dir.file("counter"), wxArrayString(1, "1")));
    EXPECT_EQ("1" + eol, readBytes(dir.file("counter")));
    ASSERT_TRUE(SettingsFile::replaceLines(path, wxArrayString()));
    EXPECT_EQ("", readBytes(path));

    // Lines that could not be read are replaced as well.
    ASSERT_TRUE(writeBytes(path, "ab\xC3(\n"));
    ASSERT_TRUE(SettingsFile::replaceLines(path, wxArrayString(1, "1")));
    EXPECT_EQ("1" + eol, readBytes(path));
    EXPECT_FALSE(SettingsFile::replaceLines(dir.file("no-such-folder/x"), wxArrayString(1, "1")));
}

} // namespace
