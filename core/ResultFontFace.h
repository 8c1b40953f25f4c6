// The face of the result font until the user chooses one: the grids, the
// keyboard's keys and the printed table all start in it.
#pragma once

namespace ResultFontFace {

constexpr const char* byDefault = "Doulos SIL";

} // namespace ResultFontFace
