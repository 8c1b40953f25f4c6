#include "LineAlignment.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace LineAlignment {

namespace {

// The table of the longest common subsequence holds one number for each pair
// of lines left after the trimming; past this many pairs (16 MB) the simple
// pairing below stands in for it.
constexpr size_t maxTablePairs = size_t(1) << 22;

// A line of one reading, by the number of its text and its place.
struct Line {
    int text;
    size_t at;
};

// Pairs equal lines as a longest common subsequence of the two runs, which
// the table gives for every pair of suffixes; walking it from the front, two
// equal lines are paired at once, which some longest subsequence always
// does.
void pairByTable(const std::vector<Line>& a, const std::vector<Line>& b, std::vector<size_t>& out)
{
    const size_t n = a.size();
    const size_t m = b.size();
    const size_t width = m + 1;
    std::vector<uint32_t> longest((n + 1) * width, 0);
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            longest[i * width + j] = a[i].text == b[j].text
                                         ? longest[(i + 1) * width + j + 1] + 1
                                         : std::max(longest[(i + 1) * width + j], longest[i * width + j + 1]);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (a[i].text == b[j].text)
            out[a[i++].at] = b[j++].at;
        else if (longest[(i + 1) * width + j] >= longest[i * width + j + 1])
            ++i;
        else
            ++j;
    }
}

// Each line takes the first equal line after the last one taken: a common
// subsequence, if not always the longest, in time linear in the lines.
void pairInOrder(const std::vector<Line>& a, const std::vector<Line>& b, std::vector<size_t>& out)
{
    std::unordered_map<int, std::deque<size_t>> placesOf;
    for (size_t j = 0; j < b.size(); ++j)
        placesOf[b[j].text].push_back(j);
    size_t next = 0;
    for (const Line& line : a) {
        std::deque<size_t>& places = placesOf[line.text];
        while (!places.empty() && places.front() < next)
            places.pop_front();
        if (places.empty())
            continue;
        out[line.at] = b[places.front()].at;
        next = places.front() + 1;
        places.pop_front();
    }
}

} // namespace

// The program adds lines and takes lines away but never moves one, so the
// lines that stayed are a common subsequence of the two readings, and the
// longest one is the reading that assumes the fewest changes. Lines whose
// text the other reading lacks cannot pair and are set aside first, then
// the common start and end pair at once: what is left for the table is
// mostly only where equal lines stand several times.
std::vector<size_t> align(const wxArrayString& before, const wxArrayString& now)
{
    std::unordered_map<wxString, int> numbers;
    const auto number = [&numbers](const wxString& text) {
        return numbers.emplace(text, static_cast<int>(numbers.size())).first->second;
    };
    std::vector<int> inBefore;
    inBefore.reserve(before.size());
    for (const wxString& text : before)
        inBefore.push_back(number(text));
    const size_t beforeTexts = numbers.size();
    std::vector<bool> inBoth(beforeTexts, false);
    std::vector<int> inNow;
    inNow.reserve(now.size());
    for (const wxString& text : now) {
        inNow.push_back(number(text));
        if (static_cast<size_t>(inNow.back()) < beforeTexts)
            inBoth[inNow.back()] = true;
    }

    std::vector<Line> a;
    for (size_t i = 0; i < inBefore.size(); ++i)
        if (inBoth[inBefore[i]])
            a.push_back({inBefore[i], i});
    std::vector<Line> b;
    for (size_t j = 0; j < inNow.size(); ++j)
        if (static_cast<size_t>(inNow[j]) < beforeTexts && inBoth[inNow[j]])
            b.push_back({inNow[j], j});

    std::vector<size_t> out(before.size(), gone);
    size_t start = 0;
    while (start < a.size() && start < b.size() && a[start].text == b[start].text) {
        out[a[start].at] = b[start].at;
        ++start;
    }
    size_t endA = a.size();
    size_t endB = b.size();
    while (endA > start && endB > start && a[endA - 1].text == b[endB - 1].text) {
        out[a[endA - 1].at] = b[endB - 1].at;
        --endA;
        --endB;
    }
    const std::vector<Line> restA(a.begin() + static_cast<std::ptrdiff_t>(start),
                                  a.begin() + static_cast<std::ptrdiff_t>(endA));
    const std::vector<Line> restB(b.begin() + static_cast<std::ptrdiff_t>(start),
                                  b.begin() + static_cast<std::ptrdiff_t>(endB));
    if (restA.empty() || restB.empty())
        return out;
    if ((restA.size() + 1) <= maxTablePairs / (restB.size() + 1))
        pairByTable(restA, restB, out);
    else
        pairInOrder(restA, restB, out);
    return out;
}

} // namespace LineAlignment
