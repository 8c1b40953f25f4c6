// Feeds arbitrary bytes to the word-list reader and to its UTF-8 decoder.
//
// The reader must give the table of a literal model of the reading rules:
// the text ends at a Ctrl-Z on windows, CR LF reads as LF except on macos, a
// text that holds a zero byte is not text, a leading byte-order mark is set
// aside, every line is a row (the last one too, with or without its line
// end), cells split at commas, rows padded to the widest. A file that is not
// UTF-8 text gives 0 rows and 1 column and exactly one error saying so; any
// other log entry is a fault. The decoder must agree with the toolkit's wxConvUTF8 on every
// well-formed UTF-8 string and refuse everything else; it refuses the few
// ill-formed strings that wxConvUTF8 lets through (overlong three- and
// four-byte forms, surrogates, code points above U+10FFFF), and only those.
#include "FileModel.h"
#include "FileText.h"
#include "FuzzTarget.h"
#include "IO.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/strconv.h>

namespace {

using FuzzTarget::fail;

std::string inputPath;

// The log entries of one input: a fuzz input is far too small to be
// refused for memory, so only the not-UTF-8 error may appear. The harness's
// own target fails on any.
FuzzTarget::KeptLog* logged = nullptr;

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

// Well-formed UTF-8 is exactly what the toolkit decodes to scalar values
// that encode back to the same bytes in shortest form. The text goes to
// toolkitText.
bool wellFormedUtf8(const char* bytes, size_t size, wxString& toolkitText)
{
    const bool toolkitAccepts = wxConvUTF8.ToWChar(nullptr, 0, bytes, size) != wxCONV_FAILED;
    toolkitText = toolkitAccepts ? wxString(bytes, wxConvUTF8, size) : wxString();
    bool wellFormed = toolkitAccepts;
    std::string reencoded;
    for (wxUniChar ch : toolkitText) {
        if (!wellFormed)
            break;
        wellFormed = isScalarValue(ch.GetValue());
        if (wellFormed)
            appendUtf8(reencoded, ch.GetValue());
    }
    return wellFormed && reencoded == std::string(bytes, size);
}

const wxUniChar byteOrderMark(0xFEFF);

void checkDecoder(const char* bytes, size_t size)
{
    wxString toolkitText;
    const bool wellFormed = wellFormedUtf8(bytes, size, toolkitText);

    wxString ours = "untouched";
    const bool oursAccepts = FileText::decodeUtf8(bytes, size, FileText::FirstCharacter::Keep, ours);
    if (oursAccepts != wellFormed)
        fail(wellFormed ? "decodeUtf8 refuses well-formed UTF-8" : "decodeUtf8 accepts ill-formed UTF-8");
    if (!oursAccepts) {
        if (ours != "untouched")
            fail("decodeUtf8 changed its output on failure");
        return;
    }
    if (ours != toolkitText)
        fail("decodeUtf8 and wxConvUTF8 give different text");

    wxString withoutMark;
    const wxString expected =
        !toolkitText.empty() && toolkitText[0] == byteOrderMark ? toolkitText.Mid(1) : toolkitText;
    if (!FileText::decodeUtf8(bytes, size, FileText::FirstCharacter::DropMark, withoutMark)
        || withoutMark != expected)
        fail("decodeUtf8 does not set aside exactly a leading byte-order mark");
}

// The bytes the reader decodes, by the model's rules.
std::string modelBytes(const uint8_t* data, size_t size)
{
    std::string bytes = FuzzTarget::bytesOf(data, size);
    if (FileModel::endsAtCtrlZ)
        bytes = FileModel::upToFirstCtrlZ(bytes);
    return FileModel::readsCrLfAsLf ? FileModel::crLfAsLf(bytes) : bytes;
}

// The model's table: every line a row, cells split at commas.
std::vector<std::vector<wxString>> modelRows(const wxString& text)
{
    std::vector<std::vector<wxString>> rows;
    if (text.empty())
        return rows;
    rows.emplace_back(1);
    for (wxUniChar ch : text) {
        if (ch == '\n')
            rows.emplace_back(1);
        else if (ch == ',')
            rows.back().emplace_back();
        else
            rows.back().back() += ch;
    }
    if (text.Last() == '\n')
        rows.pop_back();
    return rows;
}

void checkReader(const uint8_t* data, size_t size)
{
    FuzzTarget::writeInput(inputPath, data, size);

    const std::string bytes = modelBytes(data, size);
    wxString text;
    // A word list's text holds no zero byte: one makes the file not text.
    const bool isText =
        bytes.find('\0') == std::string::npos && wellFormedUtf8(bytes.data(), bytes.size(), text);
    if (!text.empty() && text[0] == byteOrderMark)
        text.erase(0, 1);

    logged->clear();
    PelvarIO io;
    io.setFileName(wxString::FromUTF8(inputPath));
    wxString** words = io.fileOpener();
    const unsigned long rows = io.getNumbOfRows();
    const unsigned long cols = io.getNumbOfCols();
    if (!words || words != io.getSearchPointer())
        fail("no table");

    if (!isText) {
        if (rows != 0 || cols != 1)
            fail("a file that is not UTF-8 text does not give 0 rows and 1 column");
        logged->check(true, {"not UTF-8"}, "a file that is not UTF-8 text");
        if (io.getFileString() != "")
            fail("getFileString gives text of a file that is not text");
        return;
    }
    logged->check(false, {}, "the reader");

    const std::vector<std::vector<wxString>> model = modelRows(text);
    size_t widest = 1;
    for (const auto& row : model)
        widest = std::max(widest, row.size());
    if (rows != model.size() || cols != widest)
        fail("the table's size differs from the model's");
    // Comparing every cell also lets AddressSanitizer see any cell outside
    // the table.
    for (unsigned long r = 0; r < rows; ++r) {
        for (unsigned long c = 0; c < cols; ++c) {
            const wxString want = c < model[r].size() ? model[r][c] : wxString();
            if (words[r][c] != want)
                fail("a cell differs from the model");
        }
    }

    // The reading and counting steps agree with fileOpener.
    if (io.getFileString() != text)
        fail("getFileString differs from the model's text");
    unsigned long textRows = 0, textCols = 0;
    io.countRows(&textRows, &textCols);
    if (textRows != rows || textCols != cols)
        fail("fileOpener and countRows count differently");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_word_list_fuzz");
    inputPath = FuzzTarget::scratchPath("word-list.txt");
    logged = new FuzzTarget::KeptLog;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkDecoder(reinterpret_cast<const char*>(data), size);
    checkReader(data, size);
    return 0;
}
