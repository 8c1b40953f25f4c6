// The settings files: what their bytes read as on each platform, line ends
// kept or added, and writes that fail or meet each other.
#include "FileFaults.h"
#include "OtherInstance.h"
#include "PlatformColumns.h"
#include "SettingsFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/filefn.h>

namespace {

const std::string bom = "\xEF\xBB\xBF";
// Written out here rather than asked of the platform header, so that a
// wrong line end there fails these tests.
const std::string eol = Expected::eol();

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { LogCapture::instance().clear(); }
    TempWorkDir dir;
};

std::vector<wxString> asText(const std::vector<std::string>& lines)
{
    std::vector<wxString> text;
    for (const std::string& line : lines)
        text.push_back(wxString::FromUTF8(line.data(), line.size()));
    return text;
}

std::vector<wxString> asText(const wxArrayString& lines)
{
    return std::vector<wxString>(lines.begin(), lines.end());
}

// ---- Reading -------------------------------------------------------------------

// What one platform reads: the lines, or a refusal.
struct Reading {
    bool readable;
    std::vector<std::string> lines;
};
const Reading refused{false, {}};
Reading lines(std::vector<std::string> l)
{
    return {true, std::move(l)};
}

struct ReadingCase {
    const char* name;
    std::string bytes;
    Reading windows, macos, linux;
};

const std::string utf16le = "\xFF\xFE";
const std::string utf16be = "\xFE\xFF";

const ReadingCase readingCases[] = {
    {"LineEnds", "a\r\nb\nc\rd", lines({"a", "b", "c", "d"}), lines({"a", "b", "c", "d"}),
     lines({"a", "b", "c", "d"})},
    // On macOS the mark is recognised and dropped, so the file is empty.
    {"MarkOnly", bom, lines({"\xEF\xBB\xBF"}), lines({}), lines({"\xEF\xBB\xBF"})},
    {"MarkThenLines", bom + "TRUE\r\n/\xC3\xA4/k.txt", lines({bom + "TRUE", "/\xC3\xA4/k.txt"}),
     lines({"TRUE", "/\xC3\xA4/k.txt"}), lines({bom + "TRUE", "/\xC3\xA4/k.txt"})},
    {"MarkInsideALine", "a" + bom, lines({"a" + bom}), lines({"a" + bom}), lines({"a" + bom})},
    // macOS drops the first; written back, the second must stay.
    {"TwoMarks", bom + bom + "x", lines({bom + bom + "x"}), lines({bom + "x"}), lines({bom + bom + "x"})},
    {"Utf16LittleEndian", utf16le + std::string("a\0\n\0\xE4\0", 6), refused, lines({"a", "\xC3\xA4"}), refused},
    {"Utf16BigEndianMarkOnly", utf16be, refused, lines({}), refused},
    {"Utf16SurrogatePair", utf16be + "\xD8\x34\xDD\x1E", refused, lines({"\xF0\x9D\x84\x9E"}), refused},
    {"Utf16LoneSurrogate", utf16le + std::string("\x00\xD8", 2), refused, refused, refused},
    {"Utf16HalfAUnit", utf16le + "a", refused, refused, refused},
    {"Utf32LittleEndian", std::string("\xFF\xFE\0\0x\0\0\0", 8), refused, lines({"x"}), refused},
    {"Utf32AboveUnicode", std::string("\0\0\xFE\xFF\0\x11\0\0", 8), refused, refused, refused},
    // Code points above U+10FFFF, which the toolkit's own decoder takes.
    {"AboveUnicode", "a\n\xF4\x90\x80\x80\n", refused, refused, refused},
    {"AboveUnicodeInAPath", "/home/\xF4\x99\x90\x93", refused, refused, refused},
    {"Overlong", "\xE0\x80\xAF", refused, refused, refused},
    {"Surrogate", "\xED\xA0\x80", refused, refused, refused},
    {"CutSequence", "ab\xC3", refused, refused, refused},
    // What the clean-up of stored expressions leaves of LF LF NUL.
    {"NulAfterEmptyLines", std::string("\n\n\0", 3), lines({"", "", std::string(1, '\0')}),
     lines({"", "", std::string(1, '\0')}), lines({"", "", std::string(1, '\0')})},
};

class ReadingTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadingCase> {};

// A file is refused only when its bytes do not decode: with one error that
// names it, and untouched. What is read, written back, reads the same.
TEST_P(ReadingTest, ReadsWhatTheBytesHoldOrRefusesThem)
{
    const ReadingCase& c = GetParam();
    const Reading& expected = inThisColumn(c.linux, c.windows, c.macos);
    const wxString path = dir.file("settings");
    ASSERT_TRUE(writeBytes(path, c.bytes));

    SettingsLines read;
    EXPECT_EQ(expected.readable, SettingsFile::open(read, path));
    if (!expected.readable) {
        EXPECT_EQ(1u, loggedErrors()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({path, "not UTF-8 text"}));
        EXPECT_TRUE(SettingsFile::readLines(path).empty());
        EXPECT_FALSE(SettingsFile::openOrCreate(read, path));
        EXPECT_EQ(c.bytes, readBytes(path));
        return;
    }
    EXPECT_EQ(0u, loggedErrors()) << LogCapture::instance().dump();
    EXPECT_EQ(asText(expected.lines), asText(read.texts()));
    ASSERT_TRUE(SettingsFile::write(read, path));
    EXPECT_EQ(asText(expected.lines), asText(SettingsFile::readLines(path)));
}

INSTANTIATE_TEST_SUITE_P(Bytes, ReadingTest, ::testing::ValuesIn(readingCases),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsFileTest, MissingFileReadsAsNoLines)
{
    EXPECT_TRUE(SettingsFile::readLines(dir.file("missing")).empty());
    SettingsLines read;
    EXPECT_FALSE(SettingsFile::open(read, dir.file("missing")));
}

// An empty file is empty only when it could be read.
TEST_F(SettingsFileTest, EmptyFileThatCannotBeReadIsRefused)
{
    const wxString path = dir.file("locked");
    ASSERT_TRUE(writeBytes(path, ""));
    ASSERT_EQ(0, chmod(path.fn_str(), 0));
    ASSERT_EQ(0, chmod(dir.path().fn_str(), 0755));
    UnprivilegedScope user;
    if (user.failed())
        GTEST_SKIP() << "cannot switch to an unprivileged user";
    SettingsLines read;
    EXPECT_FALSE(SettingsFile::open(read, path));
    EXPECT_TRUE(LogCapture::instance().hasError({"locked"})) << LogCapture::instance().dump();
}

// ---- Writing -------------------------------------------------------------------

TEST_F(SettingsFileTest, KeepsTheLineEndsItReadAndAddsThePlatformsOwn)
{
    const wxString path = dir.file("list");
    ASSERT_TRUE(writeBytes(path, "a\r\nb\nc\rd"));
    SettingsLines file;
    ASSERT_TRUE(SettingsFile::open(file, path));
    ASSERT_EQ(4u, file.count());
    file.add("e");
    file.insert("first", 0);
    ASSERT_TRUE(SettingsFile::write(file, path));
    // The last line had no line end: it gets the platform's before e.
    EXPECT_EQ("first" + eol + "a\r\nb\nc\rd" + eol + "e" + eol, readBytes(path));

    // Written back, the text is UTF-8 with no mark of its own added.
    ASSERT_TRUE(writeBytes(path, bom + "x\n"));
    ASSERT_TRUE(SettingsFile::open(file, path));
    ASSERT_TRUE(SettingsFile::write(file, path));
    EXPECT_EQ((builtFor == Column::macos ? "" : bom) + "x\n", readBytes(path));
}

