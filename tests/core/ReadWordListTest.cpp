// Reading a word list into a string table: the table each kind of file
// gives, the reader's steps, and the files and tables it refuses.
#include "FileText.h"
#include "IO.h"
#include "LogCapture.h"
#include "MemoryLimit.h"
#include "PlatformColumns.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sys/stat.h>

namespace {

const std::string BOM = "\xEF\xBB\xBF";

// The table a file must give: its column count and its rows, cells in UTF-8.
// Large tables are described by a function instead of being spelled out.
struct Table {
    unsigned long cols;
    std::vector<std::vector<std::string>> rows;
};

struct Shape {
    unsigned long rows;
    unsigned long cols;
    std::function<std::string(unsigned long row, unsigned long col)> cell;
};

// A file that is not UTF-8: the empty table and one error naming it.
struct NotUtf8 {};

using Outcome = std::variant<Table, Shape, NotUtf8>;

// What each platform value reads; windows and macos read as linux unless
// given.
struct Case {
    const char* name;
    std::function<std::string()> bytes;
    Outcome linux;
    std::optional<Outcome> windows = std::nullopt;
    std::optional<Outcome> macos = std::nullopt;

    const Outcome& expected() const
    {
        if (builtFor == Column::windows && windows)
            return *windows;
        if (builtFor == Column::macos && macos)
            return *macos;
        return linux;
    }
};

std::string cellsLine(unsigned long count)
{
    std::string line;
    for (unsigned long i = 0; i < count; ++i) {
        if (i)
            line += ',';
        line += "w" + std::to_string(i);
    }
    return line + "\n";
}

const Table EMPTY{1, {}};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        // Only a byte-order mark is set aside at the start.
        {"MarkIsSetAside", [] { return BOM + "a,b\nc\n"; }, Table{2, {{"a", "b"}, {"c", ""}}}},
        {"WithoutMarkNothingIsDropped", [] { return std::string("a,b\n"); }, Table{2, {{"a", "b"}}}},
        {"MultibyteFirstCharacterIsKept", [] { return u8(L"\u00e4b,c\n"); }, Table{2, {{u8(L"\u00e4b"), "c"}}}},
        {"DotOfAUserFileIsKept", [] { return std::string(".x,y\n"); }, Table{2, {{".x", "y"}}}},
        {"OnlyOneMarkIsSetAside", [] { return BOM + BOM + "a\n"; }, Table{1, {{BOM + "a"}}}},
        {"InvalidFirstByteFailsTheFile", [] { return std::string("\xFF" "a\n"); }, NotUtf8{}},

        // Rows and cells.
        {"EachLineEndEndsARow", [] { return BOM + "a\nb\n"; }, Table{1, {{"a"}, {"b"}}}},
        {"CellsSplitAtCommas", [] { return BOM + "ab,c\n"; }, Table{2, {{"ab", "c"}}}},
        {"EmptyCellsBetweenCommas", [] { return BOM + "a,,b\n"; }, Table{3, {{"a", "", "b"}}}},
        {"LoneComma", [] { return BOM + ",\n"; }, Table{2, {{"", ""}}}},
        {"EmptyLinesAreRows", [] { return BOM + "\n\n"; }, Table{1, {{""}, {""}}}},
        {"ShortRowsArePadded", [] { return BOM + "a,b,c\nd\n,e\n"; },
         Table{3, {{"a", "b", "c"}, {"d", "", ""}, {"", "e", ""}}}},
        {"SpacesAreKept", [] { return BOM + " a , b \n"; }, Table{2, {{" a ", " b "}}}},
        {"QuotesAndBackslashesAreOrdinary", [] { return BOM + "\"a,b\"\\,'c\n"; },
         Table{3, {{"\"a", "b\"\\", "'c"}}}},
        {"LatinAndCyrillicCells", [] { return BOM + u8(L"\u043a\u043e\u0442,cat\n\u00e5,\U0001F600\n"); },
         Table{2, {{u8(L"\u043a\u043e\u0442"), "cat"}, {u8(L"\u00e5"), u8(L"\U0001F600")}}}},

        // A last line without a line end is a row like the others.
        {"UnterminatedLastLineIsARow", [] { return BOM + "x,y\nz"; }, Table{2, {{"x", "y"}, {"z", ""}}}},
        {"UnterminatedLastLineWidens", [] { return BOM + "a\nb,c,d"; },
         Table{3, {{"a", "", ""}, {"b", "c", "d"}}}},
        {"OnlyAnUnterminatedLine", [] { return BOM + "a,b"; }, Table{2, {{"a", "b"}}}},
        {"UnterminatedEmptyCells", [] { return std::string("a,,"); }, Table{3, {{"a", "", ""}}}},

