// Times the ordering of result rows by a user collation against
// `LC_ALL=C sort` of the same key column, and prints the figures side by side.
//
// Usage: ordering_bench [runs]   (default 5; medians are printed)
#include "Collation.h"
#include "StringTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

struct Alphabet {
    const char* name;
    const wchar_t* upper;
    const wchar_t* lower;
};

const Alphabet alphabets[] = {
    {"Finnish-like", L"ABDEFGHIJKLMNOPRSTUVY\u00c4\u00d6", L"abdefghijklmnoprstuvy\u00e4\u00f6"},
    {"Russian-like", L"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041a\u041b\u041c"
                     L"\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a"
                     L"\u042b\u042c\u042d\u042e\u042f",
     L"\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438\u0439\u043a\u043b\u043c"
     L"\u043d\u043e\u043f\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a"
     L"\u044b\u044c\u044d\u044e\u044f"},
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
    for (size_t i = 0; i < count; ++i) {
        wxString word;
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            const size_t l = letter(random);
            word += (k == 0 && percent(random) < 10) ? alphabet.upper[l] : alphabet.lower[l];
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    double ours;
    double sort;
};

Figures measure(const Alphabet& alphabet, size_t rows, int runs, const wxString& folder)
{
    std::string collation = "\xEF\xBB\xBF";
    for (size_t i = 0; alphabet.upper[i]; ++i) {
        collation += wxString(alphabet.upper[i]).utf8_string();
        collation += wxString(alphabet.lower[i]).utf8_string();
    }
    collation += "\n";
    const wxString collationPath = folder + "/collation.txt";
    writeText(collationPath, collation);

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

    std::vector<double> ours, sort;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        PelvarCollation collation(table.rows(), static_cast<int>(rows));
        collation.parseCollationFile(collationPath);
        collation.sortArray(table.rows(), static_cast<int>(rows), 0);
        ours.push_back(secondsSince(start));
    }
    const std::string command = "LC_ALL=C sort '" + columnPath.utf8_string() + "' > /dev/null";
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "sort failed\n");
            std::exit(1);
        }
        sort.push_back(secondsSince(start));
    }
    return {median(ours), median(sort)};
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 2;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    char pattern[] = "/tmp/kestrom-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        return 1;
    const wxString folder = wxString::FromUTF8(made);
    std::string ignored = "-,\n',\n";
    writeText(folder + "/ignored.txt", ignored);
    PelvarCollation::readIgnoredCharsFile(folder + "/ignored.txt");

    const size_t sizes[] = {200000, 1000000};
    std::printf("Ordering rows by one column (median of %d runs), against LC_ALL=C sort of that column\n", runs);
    std::printf("%-14s %-18s %9s %10s %10s %8s\n", "alphabet", "switches", "rows", "ours ms", "sort ms",
                "ours/sort");
    for (const Alphabet& alphabet : alphabets) {
        for (int flags = 0; flags < 2; ++flags) {
            PelvarCollation::setReversedCollation(flags == 1);
            PelvarCollation::setIgnoreCase(flags == 1);
            const char* switches = flags == 1 ? "reversed, folded" : "forward, case";
            double first = 0;
            for (size_t rows : sizes) {
                const Figures f = measure(alphabet, rows, runs, folder);
                std::printf("%-14s %-18s %9zu %10.1f %10.1f %8.2f\n", alphabet.name, switches, rows,
                            f.ours * 1000, f.sort * 1000, f.ours / f.sort);
                if (rows == sizes[0]) {
                    first = f.ours;
                } else {
                    const double n0 = static_cast<double>(sizes[0]);
                    const double n1 = static_cast<double>(rows);
                    std::printf("%-14s %-18s growth %zu -> %zu: ours x%.2f, n log n x%.2f\n", alphabet.name,
                                switches, sizes[0], rows, f.ours / first, n1 * std::log(n1) / (n0 * std::log(n0)));
                }
            }
        }
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