TEST_F(SettingsFileTest, CreatesMissingFilesEmptyAndLeavesOthersAlone)
{
    const wxString path = dir.file("regex");
    EXPECT_TRUE(SettingsFile::createIfMissing(path));
    EXPECT_EQ("", readBytes(path));
    ASSERT_TRUE(writeBytes(path, "^ab\n"));
    EXPECT_TRUE(SettingsFile::createIfMissing(path));
    SettingsLines file;
    ASSERT_TRUE(SettingsFile::openOrCreate(file, path));
    EXPECT_EQ(1u, file.count());
    EXPECT_EQ("^ab\n", readBytes(path));

    EXPECT_FALSE(SettingsFile::createIfMissing(dir.file("no-such-folder/x")));
    EXPECT_TRUE(LogCapture::instance().hasError({"no-such-folder/x", "No such file"}))
        << LogCapture::instance().dump();
}

struct InTheWayCase {
    const char* name;
    // Puts something where the file path is to be made.
    bool (*arrange)(const wxString& path);
    const char* error; // the one error, "@" for the path; nullptr: the file is made
};

const InTheWayCase inTheWayCases[] = {
    {"Folder", [](const wxString& path) { return wxMkdir(path); }, "Could not create '@': it is a folder."},
    {"NamedPipe", [](const wxString& path) { return mkfifo(path.fn_str(), 0600) == 0; },
     "Could not create '@': it is a named pipe."},
    {"LinkToADevice", [](const wxString& path) { return symlink("/dev/null", path.fn_str()) == 0; },
     "Could not create '@': it is a device."},
    {"LinkLoop",
     [](const wxString& path) {
         return symlink("loop", path.fn_str()) == 0 && symlink(path.fn_str(), (path.BeforeLast('/') + "/loop").fn_str()) == 0;
     },
     "Could not create '@': Too many levels of symbolic links."},
    // Written through as every write is, the file is made where it leads.
    {"LinkLeadingNowhere", [](const wxString& path) { return symlink("made", path.fn_str()) == 0; }, nullptr},
};

class InTheWayTest : public SettingsFileTest, public ::testing::WithParamInterface<InTheWayCase> {};

