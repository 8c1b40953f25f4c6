// Times a result page reading a word list and searching one column, with
// the collation off or on, and generates the word list it reads.
//
//   search_bench generate PATH ROWS
//   search_bench generate-mixed PATH ROWS   (Latin column A, Cyrillic B)
//   search_bench generate-hard inside|letters PATH ROWS
//   search_bench run PATH PATTERN COLUMN COLLATION|- RUNS [IGNORED|- [end]]
//
// "generate-hard" writes one column without a byte-order mark, so that
// grep reads the very cells: "inside" alternates rows of "xqy" and 196
// letters with rows of 199 letters and a q (none of them holds another q),
// "letters" writes rows of 3,000 letters a to j.
// IGNORED names an ignored-characters file; "end" compares from the end.
// "run" prints one line per run ("run SECONDS MATCHES READING SEARCHING",
// the last two the time spent in openFile and in seek) and then
// "peak_kib N", the process's peak resident memory.
#include "BenchUtil.h"
#include "Platform.h"
#include "Search.h"
#include "Toolkit.h"
#include "WordListGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <wx/frame.h>

namespace {

// A reproducible list of Finnish-like words: column A a word with a case
// ending, B another word, C a number. About one row in eight ends in "ssa".
int generate(const char* path, long rows)
{
    static const char* const syllables[] = {"ka", "ta", "lo", "mi", "su", "ke", "va", "ri", "no", "py",
                                            "s\xC3\xA4", "t\xC3\xB6", "h\xC3\xA4", "ky", "ju", "pe"};
    static const char* const endings[] = {"ssa", "lla", "sta", "lle", "n", "t", "ssa", "\xC3\xA4",
                                          "ksi", "na", "tta", "lta", "st\xC3\xA4", "ss\xC3\xA4", "a", "i"};
    unsigned long state = 20240521;
    auto next = [&state](unsigned long n) {
        state = state * 6364136223846793005UL + 1442695040888963407UL;
        return (state >> 33) % n;
    };
    auto word = [&](std::string& out) {
        const unsigned long length = 2 + next(3);
        for (unsigned long i = 0; i < length; ++i)
            out += syllables[next(16)];
    };

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "\xEF\xBB\xBF";
    std::string line;
    for (long r = 0; r < rows; ++r) {
        line.clear();
        word(line);
        line += endings[next(16)];
        line += ',';
        word(line);
        line += ',';
        line += std::to_string(next(100000));
        line += '\n';
        file << line;
    }
    return file ? 0 : 1;
}

// Rows that a pattern searched for as the driver builds it finds hard: see
// the header.
int generateHard(const char* kind, const char* path, long rows)
{
    const bool inside = std::strcmp(kind, "inside") == 0;
    if (!inside && std::strcmp(kind, "letters") != 0)
        return 2;
    unsigned long state = 20240613;
    auto letters = [&state](std::string& out, size_t count, unsigned long alphabet) {
        while (count > 0) {
            state = state * 6364136223846793005UL + 1442695040888963407UL;
            const auto letter = static_cast<char>('a' + (state >> 33) % alphabet);
            if (letter != 'q') {
                out += letter;
                --count;
            }
        }
    };
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string line;
    for (long r = 0; r < rows; ++r) {
        line.clear();
        if (!inside) {
            letters(line, 3000, 10);
        } else if (r % 2 == 0) {
            line = "xqy";
            letters(line, 196, 26);
        } else {
            letters(line, 199, 26);
            line += 'q';
        }
        line += '\n';
        file << line;
    }
    return file ? 0 : 1;
}

int run(const char* path, const char* pattern, int column, const char* collation, int runs, const char* ignored,
        bool fromEnd)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "search benchmark");
    auto* notebook = new ResultNotebook(frame, wxID_ANY);
    const bool collationOn = std::strcmp(collation, "-") != 0;
    Search::setCollation(collationOn);
    PelvarCollation::setReversedCollation(fromEnd);
    if (std::strcmp(ignored, "-") != 0)
        PelvarCollation::readIgnoredCharsFile(wxString::FromUTF8(ignored));

    for (int i = 0; i < runs; ++i) {
        wxString paths[] = {wxString::FromUTF8(path)};
        const Bench::Stopwatch watch;
        auto* page = new Search(notebook, -1, wxDefaultPosition, wxDefaultSize);
        page->setRegex(wxString::FromUTF8(pattern));
        page->openFile(paths, 1);
        const double reading = watch.seconds();
        page->setCollationPath(collationOn ? wxString::FromUTF8(collation) : wxString());
        page->seek(column);
        const double seconds = watch.seconds();
        std::printf("run %.3f %d %.3f %.3f\n", seconds, page->getNumberOfResults(), reading, seconds - reading);
        std::fflush(stdout);
        delete page;
        // As the main window does once a page is shown, so that every run
        // starts from memory given back, as a search in the program does.
        Platform::releaseFreeMemory();
    }
    delete frame;

    std::printf("peak_kib %.0f\n", Bench::peakResidentBytes() / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    Platform::ignoreFileSizeSignal();
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], std::atol(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "generate-mixed") == 0)
        return Bench::writeWordList(argv[2], std::strtoul(argv[3], nullptr, 10), 3) ? 0 : 1;
    if (argc == 5 && std::strcmp(argv[1], "generate-hard") == 0)
        return generateHard(argv[2], argv[3], std::atol(argv[4]));
    if (argc < 7 || argc > 9 || std::strcmp(argv[1], "run") != 0) {
        std::fprintf(stderr,
                     "usage: %s generate PATH ROWS | generate-mixed PATH ROWS | "
                     "generate-hard inside|letters PATH ROWS | "
                     "run PATH PATTERN COLUMN COLLATION|- RUNS [IGNORED|- [end]]\n",
                     argv[0]);
        return 2;
    }
    // Messages such as a pattern too complex for a row go to the terminal.
    return Bench::withToolkit(argc, argv, [argv, argc] {
        return run(argv[2], argv[3], std::atoi(argv[4]), argv[5], std::atoi(argv[6]), argc > 7 ? argv[7] : "-",
                   argc > 8 && std::strcmp(argv[8], "end") == 0);
    });
}
