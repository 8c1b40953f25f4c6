// Reading a whole file into one text, as the word-list, collation,
// ignored-characters, languages and characters readers do.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "LargeArray.h"

namespace FileText {

// A file's bytes, in memory that is not cleared before the read fills it
// (see LargeArray): a large word list is touched once, by the read itself.
class Bytes {
public:
    const char* data() const { return storage_.data(); }
    char* data() { return storage_.data(); }
    size_t size() const { return size_; }
    size_t capacity() const { return storage_.size(); }
    // Room for at least capacity bytes, keeping the bytes there are.
    void reserve(size_t capacity);
    // The first size bytes count; size is not above capacity().
    void setSize(size_t size) { size_ = size; }
    void clear();

private:
    LargeArray<char> storage_;
    size_t size_ = 0;
};

// What a reader does with the first character of a file's text.
enum class FirstCharacter {
    Keep,     // read from the first character on
    DropMark, // a leading byte-order mark (U+FEFF) is set aside
    DropAny,  // the first character goes whatever it is (the old-search file)
};

// Reads a regular file whole into bytes. A file that is missing or cannot
// be read, a folder, a named pipe or a device, and a file too large for
// memory give false and one error in the toolkit's log naming the file and
// the reason. The open never blocks.
bool readRegularFile(const wxString& path, Bytes& bytes);

// The most a reader can use of its file, and what it reads the file as ("a
// characters file"), for the one error that refuses a larger file.
struct SizeLimit {
    size_t bytes;
    const char* readAs;
};

// readRegularFile for a reader that uses no more than the limit: a larger
// file gives false and is refused before more than one byte past the limit
// is read, however large it is or grows.
bool readRegularFile(const wxString& path, Bytes& bytes, const SizeLimit& limit);

// The platform's reading of line ends (see Platform.h): CR LF as LF where
// the platform reads so, and the text cut at a Ctrl-Z byte on Windows.
void applyLineEnds(Bytes& bytes);

// The bytes the UTF-8 readers decode: the file with the platform's line
// ends. False, and bytes empty, when the file was refused.
bool readTextBytes(const wxString& path, Bytes& bytes);

// Whether bytes with the platform's line ends are text: strict UTF-8 without
// a zero byte. UTF-16 and UTF-32 without their mark are valid UTF-8 full of
// zero bytes, and a zero byte would cut the text short wherever it meets
// the toolkit's C strings, so no reader takes one.
bool isText(const char* bytes, size_t length);

// Logs, in the one wording the readers share, that the file is not UTF-8
// text and so cannot be read as what it was to be ("a word list").
void logNotUtf8(const wxString& path, const char* readAs);

// How many leading bytes of well-formed UTF-8 text the rule sets aside.
size_t leadingBytes(const char* bytes, size_t length, FirstCharacter first);

// Decodes strict UTF-8 (see Utf8::isUtf8), less what the rule sets aside
// at the start. Returns false, leaving out untouched, when the bytes are not
// valid.
bool decodeUtf8(const char* bytes, size_t length, FirstCharacter first, wxString& out);

// The file as a reader that names it readAs sees it: readTextBytes decoded
// as UTF-8, less what the rule sets aside at the start. False, leaving text
// untouched, when the file was refused or is not text (see isText), which
// is logged once.
bool readText(const wxString& path, const char* readAs, FirstCharacter first, wxString& text);

} // namespace FileText
