// Times the ordering of result rows by a user collation against
// `LC_ALL=C sort` of the same key column, and prints the figures side by side.
//
// Usage: ordering_bench [runs]   (default 5; medians are printed)
#include "BenchUtil.h"
#include "Collation.h"
#include "Platform.h"
#include "StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

// upper and lower must list the same letters at the same index, because makeWords and measure both
// read upper[i] beside lower[i].
struct Alphabet {
    const char* name;
    const wchar_t* upper;
    const wchar_t* lower;
    size_t distinctWords; // 0: every word drawn afresh; else words from a pool this big
};

// The third entry's pool of 3 words leaves the table with only three distinct keys.
const Alphabet alphabets[] = {
    {"Finnish-like", L"ABDEFGHIJKLMNOPRSTUVY\u00c4\u00d6", L"abdefghijklmnoprstuvy\u00e4\u00f6", 0},
    {"Russian-like", L"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041a\u041b\u041c"
                     L"\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a"
                     L"\u042b\u042c\u042d\u042e\u042f",
     L"\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b\u043c"
     L"\u043d\u043e\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a"
     L"\u044b\u044c\u044d\u044e\u044f", 0},
    // Long runs of equal keys, where the order within each run is worked out.
    {"3 Finnish", L"ABDEFGHIJKLMNOPRSTUVY\u00c4\u00d6", L"abdefghijklmnoprstuvy\u00e4\u00f6", 3},
};

// Words of 2 to 12 letters; one in ten capitalised, a few with a hyphen or
// an apostrophe inside.
std::vector<wxString> makeWords(const Alphabet& alphabet, size_t count, unsigned seed)
{
    const size_t letters = wcslen(alphabet.lower);
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> letter(0, letters - 1);
    std::uniform_int_distribution<int> length(2, 12);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<wxString> words;
    words.reserve(count);
    // The pool comes from this same function, with the pool size as count and the same seed, and
    // rows then pick from it uniformly; with a pool of 3, each key repeats about count/3 times.
    if (alphabet.distinctWords != 0) {
        Alphabet fresh = alphabet;
        fresh.distinctWords = 0;
        const std::vector<wxString> pool = makeWords(fresh, alphabet.distinctWords, seed);
        std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
        for (size_t i = 0; i < count; ++i)
            words.push_back(pool[pick(random)]);
        return words;
    }
    for (size_t i = 0; i < count; ++i) {
        wxString word;
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            const size_t l = letter(random);
            // percent is drawn only at k == 0, because && short-circuits, so later letters cost no
            // draw for capitalising.
            word += (k == 0 && percent(random) < 10) ? alphabet.upper[l] : alphabet.lower[l];
            // A mark can only follow letters 1 to n-2, never the first or last: 2 draws in 100
            // give a hyphen and 1 in 100 an apostrophe.
            if (k + 1 < n && k > 0) {
                const int p = percent(random);
                if (p < 2)
                    word += L'-';
                else if (p < 3)
                    word += L'\'';
            }
        }
        words.push_back(word);
    }
    return words;
}

void writeText(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Figures {
    double ours;     // wall time
    double oursUser; // CPU time in user space
    long faults;     // page faults per run: fresh memory is expensive on some machines
    double sort;
};

struct Usage {
    double user;
    long faults;
};

Usage usageNow()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    // User CPU seconds so far, and minor plus major page faults, for the whole process.
    return {u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6, u.ru_minflt + u.ru_majflt};
}

double orderOnce(StringTable& table, size_t rows, const wxString& collationPath)
{
    // The time covers building the collation and parsing its file as well as the ordering.
    // sortArray only reads the table's rows, so every run orders the same input.
    const Bench::Stopwatch watch;
    PelvarCollation collation(table.rows(), static_cast<int>(rows));
    collation.parseCollationFile(collationPath);
    collation.sortArray(table.rows(), static_cast<int>(rows), 0);
    return watch.seconds();
}

