#pragma once
// The version of the game and its tools, as the build names it.

#include <string_view>

namespace varnholt {

std::string_view ProgramVersion();

}  // namespace varnholt
