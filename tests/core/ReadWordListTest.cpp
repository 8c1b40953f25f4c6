#include "IO.h"
#include "LogCapture.h"
#include "Platform.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

using Expected = std::variant<Table, Shape>;

struct Case {
    const char* name;
    std::function<std::string()> bytes;
    Expected expected;
    // Where the windows behaviour (text mode) reads the file differently.
    std::optional<Expected> onWindows = std::nullopt;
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
        // The first character is dropped whatever it is.
        {"MarkIsDropped", [] { return BOM + "a,b\nc\n"; }, Table{2, {{"a", "b"}, {"c", ""}}}},
        {"DotOfOldSearchIsDropped", [] { return std::string(".x,y\n"); }, Table{2, {{"x", "y"}}}},
        {"RealFirstCharacterIsDropped", [] { return std::string("a,b\n"); }, Table{2, {{"", "b"}}}},
        {"WholeMultibyteFirstCharacterIsDropped", [] { return u8(L"\u00e4b,c\n"); }, Table{2, {{"b", "c"}}}},
        {"InvalidFirstByteFailsTheFile", [] { return std::string("\xFF" "a\n"); }, EMPTY},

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

        // A last line without a line end adds no row but counts for the width.
        {"UnterminatedLastLineIsIgnored", [] { return BOM + "x,y\nz"; }, Table{2, {{"x", "y"}}}},
        {"UnterminatedLastLineWidens", [] { return BOM + "a\nb,c,d"; }, Table{3, {{"a", "", ""}}}},
        {"OnlyAnUnterminatedLine", [] { return BOM + "a,b"; }, Table{2, {}}},

        // Files that read as empty text.
        {"EmptyFile", [] { return std::string(); }, EMPTY},
        {"OnlyTheMark", [] { return BOM; }, EMPTY},
        {"OnlyTheMarkAndALineEnd", [] { return BOM + "\n"; }, Table{1, {{""}}}},
        {"BrokenSequence", [] { return BOM + "a\n\xC3(\n"; }, EMPTY},
        {"TruncatedSequenceAtEnd", [] { return BOM + "a\n\xE2\x82"; }, EMPTY},
        {"StrayContinuationByte", [] { return BOM + "a\n\x80\n"; }, EMPTY},
        {"OverlongForm", [] { return BOM + "a\n\xE0\x80\xAF\n"; }, EMPTY},
        {"EncodedSurrogate", [] { return BOM + "a\n\xED\xA0\x80\n"; }, EMPTY},
        {"AboveTheLastCodePoint", [] { return BOM + "a\n\xF4\x90\x80\x80\n"; }, EMPTY},

        // The text ends at the first zero byte, before it is decoded.
        {"ZeroByteEndsTheText", [] { return BOM + std::string("a\n\0b\n", 5); }, Table{1, {{"a"}}}},
        {"InvalidBytesAfterZeroAreNotRead", [] { return BOM + std::string("a\n\0\xFF\n", 5); }, Table{1, {{"a"}}}},

        // Text mode on windows; the bytes as they are elsewhere.
        {"CrLfLineEnds", [] { return BOM + "a,b\r\nc\r\n"; }, Table{2, {{"a", "b\r"}, {"c\r", ""}}},
         Table{2, {{"a", "b"}, {"c", ""}}}},
        {"LoneCrIsNoLineEnd", [] { return BOM + "a\rb\r"; }, EMPTY},
        {"CrBeforeCrLfStays", [] { return BOM + "a\r\r\n"; }, Table{1, {{"a\r\r"}}}, Table{1, {{"a\r"}}}},
        {"CtrlZ", [] { return BOM + "a\n\x1A" "b\n"; }, Table{1, {{"a"}, {"\x1A" "b"}}}, Table{1, {{"a"}}}},
        {"InvalidBytesAfterCtrlZ", [] { return BOM + "a\n\x1A\xFF\n"; }, EMPTY, Table{1, {{"a"}}}},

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
void expectTable(PelvarIO& io, const Expected& expected)
{
    Shape shape;
    if (const Table* t = std::get_if<Table>(&expected)) {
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

    expectTable(io, Platform::isWindows && c.onWindows ? *c.onWindows : c.expected);
    // Neither a readable file nor one that is not UTF-8 is reported.
    EXPECT_TRUE(LogCapture::instance().entries().empty()) << LogCapture::instance().dump();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadWordList, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The reading and counting steps, which fileOpener is made of, work on the
// text less its first character, the ignored last line included.
TEST(ReadWordListSteps, TextAndCountsCoverTheLastLine)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("list.txt"), BOM + u8(L"a,\u00e4\nb,c,d")));
    PelvarIO io;
    io.setFileName(dir.file("list.txt"));
    EXPECT_EQ(wxString(L"a,\u00e4\nb,c,d"), io.getFileString());
    unsigned long rows = 99, cols = 99;
    io.countRows(&rows, &cols);
    EXPECT_EQ(1u, rows);
    EXPECT_EQ(3u, cols);
}

// Files that cannot be read give the empty table and the toolkit's log
// entry naming the file.
TEST(ReadWordListFailures, UnreadableFilesAreLoggedAndReadAsEmpty)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("folder/inside.txt"), "x"));
    for (const wxString& path : {dir.file("missing.txt"), dir.file("folder")}) {
        SCOPED_TRACE(path.utf8_string());
        LogCapture::instance().clear();
        PelvarIO io;
        io.setFileName(path);
        io.fileOpener();
        expectTable(io, EMPTY);
        EXPECT_TRUE(LogCapture::instance().hasError({path})) << LogCapture::instance().dump();
    }
}

// A few hundred kilobytes of ragged lines can ask for a table far larger
// than memory (every row as wide as the widest line). Such a file is refused
// with a log entry instead of ending the program.
TEST(ReadWordListFailures, TableLargerThanMemoryIsRefused)
{
    TempWorkDir dir;
    ASSERT_TRUE(writeBytes(dir.file("ragged.txt"), BOM + std::string(200000, '\n') + std::string(200000, ',')));
    LogCapture::instance().clear();
    PelvarIO io;
    io.setFileName(dir.file("ragged.txt"));
    io.fileOpener();
    expectTable(io, EMPTY);
    EXPECT_TRUE(LogCapture::instance().hasError({dir.file("ragged.txt")})) << LogCapture::instance().dump();
}

} // namespace
