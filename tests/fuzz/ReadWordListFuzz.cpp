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
#include "IO.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <wx/init.h>
#include <wx/log.h>
#include <wx/strconv.h>

namespace {

std::string inputPath;

[[noreturn]] void fail(const char* what)
{
    fprintf(stderr, "read_word_list_fuzz: %s\n", what);
    abort();
}

// Any log entry for a file that opens is a fault: invalid UTF-8 reads as
// empty without a report, and a fuzz input is far too small to be refused
// for memory.
class FailOnLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override
    {
        fprintf(stderr, "unexpected log entry: %s\n", msg.utf8_string().c_str());
        fail("the reader logged");
    }
};

void removeInput()
{
    unlink(inputPath.c_str());
}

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
    FILE* f = fopen(inputPath.c_str(), "wb");
    if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0)
        fail("cannot write the input file");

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
    static wxInitializer wx;
    if (!wx.IsOk())
        fail("cannot start wxWidgets");
    wxLog::SetActiveTarget(new FailOnLog);

    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrom-fuzz-XXXXXX";
    const int fd = mkstemp(&pattern[0]);
    if (fd < 0)
        fail("cannot make the input file");
    close(fd);
    inputPath = pattern;
    atexit(removeInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkDecoder(reinterpret_cast<const char*>(data), size);
    checkReader(data, size);
    return 0;
}
