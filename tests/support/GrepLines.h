// What grep -E finds: the reference for tests of how a user's text is
// matched, where grep -E gives the text the same meaning.
#pragma once

#include <string>
#include <vector>

enum class GrepCase { Sensitive, Ignored };

// The numbers, from 0, of the lines that `grep -E -e expression ...`
// matches in the UTF-8 text (one cell a line, in the C.UTF-8 locale): a line
// found by any of the expressions; with GrepCase::Ignored, what grep -E -i
// finds. A grep that fails fails the test and gives no lines.
std::vector<int> grepMatchingLines(const std::vector<std::string>& expressions, const std::string& text,
                                   GrepCase letterCase = GrepCase::Sensitive);
inline std::vector<int> grepMatchingLines(const std::string& expression, const std::string& text)
{
    return grepMatchingLines(std::vector<std::string>{expression}, text);
}