        // Files that read as empty text.
        {"EmptyFile", [] { return std::string(); }, EMPTY},
        {"OnlyTheMark", [] { return BOM; }, EMPTY},
        {"OnlyTheMarkAndALineEnd", [] { return BOM + "\n"; }, Table{1, {{""}}}},
        {"BrokenSequence", [] { return BOM + "a\n\xC3(\n"; }, NotUtf8{}},
        {"TruncatedSequenceAtEnd", [] { return BOM + "a\n\xE2\x82"; }, NotUtf8{}},
        {"StrayContinuationByte", [] { return BOM + "a\n\x80\n"; }, NotUtf8{}},
        {"OverlongForm", [] { return BOM + "a\n\xE0\x80\xAF\n"; }, NotUtf8{}},
        {"EncodedSurrogate", [] { return BOM + "a\n\xED\xA0\x80\n"; }, NotUtf8{}},
        {"AboveTheLastCodePoint", [] { return BOM + "a\n\xF4\x90\x80\x80\n"; }, NotUtf8{}},
        {"Utf16WithItsMark", [] { return std::string("\xFF\xFE" "a\0,\0b\0\n\0", 10); }, NotUtf8{}},

        // A zero byte anywhere in the text makes the file not text: UTF-16
        // and UTF-32 without their mark are valid UTF-8 full of them.
        {"ZeroByteBetweenRows", [] { return BOM + std::string("a\n\0b\n", 5); }, NotUtf8{}},
        {"ZeroByteInsideACell", [] { return BOM + std::string("a,b\0c\n", 6); }, NotUtf8{}},
        {"ZeroByteAtTheEnd", [] { return BOM + std::string("a\nb\n\0", 5); }, NotUtf8{}},
        {"ZeroByteDeepInALargeList",
         [] {
             std::string text = BOM;
             for (int row = 0; row < 300000; ++row)
                 text += "kala" + std::to_string(row) + ",fish\n";
             return text + std::string("\0x\n", 3);
         },
         NotUtf8{}},
        {"Utf16LittleEndianWithoutMark", [] { return std::string("a\0,\0b\0\n\0", 8); }, NotUtf8{}},
        {"Utf16BigEndianWithoutMark", [] { return std::string("\0a\0,\0b\0\n", 8); }, NotUtf8{}},
        {"Utf32WithoutMark", [] { return std::string("s\0\0\0\n\0\0\0", 8); }, NotUtf8{}},

        // CR LF reads as LF on windows and linux, Ctrl-Z ends the text on
        // windows only; macOS takes the bytes as they are.
        {"CrLfLineEnds", [] { return BOM + "a,b\r\nc\r\n"; }, Table{2, {{"a", "b"}, {"c", ""}}}, std::nullopt,
         Table{2, {{"a", "b\r"}, {"c\r", ""}}}},
        {"CrLfWithoutLastLineEnd", [] { return BOM + "a\r\nb"; }, Table{1, {{"a"}, {"b"}}}, std::nullopt,
         Table{1, {{"a\r"}, {"b"}}}},
        {"LoneCrIsNoLineEnd", [] { return BOM + "a\rb\r"; }, Table{1, {{"a\rb\r"}}}},
        {"CrBeforeCrLfStays", [] { return BOM + "a\r\r\n"; }, Table{1, {{"a\r"}}}, std::nullopt,
         Table{1, {{"a\r\r"}}}},
        {"CtrlZ", [] { return BOM + "a\n\x1A" "b\n"; }, Table{1, {{"a"}, {"\x1A" "b"}}}, Table{1, {{"a"}}}},
        {"InvalidBytesAfterCtrlZ", [] { return BOM + "a\n\x1A\xFF\n"; }, NotUtf8{}, Table{1, {{"a"}}}},
        {"ZeroByteAfterCtrlZ", [] { return BOM + std::string("a\n\x1A\0\n", 6); }, NotUtf8{}, Table{1, {{"a"}}}},

        // Size.
        {"LineOf100000Cells", [] { return BOM + cellsLine(100000); },
         Shape{1, 100000, [](unsigned long, unsigned long c) { return "w" + std::to_string(c); }}},
        {"MillionEmptyLines", [] { return BOM + std::string(1000000, '\n'); },
         Shape{1000000, 1, [](unsigned long, unsigned long) { return std::string(); }}},
    };
    return all;
}

