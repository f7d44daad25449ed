#pragma once
// The terrain picture of a field from its tile code (field property 5).

#include <cstdint>
#include <string>

namespace varnholt {

// "m1_" + the code's part + ".jpg", or "m1blue_..." for the highlighted version. Code 0 is open
// water and never highlighted; a code outside the families gives the bare prefix ("m1_.jpg").
std::string TileFileName(int32_t code, bool highlight);

}  // namespace varnholt
