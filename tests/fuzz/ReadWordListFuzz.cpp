// Feeds arbitrary bytes to the word-list reader and to its UTF-8 decoder.
//
// The reader must give a table of noRows x noCols cells with noCols >= 1,
// every cell reachable and equal to what splitting the decoded text gives,
// and nothing logged for a file that opens. The decoder must agree with the toolkit's
// wxConvUTF8 on every well-formed UTF-8 string and refuse everything else;
// it refuses the few ill-formed strings that wxConvUTF8 lets through
// (overlong three- and four-byte forms, surrogates, code points above
// U+10FFFF), and only those.
#include "FileText.h"
#include "FuzzTarget.h"
#include "IO.h"

#include <cstdint>
#include <string>

#include <wx/strconv.h>

namespace {

using FuzzTarget::fail;

std::string inputPath;

bool isScalarValue(wxUint32 cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// The shortest UTF-8 form of a scalar value.
void appendUtf8(std::string& out, wxUint32 cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void checkDecoder(const char* bytes, size_t size)
{
    const bool toolkitAccepts = wxConvUTF8.ToWChar(nullptr, 0, bytes, size) != wxCONV_FAILED;
    const wxString toolkitText = toolkitAccepts ? wxString(bytes, wxConvUTF8, size) : wxString();

    // Well-formed UTF-8 is exactly what decodes to scalar values and encodes
    // back to the same bytes in shortest form.
    bool wellFormed = toolkitAccepts;
    std::string reencoded;
    for (wxUniChar ch : toolkitText) {
        if (!wellFormed)
            break;
        wellFormed = isScalarValue(ch.GetValue());
        if (wellFormed)
            appendUtf8(reencoded, ch.GetValue());
    }
    wellFormed = wellFormed && reencoded == std::string(bytes, size);

    wxString ours = "untouched";
    const bool oursAccepts = FileText::decodeUtf8(bytes, size, false, ours);
    if (oursAccepts != wellFormed)
        fail(wellFormed ? "decodeUtf8 refuses well-formed UTF-8" : "decodeUtf8 accepts ill-formed UTF-8");
    if (!oursAccepts) {
        if (ours != "untouched")
            fail("decodeUtf8 changed its output on failure");
        return;
    }
    if (ours != toolkitText)
        fail("decodeUtf8 and wxConvUTF8 give different text");

    wxString skipped;
    if (!FileText::decodeUtf8(bytes, size, true, skipped) || skipped != toolkitText.Mid(1))
        fail("decodeUtf8 does not drop exactly the first character");
}

void checkReader(const uint8_t* data, size_t size)
{
    FuzzTarget::writeInput(inputPath, data, size);

    PelvarIO io;
    io.setFileName(wxString::FromUTF8(inputPath));
    wxString** words = io.fileOpener();
    const unsigned long rows = io.getNumbOfRows();
    const unsigned long cols = io.getNumbOfCols();
    if (cols < 1)
        fail("a table without columns");
    if (!words || words != io.getSearchPointer())
        fail("no table");

    // fileOpener builds the table from the file's bytes; it must be the
    // table that counting and splitting the decoded text gives. Comparing
    // every cell also lets AddressSanitizer see any cell outside the table.
    const wxString text = io.getFileString();
    unsigned long textRows = 0, textCols = 0;
    io.countRows(&textRows, &textCols);
    if (textRows != rows || textCols != cols)
        fail("fileOpener and countRows count differently");

    unsigned long row = 0, col = 0;
    wxString cell;
    for (wxUniChar ch : text) {
        if (row == rows)
            break; // the last line, without its line end, makes no row
        if (ch != ',' && ch != '\n') {
            cell += ch;
            continue;
        }
        if (words[row][col] != cell)
            fail("a cell differs from the text");
        cell.clear();
        if (ch == ',') {
            ++col;
            continue;
        }
        while (++col < cols) {
            if (!words[row][col].empty())
                fail("a cell past the end of its line is not empty");
        }
        ++row;
        col = 0;
    }
    if (row != rows)
        fail("the table has more rows than the text");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_word_list_fuzz");
    inputPath = FuzzTarget::scratchPath("word-list.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkDecoder(reinterpret_cast<const char*>(data), size);
    checkReader(data, size);
    return 0;
}
