// Orders rows made of arbitrary bytes by a collation and ignored characters
// made of them, with the switches taken from the first byte.
//
// Every entry of the ordered row pointers must be a row of the table, each
// row once, in the literal ordering's order, equal keys included.
//
// The input: a first byte whose bits 0 and 1 turn comparison from the end
// and case folding on, bits 2 and 3 leave that many of the last rows out of
// the ordering, and bits 4 to 7 choose the column (modulo the column count);
// then lines ended by LF: the collation, the ignored-characters file's one
// line, and the rows, their cells separated by commas.
#include "CollationTestAccess.h"
#include "FileModel.h"
#include "FuzzTarget.h"
#include "IgnoredCharsModel.h"
#include "LiteralOrdering.h"
#include "StringTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string ignoredPath;

struct Input {
    bool reversed = false;
    bool ignoreCase = false;
    size_t leftOut = 0;
    size_t columnChoice = 0;
    wxString collation;
    std::string ignoredLine;
    std::vector<std::vector<wxString>> rows;
};

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));
    return lines;
}

Input parse(const std::string& bytes)
{
    Input input;
    if (bytes.empty())
        return input;
    const unsigned char switches = static_cast<unsigned char>(bytes[0]);
    input.reversed = switches & 1;
    input.ignoreCase = switches & 2;
    input.leftOut = (switches >> 2) & 3;
    input.columnChoice = switches >> 4;

    const std::vector<std::string> lines = linesOf(bytes.substr(1));
    input.collation = FileModel::decodeLeniently(lines[0]);
    if (lines.size() > 1)
        input.ignoredLine = lines[1];
    for (size_t i = 2; i < lines.size(); ++i) {
        std::vector<wxString> cells(1);
        for (wxUniChar c : FileModel::decodeLeniently(lines[i])) {
            if (c == ',')
                cells.emplace_back();
            else
                cells.back() += c;
        }
        input.rows.push_back(cells);
    }
    return input;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("order_rows_fuzz");
    ignoredPath = FuzzTarget::scratchPath("ignored.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input input = parse(FuzzTarget::bytesOf(data, size));

    const std::string ignoredFile = input.ignoredLine + "\n";
    FuzzTarget::writeFile(ignoredPath, ignoredFile);
    {
        FuzzTarget::KeptLog log;
        PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(ignoredPath));
        log.check(!FileModel::readsAsText(ignoredFile), {ignoredPath, "not UTF-8 text"},
                  "loading the ignored characters");
    }
    const std::vector<CharsToBeIgnored> table =
        ignoredPairsOf(FileModel::readText(ignoredFile, FileModel::FirstCharacter::Kept));

    size_t columns = 1;
    for (const std::vector<wxString>& row : input.rows)
        columns = std::max(columns, row.size());
    StringTable words(input.rows.size(), columns);
    std::unordered_map<wxString*, size_t> rowNumber;
    for (size_t r = 0; r < input.rows.size(); ++r) {
        std::copy(input.rows[r].begin(), input.rows[r].end(), words.rows()[r]);
        rowNumber.emplace(words.rows()[r], r);
    }
    const int rows = static_cast<int>(input.rows.size());
    const int ordered = rows - static_cast<int>(std::min(input.rows.size(), input.leftOut));
    const int column = static_cast<int>(input.columnChoice % columns);

    PelvarCollation::setReversedCollation(input.reversed);
    PelvarCollation::setIgnoreCase(input.ignoreCase);
    PelvarCollation collation(words.rows(), rows);
    collation.setCollationString(input.collation);
    collation.sortArray(words.rows(), ordered, column);
    wxString** const sorted = collation.getSortedPointer();

    LiteralOrdering literal(input.collation, table, input.reversed, input.ignoreCase);
    const std::vector<wxString*> expected = literal.order(words.rows(), ordered, column);
    PelvarCollation::setReversedCollation(false);
    PelvarCollation::setIgnoreCase(false);

    std::vector<bool> seen(input.rows.size());
    for (int i = 0; i < ordered; ++i) {
        const auto found = rowNumber.find(sorted[i]);
        if (found == rowNumber.end())
            FuzzTarget::fail("entry " + std::to_string(i) + " is not a row of the table");
        if (seen[found->second])
            FuzzTarget::fail("row " + std::to_string(found->second) + " is ordered twice");
        seen[found->second] = true;
        if (found->second >= static_cast<size_t>(ordered))
            FuzzTarget::fail("row " + std::to_string(found->second) + " was left out of the ordering");
        if (sorted[i] != expected[i])
            FuzzTarget::fail("entry " + std::to_string(i) + " holds row " + std::to_string(found->second)
                             + ", not row " + std::to_string(rowNumber.at(expected[i])) + " (\""
                             + sorted[i][column].utf8_string() + "\" against \""
                             + expected[i][column].utf8_string() + "\")");
    }
    return 0;
}
