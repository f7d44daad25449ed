#include "economy/buildings.h"

namespace varnholt {

BuildingPrice BuildingCost(int) { return {}; }
void BuildForComputer(Game&, int, int) {}

}  // namespace varnholt
