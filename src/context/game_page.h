#pragma once
// The game's page, which "Visit our website" and the credits open. The game has no page on the web
// of its own: without `--website` (or $VARNHOLT_WEBSITE) it is the README that comes with the game.

#include <string>

#include "files/folders.h"

namespace varnholt {

class Game;

inline constexpr const char* kNoGamePage = "The game's page could not be found. Its README file was not installed.";
inline constexpr const char* kNoBrowser = "No web browser could be started. You can open this address yourself: ";

// The README beside the data folder: installed (share/doc/varnholt/README.md, next to
// share/varnholt) or in the source tree that holds the build's data folder. Empty when there is none.
std::string ReadmeAddress(const std::filesystem::path& dataFolder);

// Opens `address` in the browser; says so when there is no address or no browser could be started
// (the credits open the icon set's page this way too).
void OpenGamePage(Game& game, const std::string& address);

}  // namespace varnholt
