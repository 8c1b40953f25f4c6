// Reads a generated word list with PelvarIO::fileOpener and counts its
// fields with gawk, each several times, and prints the medians side by side
// with our peak resident memory.
//
//   wordlist_bench [--rows N] [--columns N] [--runs N] [--keep]
//   wordlist_bench --read-once FILE     (one read in this process; used by
//                                        the above to measure each run fresh)
#include "BenchUtil.h"
#include "IO.h"
#include "Platform.h"
#include "WordListGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/init.h>

namespace {

struct ReadFigures {
    double seconds = 0;
    double peakBytes = 0;
    unsigned long rows = 0;
    unsigned long columns = 0;
};

int readOnce(const char* path)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    PelvarIO io;
    io.setFileName(wxString::FromUTF8(path));
    Bench::Stopwatch watch;
    io.fileOpener();
    const double seconds = watch.seconds();
    printf("%.6f %.0f %lu %lu\n", seconds, Bench::peakResidentBytes(), io.getNumbOfRows(), io.getNumbOfCols());
    return 0;
}

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

// Runs the command through the shell and returns its standard output; the
// time from start to exit goes to seconds. Empty on failure.
std::string run(const std::string& command, double& seconds)
{
    Bench::Stopwatch watch;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    std::string output;
    char buffer[256];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int status = pclose(pipe);
    seconds = watch.seconds();
    return status == 0 ? output : std::string();
}

std::string selfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    return std::string(path, static_cast<size_t>(n));
}

// Seconds to write one byte into every page of a fresh block of the given
// size: the cost of first touching memory, which no reader that builds the
// table in memory can avoid.
double freshMemorySeconds(size_t bytes)
{
    std::vector<double> figures;
    for (int k = 0; k < 3; ++k) {
        Bench::Stopwatch watch;
        volatile char* block = static_cast<volatile char*>(malloc(bytes));
        if (!block)
            return 0;
        for (size_t i = 0; i < bytes; i += 4096)
            block[i] = 1;
        figures.push_back(watch.seconds());
        free(const_cast<char*>(block));
    }
    return Bench::median(figures);
}

bool option(int& i, int argc, char** argv, const char* name, unsigned long& value)
{
    if (strcmp(argv[i], name) != 0 || i + 1 >= argc)
        return false;
    value = strtoul(argv[++i], nullptr, 10);
    return true;
}

struct Options {
    unsigned long rows = 1000000;
    unsigned long columns = 3;
    unsigned long runs = 5;
    bool keep = false;
};

// False, with the reason on standard error, for arguments it does not take.
bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        if (option(i, argc, argv, "--rows", options.rows) || option(i, argc, argv, "--columns", options.columns)
            || option(i, argc, argv, "--runs", options.runs))
            continue;
        if (strcmp(argv[i], "--keep") == 0) {
            options.keep = true;
            continue;
        }
        fprintf(stderr, "usage: %s [--rows N] [--columns N] [--runs N] [--keep]\n", argv[0]);
        return false;
    }
    if (options.rows == 0 || options.columns == 0 || options.runs == 0) {
        fprintf(stderr, "rows, columns and runs must be at least 1\n");
        return false;
    }
    return true;
}

// The generated word list in a folder of its own; its size in bytes, or a
// negative figure when it could not be made.
double makeWordList(const Options& options, std::string& folder, std::string& file)
{
    const char* tmp = getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrom-bench-XXXXXX";
    if (!mkdtemp(&folder[0])) {
        perror("mkdtemp");
        return -1;
    }
    file = folder + "/wordlist.txt";
    if (!Bench::writeWordList(file, options.rows, options.columns)) {
        fprintf(stderr, "cannot write %s\n", file.c_str());
        return -1;
    }
    struct stat info {};
    stat(file.c_str(), &info);
    const double fileBytes = static_cast<double>(info.st_size);
    printf("word list: %s\n  %lu rows x %lu columns, Latin and Cyrillic words, byte-order mark, %.1f MB\n",
           file.c_str(), options.rows, options.columns, fileBytes / 1e6);
    return fileBytes;
}

