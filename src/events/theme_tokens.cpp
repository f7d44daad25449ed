#include "events/theme_tokens.h"

namespace varnholt {

void EnterTokenThemeSite(Game&, int) {}
void RollTokenThemeFind(Game&, int) {}

}  // namespace varnholt
