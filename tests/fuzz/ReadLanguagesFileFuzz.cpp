// Feeds arbitrary bytes to the interface texts as the languages file of the
// data folder.
//
// In every interface language, the text of every line number and of the
// numbers past the last line must be the model's: the field of that
// language, or the error text that stands in for it. A file that is not
// text, and one of no line, must be reported once, as a languages file.
#include "FileModel.h"
#include "FuzzTarget.h"
#include "PlatformColumns.h"
#include "UILanguage.h"

#include <climits>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string languagesPath;

// Lines end at LF; the text after the last one is not a line.
std::vector<wxString> linesOf(const wxString& text)
{
    std::vector<wxString> lines;
    wxString line;
    for (wxUniChar c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

// The text between the language-th "|" of the line and the next one.
wxString itemOf(const std::vector<wxString>& lines, int language, unsigned int id)
{
    if (id >= lines.size())
        return "ERROR 0:Illegal UI item ID!";
    const wxString& line = lines[id];
    if (line.empty())
        return "ERROR 1:UI item not found!";
    wxString text;
    int bars = 0;
    for (wxUniChar c : line) {
        if (c == '|')
            ++bars;
        if (bars == language && c != '|')
            text += c;
    }
    return text.empty() ? wxString("ERROR 2:UI item could not be parsed!") : text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_languages_file_fuzz");
    languagesPath = FuzzTarget::scratchPath(Expected::dataFile("languages.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = FuzzTarget::writeInput(languagesPath, data, size);
    const std::vector<wxString> lines = linesOf(FileModel::readText(bytes, FileModel::FirstCharacter::Dropped));
    const bool notText = !FileModel::readsAsText(bytes);

    // The texts are read from the data folder of the working directory, once.
    std::unique_ptr<PelvarUILanguage> texts;
    {
        FuzzTarget::InScratchFolder here;
        FuzzTarget::KeptLog log;
        texts.reset(new PelvarUILanguage);
        log.check(notText || lines.empty(),
                  {Expected::dataFile("languages.txt"), "as a languages file",
                   notText ? "not UTF-8 text" : "no line of interface texts"},
                  "reading the texts");
    }
    if (texts->getCurrentUILanguage() != 1)
        FuzzTarget::fail("the interface language is not English at first");

    std::vector<unsigned int> ids;
    for (unsigned int id = 0; id <= lines.size() + 1; ++id)
        ids.push_back(id);
    ids.push_back(UINT_MAX); // what the main window passes on for -1
    for (int language = 1; language <= 3; ++language) {
        texts->setCurrentUILanguage(language);
        for (unsigned int id : ids) {
            const wxString text = texts->getUIItem(id);
            const wxString expected = itemOf(lines, language, id);
            if (text != expected)
                FuzzTarget::fail("item " + std::to_string(id) + " in language " + std::to_string(language)
                                 + " is \"" + text.utf8_string() + "\", not \"" + expected.utf8_string() + "\"");
        }
    }
    return 0;
}
