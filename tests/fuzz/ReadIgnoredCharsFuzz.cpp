// Feeds arbitrary bytes to the ignored-characters reader.
//
// The process-wide table must hold exactly the model's pairs of the file's
// text, in file order, however many there are, whatever table was in force
// before; a file that is not text leaves it empty and is reported once.
#include "CollationTestAccess.h"
#include "FileModel.h"
#include "FuzzTarget.h"
#include "IgnoredCharsModel.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ignoredPath;
std::string earlierPath;

std::string describe(const CharsToBeIgnored& pair)
{
    char text[64];
    snprintf(text, sizeof text, "U+%04X as U+%04X", static_cast<unsigned>(pair.ignoredChar),
             static_cast<unsigned>(pair.replaceChar));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_ignored_chars_fuzz");
    ignoredPath = FuzzTarget::scratchPath("ignored.txt");
    earlierPath = FuzzTarget::scratchPath("earlier.txt");
    FuzzTarget::writeFile(earlierPath, "a,b\nc,\nd,e\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = FuzzTarget::writeInput(ignoredPath, data, size);

    // A load replaces the whole table, so one is in force before it.
    PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(earlierPath));
    {
        FuzzTarget::KeptLog log;
        PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(ignoredPath));
        log.check(!FileModel::readsAsText(bytes), {ignoredPath, "ignored-characters file", "not UTF-8 text"},
                  "loading the ignored characters");
    }

    const std::vector<CharsToBeIgnored> table = CollationTestAccess::table();
    const std::vector<CharsToBeIgnored> expected =
        ignoredPairsOf(FileModel::readText(bytes, FileModel::FirstCharacter::Kept));
    if (table.size() != expected.size())
        FuzzTarget::fail("the table holds " + std::to_string(table.size()) + " pairs, not "
                         + std::to_string(expected.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].ignoredChar != expected[i].ignoredChar || table[i].replaceChar != expected[i].replaceChar)
            FuzzTarget::fail("pair " + std::to_string(i) + " is " + describe(table[i]) + ", not "
                             + describe(expected[i]));
    }
    return 0;
}