std::string shown(const std::string& cell)
{
    std::string out;
    for (unsigned char ch : cell) {
        if (ch < 0x20) {
            char hex[8];
            snprintf(hex, sizeof hex, "<%02X>", ch);
            out += hex;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return "\"" + out + "\"";
}

// Compares every cell and reports only the first difference, so that a
// large table fails with one readable line.
void expectTable(PelvarIO& io, const Outcome& expected)
{
    Shape shape;
    if (std::holds_alternative<NotUtf8>(expected)) {
        shape = {0, 1, nullptr};
    } else if (const Table* t = std::get_if<Table>(&expected)) {
        shape = {t->rows.size(), t->cols, [t](unsigned long r, unsigned long c) {
                     return c < t->rows[r].size() ? t->rows[r][c] : std::string();
                 }};
        for (const auto& row : t->rows)
            ASSERT_EQ(t->cols, row.size()) << "the expected table is ragged";
    } else {
        shape = std::get<Shape>(expected);
    }

    ASSERT_EQ(shape.rows, io.getNumbOfRows());
    ASSERT_EQ(shape.cols, io.getNumbOfCols());
    wxString** words = io.getSearchPointer();
    ASSERT_NE(nullptr, words);
    for (unsigned long r = 0; r < shape.rows; ++r) {
        for (unsigned long c = 0; c < shape.cols; ++c) {
            const std::string want = shape.cell(r, c);
            const std::string got = words[r][c].utf8_string();
            if (got != want) {
                ADD_FAILURE() << "cell [" << r << "][" << c << "] is " << shown(got) << ", expected " << shown(want);
                return;
            }
        }
    }
}

class ReadWordList : public ::testing::TestWithParam<Case> {};

TEST_P(ReadWordList, GivesTheTable)
{
    const Case& c = GetParam();
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("list.txt"), c.bytes()));
    LogCapture::instance().clear();

    PelvarIO io;
    io.setFileName(dir.file("list.txt"));
    io.fileOpener();

    expectTable(io, c.expected());
    // A readable file is not reported; one that is not UTF-8 is, once.
    if (std::holds_alternative<NotUtf8>(c.expected())) {
        EXPECT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({dir.file("list.txt"), "not UTF-8"}))
            << LogCapture::instance().dump();
    } else {
        EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadWordList, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The reading and counting steps, which fileOpener is made of, work on the
// text less its mark, the unterminated last line included.
TEST(ReadWordListSteps, TextAndCountsCoverTheLastLine)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("list.txt"), BOM + u8(L"a,\u00e4\nb,c,d")));
    PelvarIO io;
    io.setFileName(dir.file("list.txt"));
    EXPECT_EQ(wxString(L"a,\u00e4\nb,c,d"), io.getFileString());
    unsigned long rows = 99, cols = 99;
    io.countRows(&rows, &cols);
    EXPECT_EQ(2u, rows);
    EXPECT_EQ(3u, cols);
}

// A file that is not text reads as empty text in the steps too.
TEST(ReadWordListSteps, TextOfAFileThatIsNotTextIsEmpty)
{
    TempWorkDir dir;
    for (const std::string& bytes : {BOM + std::string("a\n\0b\n", 5), BOM + "a\n\xFF\n"}) {
        ASSERT_TRUE(writeBytes(dir.file("list.txt"), bytes));
        PelvarIO io;
        io.setFileName(dir.file("list.txt"));
        EXPECT_EQ("", io.getFileString());
        unsigned long rows = 99, cols = 99;
        io.countRows(&rows, &cols);
        EXPECT_EQ(0u, rows);
        EXPECT_EQ(1u, cols);
    }
}

// The program's own old-search file has a "." where a word list has its
// mark, and loses its first character whatever it is, by whichever path it
// is named. A file of another name keeps it.
TEST(ReadWordListSteps, OldSearchFileLosesItsFirstCharacter)
{
    TempWorkDir dir;
    const wxString oldSearch = Expected::dataFile("settings_oldsearch");
    ASSERT_TRUE(writeBytes(dir.file(oldSearch), ".x,y\nz,w\n"));
    ASSERT_TRUE(writeBytes(dir.file("settings_oldsearch.txt"), ".x,y\n"));
    const Table dropped{2, {{"x", "y"}, {"z", "w"}}};
    for (const wxString& path : {oldSearch, dir.file(oldSearch), dir.file("./" + oldSearch)}) {
        SCOPED_TRACE(path.utf8_string());
        PelvarIO io;
        io.setFileName(path);
        io.fileOpener();
        expectTable(io, dropped);
        EXPECT_EQ("x,y\nz,w\n", io.getFileString());
    }
    PelvarIO other;
    other.setFileName(dir.file("settings_oldsearch.txt"));
    other.fileOpener();
    expectTable(other, Table{2, {{".x", "y"}}});
}

