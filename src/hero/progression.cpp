#include "hero/progression.h"

namespace varnholt {

void GainExperience(Game&, int, int) {}
void CheckLevel(Game&) {}
void RaiseLevel(Game&) {}

}  // namespace varnholt
