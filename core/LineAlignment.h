// Which line of a file, as read again, each line of an earlier reading of
// it became, when another copy of the program changed the file in between.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/arrstr.h>

namespace LineAlignment {

constexpr size_t gone = static_cast<size_t>(-1);

// Entry k is the number of the line of now that line k of before became, or
// gone when it is no longer there; the lines so paired keep their order.
std::vector<size_t> align(const wxArrayString& before, const wxArrayString& now);

} // namespace LineAlignment