Figures measure(const Alphabet& alphabet, size_t rows, int runs, const wxString& folder)
{
    // The file is one line of upper/lower pairs in the alphabet's order after the byte-order mark,
    // so its first line has an even length.
    std::string collation = "\xEF\xBB\xBF";
    for (size_t i = 0; alphabet.upper[i]; ++i) {
        collation += wxString(alphabet.upper[i]).utf8_string();
        collation += wxString(alphabet.lower[i]).utf8_string();
    }
    collation += "\n";
    const wxString collationPath = folder + "/collation.txt";
    writeText(collationPath, collation);

    // Seeding with the row count keeps each size's words the same across runs and passes.
    const std::vector<wxString> words = makeWords(alphabet, rows, static_cast<unsigned>(rows));
    StringTable table(rows, 2);
    std::string column;
    for (size_t r = 0; r < rows; ++r) {
        table.rows()[r][0] = words[r];
        table.rows()[r][1] = "gloss";
        column += words[r].utf8_string();
        column += '\n';
    }
    const wxString columnPath = folder + "/column.txt";
    writeText(columnPath, column);

    // One run first, so that every timed run finds the allocator as warm as
    // it can be.
    orderOnce(table, rows, collationPath);
    std::vector<double> ours, oursUser, sort;
    long faults = 0;
    for (int run = 0; run < runs; ++run) {
        // Usage is read outside orderOnce, so its user time and faults include the collation's
        // set-up.
        const Usage before = usageNow();
        ours.push_back(orderOnce(table, rows, collationPath));
        const Usage after = usageNow();
        oursUser.push_back(after.user - before.user);
        faults += after.faults - before.faults;
    }
    // The command runs through the shell, and sort's output goes to /dev/null, so the figure is
    // the sort plus process start-up.
    const std::string command = "LC_ALL=C sort '" + columnPath.utf8_string() + "' > /dev/null";
    for (int run = 0; run < runs; ++run) {
        const Bench::Stopwatch watch;
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "sort failed\n");
            std::exit(1);
        }
        sort.push_back(watch.seconds());
    }
    // faults / runs is integer division, so the per-run figure is a rounded-down mean, not a
    // median like the others.
    return {Bench::median(ours), Bench::median(oursUser), faults / runs, Bench::median(sort)};
}

} // namespace

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    Platform::ignoreFileSizeSignal();
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 2;
    // A non-numeric or non-positive argument gives at most 0, which max raises to one run; with no
    // argument there are 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/kestrom-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        return 1;
    const wxString folder = wxString::FromUTF8(made);
    // Each line is a character, a comma and a line end, and the final LF matters because text
    // after the last line end is not scanned. The file yields '-' and the apostrophe each paired
    // with '$', so both drop out of comparisons.
    std::string ignored = "-,\n',\n";
    writeText(folder + "/ignored.txt", ignored);
    PelvarCollation::readIgnoredCharsFile(folder + "/ignored.txt");

    const size_t sizes[] = {200000, 1000000};
    std::printf("Ordering rows by one column (median of %d runs), against LC_ALL=C sort of that column\n", runs);
    // With these sizes the n log n ratio is 5 × ln(1e6)/ln(2e5) ≈ 5.66.
    const double n0 = static_cast<double>(sizes[0]);
    const double n1 = static_cast<double>(sizes[1]);
    // The default pass comes first because the mallopt settings below stay in force for the rest
    // of the process.
    for (int warm = 0; warm < 2; ++warm) {
        if (warm) {
            // Keep freed memory in the process, so that the runs reuse it
            // instead of having the kernel hand out (and zero) fresh pages:
            // the figures of the ordering itself.
            mallopt(M_MMAP_THRESHOLD, 1 << 30);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
        }
        std::printf("\n%s\n", warm ? "Memory kept by the allocator between runs:"
                                    : "Memory as the allocator gives it (large blocks come fresh from the kernel):");
        std::printf("%-13s %-17s %8s %9s %9s %8s %9s %9s\n", "alphabet", "switches", "rows", "ours ms", "user ms",
                    "faults", "sort ms", "ours/sort");
        for (const Alphabet& alphabet : alphabets) {
            for (int flags = 0; flags < 2; ++flags) {
                // Both switches are process-wide statics that are read when sortArray computes
                // keys, so they must be set before measure; flags 1 turns both on together.
                PelvarCollation::setReversedCollation(flags == 1);
                PelvarCollation::setIgnoreCase(flags == 1);
                const char* switches = flags == 1 ? "reversed, folded" : "forward, case";
                Figures f[2];
                for (int i = 0; i < 2; ++i) {
                    f[i] = measure(alphabet, sizes[i], runs, folder);
                    std::printf("%-13s %-17s %8zu %9.1f %9.1f %8ld %9.1f %9.2f\n", alphabet.name, switches,
                                sizes[i], f[i].ours * 1000, f[i].oursUser * 1000, f[i].faults, f[i].sort * 1000,
                                f[i].ours / f[i].sort);
                }
                // The wall and user growth from 200000 to 1000000 rows are printed beside the n
                // log n ratio and sort's own growth.
                std::printf("%-13s %-17s growth x%.2f wall, x%.2f user; n log n x%.2f; sort x%.2f\n",
                            alphabet.name, switches, f[1].ours / f[0].ours, f[1].oursUser / f[0].oursUser,
                            n1 * std::log(n1) / (n0 * std::log(n0)), f[1].sort / f[0].sort);
            }
        }
    }
    // Removes the folder together with the collation, column and ignored-characters files inside
    // it.
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
