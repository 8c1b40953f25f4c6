// What grep -E finds: the reference for tests of how a user's text is
// matched, where grep -E gives the text the same meaning.
#pragma once

#include <string>
#include <vector>

// The numbers, from 0, of the lines that `grep -E -e expression ...`
// matches in the UTF-8 text (one cell a line, in the C.UTF-8 locale): a line
// found by any of the expressions. A grep that fails fails the test and
// gives no lines.
std::vector<int> grepMatchingLines(const std::vector<std::string>& expressions, const std::string& text);
inline std::vector<int> grepMatchingLines(const std::string& expression, const std::string& text)
{
    return grepMatchingLines(std::vector<std::string>{expression}, text);
}