// Making a missing file, alone or to change it, says once what is wrong.
TEST_P(InTheWayTest, SaysWhatStandsInTheFilesPlace)
{
    const InTheWayCase& c = GetParam();
    const wxString path = dir.file("settings_regex");
    ASSERT_TRUE(c.arrange(path));
    const std::vector<wxString> before = namesIn(dir.path());
    wxString error = c.error ? c.error : "";
    error.Replace("@", path);

    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "createIfMissing" : "update");
        LogCapture::instance().clear();
        bool changed = false;
        const bool made = alone ? SettingsFile::createIfMissing(path)
                                : SettingsFile::update(path, SettingsFile::Missing::Create, [&changed](SettingsLines&) {
                                      changed = true;
                                      return false;
                                  }) != SettingsFile::Outcome::NotRead;
        EXPECT_EQ(c.error == nullptr, made);
        EXPECT_EQ(!alone && c.error == nullptr, changed);
        if (c.error) {
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_EQ(error.utf8_string(), LogCapture::instance().entries()[0].text.utf8_string());
        } else {
            EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
            EXPECT_EQ("", readBytes(dir.file("made")));
            EXPECT_TRUE(S_ISLNK(statOf(path).st_mode));
        }
        const std::vector<wxString> withTheFile{"made", "settings_regex"};
        EXPECT_EQ(c.error ? before : withTheFile, namesIn(dir.path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, InTheWayTest, ::testing::ValuesIn(inTheWayCases),
                         [](const ::testing::TestParamInfo<InTheWayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsFileTest, ReplacingLinesLeavesOnlyTheNewOnes)
{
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
}

// ---- Writes that fail ------------------------------------------------------------

struct WriteFailureCase {
    const char* name;
    const char* reason;
    // Makes the write fail and tries it on target, which holds "old" + eol.
    bool (*attempt)(const wxString& target);
};

const WriteFailureCase writeFailureCases[] = {
    {"FileSizeLimit", "File too large",
     [](const wxString& target) {
         FileSizeLimit limit(4);
         return SettingsFile::replaceLines(target, wxArrayString(1, "a longer line"));
     }},
    {"LineThatCannotBeEncoded", "cannot be written as UTF-8",
     [](const wxString& target) {
         wxArrayString lines;
         lines.Add("a");
         lines.Add(wxString(wxUniChar(0x110000)));
         return SettingsFile::replaceLines(target, lines);
     }},
    // Refused for root too, whom the permission bits would not stop.
    {"ReadOnlyFile", "read-only",
     [](const wxString& target) {
         chmod(target.fn_str(), 0444);
         return SettingsFile::replaceLines(target, wxArrayString(1, "new"));
     }},
    {"FolderInTheFilesPlace", "folder",
     [](const wxString& target) {
         const wxString folder = target + ".d";
         wxMkdir(folder);
         return SettingsFile::replaceLines(folder, wxArrayString(1, "new"));
     }},
};

class WriteFailureTest : public SettingsFileTest, public ::testing::WithParamInterface<WriteFailureCase> {};

// False, one error naming the file and the reason, the old file whole and no
// temporary file left.
TEST_P(WriteFailureTest, IsReportedOnceAndChangesNothing)
{
    const WriteFailureCase& c = GetParam();
    const wxString target = dir.file("settings_regex");
    ASSERT_TRUE(writeBytes(target, "old" + eol));
    std::vector<wxString> before = namesIn(dir.path());

    EXPECT_FALSE(c.attempt(target));

    EXPECT_EQ(1u, loggedErrors()) << LogCapture::instance().dump();
    EXPECT_TRUE(LogCapture::instance().hasError({"settings_regex", c.reason})) << LogCapture::instance().dump();
    EXPECT_EQ("old" + eol, readBytes(target));
    std::vector<wxString> after = namesIn(dir.path());
    after.erase(std::remove(after.begin(), after.end(), "settings_regex.d"), after.end());
    EXPECT_EQ(before, after);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFailureTest, ::testing::ValuesIn(writeFailureCases),
                         [](const ::testing::TestParamInfo<WriteFailureCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Two instances at once -------------------------------------------------------

// Where two instances write the same settings file.
enum class Sharing {
    Replaced,
    HardLinked,          // a second name keeps the file from being replaced
    FolderNotWritable,   // no lock file can be made: the file itself is locked
};

struct TwoInstancesCase {
    const char* name;
    Sharing sharing;
};

const TwoInstancesCase twoInstancesCases[] = {
    {"Replaced", Sharing::Replaced},
    {"HardLinkedWrittenInPlace", Sharing::HardLinked},
    {"FolderNotWritableWrittenInPlace", Sharing::FolderNotWritable},
};

class TwoInstancesTest : public SettingsFileTest, public ::testing::WithParamInterface<TwoInstancesCase> {};

// Two instances each add 1,000 lines, one change at a time, as the file
// list and the stored expressions do: every line of both is kept, each
// instance's in its own order, with no byte past the end of a write.
TEST_P(TwoInstancesTest, KeepEachOthersLines)
{
    constexpr int additions = 1000;
    const Sharing sharing = GetParam().sharing;
    const TempWorkDir memory(false, true);
    const wxString folder = memory.file("data");
    const wxString path = folder + "/settings_regex";
    ASSERT_TRUE(writeBytes(path, "first" + eol));
    std::vector<wxString> names{"settings_regex"};
    if (sharing == Sharing::HardLinked) {
        ASSERT_EQ(0, link(path.fn_str(), (folder + "/second name").fn_str()));
        names.insert(names.begin(), "second name");
    }
    const ino_t inode = statOf(path).st_ino;
    const bool unprivileged = sharing == Sharing::FolderNotWritable;
    std::unique_ptr<UnwritableFolder> locked;
    if (unprivileged) {
        locked = std::make_unique<UnwritableFolder>(memory.path(), folder, std::vector<wxString>{path});
        ASSERT_TRUE(locked->ok());
    }

    OtherInstance one = OtherInstance::adding(path, additions, "one", unprivileged);
    OtherInstance two = OtherInstance::adding(path, additions, "two", unprivileged);
    ASSERT_TRUE(one.started() && two.started());
    const int ends[] = {one.finish(), two.finish()};
    if (ends[0] == 5 || ends[1] == 5)
        GTEST_SKIP() << "cannot switch to an unprivileged user";
    EXPECT_EQ(0, ends[0]) << "1: a change found the file cut or empty, 2: a write failed";
    EXPECT_EQ(0, ends[1]);

    const std::string bytes = readBytes(path);
    EXPECT_EQ(std::string::npos, bytes.find('\0')) << "a write left zero bytes past its end";
    const wxArrayString lines = SettingsFile::readLines(path);
    ASSERT_EQ(1u + 2 * additions, lines.size());
    EXPECT_EQ("first", lines[0]);
    for (const wxString prefix : {"one", "two"}) {
        int next = 0;
        for (const wxString& line : lines)
            if (line.StartsWith(prefix + " ") && line == wxString::Format("%s %d", prefix, next))
                ++next;
        EXPECT_EQ(additions, next) << prefix << "'s lines are not all there in order";
    }
    EXPECT_EQ(names, namesIn(folder)) << "a lock or temporary file was left behind";
    if (sharing != Sharing::Replaced) {
        EXPECT_EQ(inode, statOf(path).st_ino) << "the file was not written in place";
    }
    if (sharing == Sharing::HardLinked) {
        EXPECT_EQ(bytes, readBytes(folder + "/second name"));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TwoInstancesTest, ::testing::ValuesIn(twoInstancesCases),
                         [](const ::testing::TestParamInfo<TwoInstancesCase>& info) {
                             return std::string(info.param.name);
                         });

struct WaitingCase {
    const char* name;
    bool (*change)(const wxString& path);
    std::vector<std::string> after; // the file's lines afterwards
};

const WaitingCase waitingCases[] = {
    {"ReplacingLines", [](const wxString& path) { return SettingsFile::replaceLines(path, wxArrayString(1, "mine")); },
     {"mine"}},
    {"Writing",
     [](const wxString& path) {
         SettingsLines lines;
         lines.add("mine");
         return SettingsFile::write(lines, path);
     },
     {"mine"}},
    {"Updating",
     [](const wxString& path) {
         return SettingsFile::update(path, SettingsFile::Missing::Create, [](SettingsLines& lines) {
                    lines.add("mine");
                    return true;
                }) == SettingsFile::Outcome::Written;
     },
     {"old", "other", "mine"}},
};

class WaitingTest : public SettingsFileTest, public ::testing::WithParamInterface<WaitingCase> {};

// A change made while another instance holds the file's lock comes after
// the other's, and an update sees the other's line.
TEST_P(WaitingTest, ComesAfterTheOtherInstancesChange)
{
    const wxString path = dir.file("settings_font");
    ASSERT_TRUE(writeBytes(path, "old" + eol));
    OtherInstance other = OtherInstance::holding(path, "other");
    ASSERT_TRUE(other.started());

    EXPECT_TRUE(GetParam().change(path)) << LogCapture::instance().dump();

    EXPECT_EQ(0, other.finish());
    std::string after;
    for (const std::string& line : GetParam().after)
        after += line + eol;
    EXPECT_EQ(after, readBytes(path));
    EXPECT_EQ(std::vector<wxString>{"settings_font"}, namesIn(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Changes, WaitingTest, ::testing::ValuesIn(waitingCases),
                         [](const ::testing::TestParamInfo<WaitingCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
