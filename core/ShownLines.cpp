#include "ShownLines.h"

#include "LineAlignment.h"
#include "SettingsLines.h"

#include <algorithm>
#include <functional>

size_t ShownLines::removeFrom(SettingsLines& lines, const std::vector<size_t>& entries) const
{
    const std::vector<size_t> now = LineAlignment::align(lines_, lines.texts());
    std::vector<size_t> going;
    for (const size_t k : entries)
        if (k < now.size() && now[k] != LineAlignment::gone)
            going.push_back(now[k]);
    // From the last line to the first, so that the numbers still to go stay
    // valid; an entry named twice takes its line once.
    std::sort(going.begin(), going.end(), std::greater<size_t>());
    going.erase(std::unique(going.begin(), going.end()), going.end());
    for (const size_t n : going)
        lines.remove(n);
    return going.size();
}
