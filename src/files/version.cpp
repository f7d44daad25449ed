#include "files/version.h"

namespace varnholt {

// VARNHOLT_VERSION is defined for this file alone, so a new version recompiles only it.
std::string_view ProgramVersion() { return VARNHOLT_VERSION; }

}  // namespace varnholt
