/*
 * Builds the model's ignored-character pairs: each line ending at CR or LF pairs the characters on
 * either side of every comma that is not the line's first character.
 */
#include "IgnoredCharsModel.h"

std::vector<CharsToBeIgnored> ignoredPairsOf(const wxString& text)
{
    std::vector<CharsToBeIgnored> pairs;
    wxString line;
    for (wxUniChar c : text) {
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A line is only read when its CR or LF arrives. So "a,b" with no line end gives no pair,
        // while "a,\n" gives ('a', '$').
        for (size_t j = 0; j < line.length(); ++j) {
            if (line[j] == ',' && j != 0)
                pairs.push_back({line[j - 1], j + 1 < line.length() ? wxChar(line[j + 1]) : wxChar('$')});
        }
        line.clear();
    }
    return pairs;
}
