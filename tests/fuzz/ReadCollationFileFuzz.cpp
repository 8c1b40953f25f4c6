// Feeds arbitrary bytes to the collation reader as a collation file, and
// compares words drawn from them under the collation it reads.
//
// The collation string must be the model's text of the file less its first
// character, and the search's first-line check must pass exactly when the
// first line of that text holds an even number of characters (a file of no
// text at all has no first line). A file that is not text must be reported
// once by each reading, as a collation file, and as an ignored-characters
// file when read as one. Each word must compare with itself and with the
// next word, both ways round, as the literal comparison says, from the
// beginning and from the end, with case folded and not, once with no
// ignored characters and once with the pairs the same bytes make as an
// ignored-characters file.
#include "CollationTestAccess.h"
#include "FileModel.h"
#include "FuzzTarget.h"
#include "IgnoredCharsModel.h"
#include "LiteralOrdering.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string collationPath;
std::string emptyPath;

// Every comparison builds its keys afresh, so a few words and their
// neighbours are enough; the fuzzer varies the words.
const size_t maxWords = 8;

// The pieces of the input between commas and line ends, the empty word
// among them, taken before the first character is dropped so that a
// byte-order mark can stand in a word.
std::vector<wxString> wordsOf(const std::string& bytes)
{
    std::vector<wxString> words;
    wxString word;
    for (wxUniChar c : FileModel::decodeLeniently(bytes)) {
        if (c != ',' && c != '\n') {
            word += c;
            continue;
        }
        words.push_back(word);
        word.clear();
        if (words.size() == maxWords - 1)
            break;
    }
    words.push_back(word);
    return words;
}

void checkPair(PelvarCollation& collation, LiteralOrdering& literal, bool reversed, bool ignoreCase,
               const wxString& a, const wxString& b)
{
    const int expected = reversed ? literal.reversedCompare2(a, b) : literal.compare2(a, b);
    const int got = CollationTestAccess::compare(collation, a, b);
    if (got != expected)
        FuzzTarget::fail("\"" + a.utf8_string() + "\" and \"" + b.utf8_string() + "\" compare as "
                         + std::to_string(got) + ", not " + std::to_string(expected)
                         + (reversed ? ", from the end" : "") + (ignoreCase ? ", case folded" : ""));
}

void checkComparisons(PelvarCollation& collation, const wxString& collationText,
                      const std::vector<CharsToBeIgnored>& table, const std::vector<wxString>& words)
{
    for (int flags = 0; flags < 4; ++flags) {
        const bool reversed = flags & 1;
        const bool ignoreCase = flags & 2;
        PelvarCollation::setReversedCollation(reversed);
        PelvarCollation::setIgnoreCase(ignoreCase);
        LiteralOrdering literal(collationText, table, reversed, ignoreCase);
        for (size_t i = 0; i < words.size(); ++i) {
            const wxString& next = words[(i + 1) % words.size()];
            checkPair(collation, literal, reversed, ignoreCase, words[i], words[i]);
            checkPair(collation, literal, reversed, ignoreCase, words[i], next);
            checkPair(collation, literal, reversed, ignoreCase, next, words[i]);
        }
    }
    PelvarCollation::setReversedCollation(false);
    PelvarCollation::setIgnoreCase(false);
}

// The first line of the collation text ends at its first CR or LF.
bool firstLineHoldsPairs(const std::string& bytes)
{
    if (FileModel::readText(bytes, FileModel::FirstCharacter::Kept).empty())
        return false;
    size_t length = 0;
    for (wxUniChar c : FileModel::readText(bytes, FileModel::FirstCharacter::Dropped)) {
        if (c == '\r' || c == '\n')
            break;
        ++length;
    }
    return length % 2 == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_collation_file_fuzz");
    collationPath = FuzzTarget::scratchPath("collation.txt");
    emptyPath = FuzzTarget::scratchPath("empty.txt");
    FuzzTarget::writeFile(emptyPath, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = FuzzTarget::writeInput(collationPath, data, size);
    const bool refused = !FileModel::readsAsText(bytes);
    FuzzTarget::KeptLog log;

    PelvarCollation collation(nullptr, 0);
    collation.parseCollationFile(wxString::FromUTF8(collationPath));
    log.check(refused, {collationPath, "collation file", "not UTF-8 text"}, "loading the collation");
    const wxString collationText = FileModel::readText(bytes, FileModel::FirstCharacter::Dropped);
    if (collation.getCollationString() != collationText)
        FuzzTarget::fail("the collation string differs from the file's text less its first character");

    const bool pairs = firstLineHoldsPairs(bytes);
    if (PelvarCollation::firstLineHoldsPairs(wxString::FromUTF8(collationPath)) != pairs)
        FuzzTarget::fail(pairs ? "the first-line check refuses a first line of whole pairs"
                               : "the first-line check passes a file without a first line of whole pairs");
    log.check(refused, {collationPath, "collation file", "not UTF-8 text"}, "the first-line check");

    const std::vector<wxString> words = wordsOf(bytes);
    PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(emptyPath));
    checkComparisons(collation, collationText, {}, words);
    PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(collationPath));
    log.check(refused, {collationPath, "ignored-characters file", "not UTF-8 text"},
              "loading the ignored characters");
    checkComparisons(collation, collationText,
                     ignoredPairsOf(FileModel::readText(bytes, FileModel::FirstCharacter::Kept)), words);
    return 0;
}
