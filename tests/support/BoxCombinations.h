// Every combination of the Beginning, Inside and End boxes, in the order
// the tests' tables give their columns.
#pragma once

#include "SearchPattern.h"

#include <array>

namespace BoxCombinations {

const std::array<PositionBoxes, 8> all = {{{false, false, false},
                                           {true, false, false},
                                           {false, true, false},
                                           {false, false, true},
                                           {true, true, false},
                                           {true, false, true},
                                           {false, true, true},
                                           {true, true, true}}};

const std::array<const char*, 8> names = {
    "no box", "Beginning", "Inside", "End", "Beginning+Inside", "Beginning+End", "Inside+End", "all three"};

} // namespace BoxCombinations