// What the runs measured.
struct Figures {
    std::vector<double> ours, oursHuge, theirs, peaks;
    ReadFigures last;
    std::string gawkCount;
};

bool parseReadFigures(const std::string& out, ReadFigures& figures)
{
    return sscanf(out.c_str(), "%lf %lf %lu %lu", &figures.seconds, &figures.peakBytes, &figures.rows,
                  &figures.columns)
           == 4;
}

// The reader, the reader with huge pages and gawk, each run after the
// other, so that none profits from a warmer machine. False when the reader
// or gawk failed.
bool measure(const std::string& file, unsigned long runs, Figures& figures)
{
    const std::string reader = quoted(selfPath()) + " --read-once " + quoted(file);
    const std::string gawk = "LC_ALL=C.UTF-8 gawk -F, '{n+=NF} END{print n}' " + quoted(file);
    // glibc's transparent huge pages for malloc: far fewer page faults.
    const std::string hugeReader = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1 " + reader;

    for (unsigned long r = 0; r < runs; ++r) {
        double wall = 0;
        if (!parseReadFigures(run(reader, wall), figures.last)) {
            fprintf(stderr, "the reader failed\n");
            return false;
        }
        figures.ours.push_back(figures.last.seconds);
        figures.peaks.push_back(figures.last.peakBytes);

        ReadFigures huge;
        if (parseReadFigures(run(hugeReader, wall), huge))
            figures.oursHuge.push_back(huge.seconds);

        double gawkSeconds = 0;
        figures.gawkCount = run(gawk, gawkSeconds);
        if (figures.gawkCount.empty()) {
            fprintf(stderr, "gawk failed (is it installed?)\n");
            return false;
        }
        figures.theirs.push_back(gawkSeconds);
        printf("  run %lu: fileOpener %.3f s (huge pages %.3f s), gawk %.3f s\n", r + 1, figures.last.seconds,
               figures.oursHuge.empty() ? 0.0 : figures.oursHuge.back(), gawkSeconds);
    }
    return true;
}

void printMedians(const Figures& figures, unsigned long runs, double fileBytes)
{
    const double oursMedian = Bench::median(figures.ours);
    const double gawkMedian = Bench::median(figures.theirs);
    const double peak = Bench::median(figures.peaks);
    printf("medians of %lu runs:\n", runs);
    printf("  %-44s %8.3f s\n", "PelvarIO::fileOpener (in process)", oursMedian);
    printf("  %-44s %8.3f s\n", "gawk -F, '{n+=NF}' (whole process)", gawkMedian);
    printf("  %-44s %8.2f (target: 1.2 or less)\n", "ratio ours/gawk", oursMedian / gawkMedian);
    printf("  %-44s %8.1f MB = %.1f x the file\n", "our peak resident memory", peak / 1e6, peak / fileBytes);
    if (!figures.oursHuge.empty())
        printf("  %-44s %8.3f s\n", "fileOpener, malloc with huge pages", Bench::median(figures.oursHuge));
    printf("  %-44s %8.3f s\n", "first touch of as much fresh memory", freshMemorySeconds(static_cast<size_t>(peak)));
    const ReadFigures& last = figures.last;
    printf("  %-44s %lu (ours: %lu x %lu), %s", "cells", last.rows * last.columns, last.rows, last.columns,
           ("gawk: " + figures.gawkCount).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    Platform::ignoreFileSizeSignal();
    if (argc == 3 && strcmp(argv[1], "--read-once") == 0)
        return readOnce(argv[2]);

    Options options;
    if (!parseOptions(argc, argv, options))
        return 2;
    std::string folder, file;
    const double fileBytes = makeWordList(options, folder, file);
    if (fileBytes < 0)
        return 1;

    Figures figures;
    const bool ok = measure(file, options.runs, figures);
    if (ok)
        printMedians(figures, options.runs, fileBytes);

    if (!options.keep) {
        unlink(file.c_str());
        rmdir(folder.c_str());
    } else {
        printf("kept %s\n", file.c_str());
    }
    return ok ? 0 : 1;
}
