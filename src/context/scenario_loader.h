#pragma once
// Loading a scenario into the running game: the module file first, then the map, monster and item
// files it names. Every file is read into a fresh copy and replaces the live state only when the
// whole read succeeded; a missing or damaged file is reported by name and changes nothing.

#include <string>

#include "context/game.h"
#include "files/scenario_records.h"

namespace varnholt {

inline constexpr const char* kScenarioNotFound = "Sorry, this scenario could not be found.";

// A scenario base name is a plain file name: not empty, no path separator, no "..", no control
// characters. Anything else is treated as a scenario that cannot be found.
bool IsSafeScenarioName(const std::string& name);

// Reads "<baseName>.mod" (user folder first, then the data folder; exact name, then ignoring case)
// into the module values and texts and sets the module loaded flag. When the file is missing,
// unsafe or damaged, shows "Sorry, this scenario could not be found." (NoticeMessage) and changes
// nothing. Returns whether the module was read.
bool ReadModuleFile(Game& game, const std::string& baseName);

// Reads the map, monster and item files named by module texts 6, 8 and 9. Clears the module loaded
// flag first (it is set again only when the player confirms the scenario). All three files go into
// a fresh copy of the world that replaces the live one only when all three were read completely;
// otherwise an error dialog names the file and what is wrong and the world is unchanged.
// Returns whether all three were read.
bool ReadScenarioData(Game& game);

// One of those three files, read into `world` with the checks the game makes of it. Returns an empty
// string, else the message naming the file and what is wrong.
enum class ScenarioFile { Map, Monsters, Items };
std::string DecodeScenarioFile(ScenarioFile which, const std::string& fileName, RecordReader& reader, World& world);

}  // namespace varnholt
