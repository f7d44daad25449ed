#include "ui/intro.h"

namespace varnholt {

void ShowStartUpIntro(Game&) {}

}  // namespace varnholt
