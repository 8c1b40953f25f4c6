// Writes a synthetic word list for benchmarks: the byte-order mark, then
// rows of Latin and Cyrillic words separated by commas, each row ended by LF.
#pragma once

#include <cstddef>
#include <string>

namespace Bench {

// Column 0 holds a Latin word, column 1 a Cyrillic one, later columns either.
// The same seed gives the same file. Returns false when the file cannot be
// written.
bool writeWordList(const std::string& path, size_t rows, size_t columns, unsigned seed = 1);

} // namespace Bench
