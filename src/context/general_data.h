#pragma once
// Reading and writing the general data file on behalf of the running game, with its messages.

#include "context/game.h"

namespace varnholt {

// Reads the file into game.general. A missing file (a fresh installation) or one without the three
// switches is written back at once with the defaults filled in. A file that exists but cannot be
// read is reported, left untouched for the rest of the run, and the defaults are used. Returns false
// when it reported a failure.
bool ReadGeneralData(Game& game);
// Writes all six records; a failure is reported (unless `report` is false) and the old file stays as
// it was. Returns false when the write failed.
bool WriteGeneralData(Game& game, bool report = true);

}  // namespace varnholt