// Only regular files are read. The others give the empty table at once
// (a named pipe without a writer would block an open for ever, /dev/zero
// would be read until memory runs out) and one error naming the file.
TEST(ReadWordListFailures, OnlyRegularFilesAreRead)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("folder/inside.txt"), "x"));
    ASSERT_EQ(0, mkfifo(dir.file("pipe").fn_str(), 0600));
    const struct {
        wxString path;
        const char* reason;
    } cases[] = {
        {dir.file("missing.txt"), "No such file"},
        {dir.file("folder"), "a folder"},
        {dir.file("pipe"), "a named pipe"},
        {"/dev/zero", "a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.utf8_string());
        LogCapture::instance().clear();
        PelvarIO io;
        io.setFileName(c.path);
        io.fileOpener();
        expectTable(io, EMPTY);
        EXPECT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
        EXPECT_TRUE(LogCapture::instance().hasError({c.path, c.reason})) << LogCapture::instance().dump();
    }
}

// A few hundred kilobytes of ragged lines can ask for a table far larger
// than memory (every row as wide as the widest line). Such a file is refused
// with a log entry instead of ending the program.
TEST(ReadWordListFailures, TableLargerThanMemoryIsRefused)
{
    TempWorkDir dir;
    // Large enough to be read in several slices, each of which fails.
    ASSERT_TRUE(writeBytes(dir.file("ragged.txt"), BOM + std::string(600000, '\n') + std::string(600000, ',')));
    LogCapture::instance().clear();
    PelvarIO io;
    io.setFileName(dir.file("ragged.txt"));
    io.fileOpener();
    expectTable(io, EMPTY);
    EXPECT_TRUE(LogCapture::instance().hasError({dir.file("ragged.txt")})) << LogCapture::instance().dump();
}

// Under overcommit a table larger than the memory free is allocated all the
// same, and filling it makes the system swap or end the program. Under a
// limit on the process's memory, a table of many rows and a table of much
// text are refused with the usual error before memory of their size is
// touched (no more than reading the file's bytes touches, the sanitizer's
// shadow of them included), while a list well inside the limit reads as
// usual.
TEST(ReadWordListFailures, TableLargerThanTheMemoryFreeIsRefusedBeforeItIsMade)
{
    TempWorkDir dir;
    using MemoryLimit::mib;
    std::string text = BOM;
    const std::string cell(1000, 'x');
    while (text.size() < 32 * mib)
        text += cell + "," + cell + "\n";
    std::string small = BOM;
    for (int i = 0; i < 100000; ++i)
        small += "ab,cd\n";
    const struct {
        const char* name;
        std::string bytes;
        uint64_t margin;
        bool refused;
    } cases[] = {
        // 2,000,001 rows of 11 columns: 1 GB of cells from 2 MB, made in
        // blocks smaller than the limit, one for each core.
        {"rows.txt", BOM + std::string(2000000, '\n') + std::string(10, ',') + "\n", 256 * mib, true},
        // 128 MB of text from 32 MB.
        {"text.txt", text, 96 * mib, true},
        {"small.txt", small, 96 * mib, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.file(c.name);
        ASSERT_TRUE(writeBytes(path, c.bytes));
        uint64_t reading = 0;
        {
            const MemoryLimit::Touched measure;
            FileText::Bytes bytes;
            ASSERT_TRUE(FileText::readTextBytes(path, bytes));
            reading = measure.peakGrowth();
        }
        LogCapture::instance().clear();
        PelvarIO io;
        io.setFileName(path);
        uint64_t touched = 0;
        {
            MemoryLimit::Margin limit(c.margin);
            ASSERT_TRUE(limit.ok());
            const MemoryLimit::Touched measure;
            io.fileOpener();
            touched = measure.peakGrowth();
        }
        if (c.refused) {
            expectTable(io, EMPTY);
            ASSERT_EQ(1u, LogCapture::instance().entries().size()) << LogCapture::instance().dump();
            EXPECT_TRUE(LogCapture::instance().hasError({"Not enough memory", path})) << LogCapture::instance().dump();
            // A table given up on when the limit stopped it would have
            // touched about the whole margin.
            EXPECT_LT(touched, reading + c.margin / 2);
        } else {
            EXPECT_EQ(100000u, io.getNumbOfRows());
            EXPECT_EQ("cd", io.getColumn(99999, 1));
            EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
        }
    }
}

} // namespace
