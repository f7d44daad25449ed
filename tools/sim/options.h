/*
 * Holds what the command line can set, together with the usage text that explains it. ParseOptions
 * overwrites the defaults in Options, and main then picks games or fights by whether fights is
 * empty.
 */
#pragma once
// The command line of varnholt-sim.

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_game.h"

namespace varnholt::sim {

// The defaults quoted here are repeated by hand from Options, GameSetup and kDefaultFights in
// main.cpp, and the difficulty range from ParseOptions. Change them together.
inline constexpr const char* kUsage =
    "usage: varnholt-sim SCENARIO [--seed N] [--turns N] [--games N] [--difficulty N] [--jobs N] [--data DIR]\n"
    "                    [--check]\n"
    "       varnholt-sim --fights MONSTERS [--seed N] [--games N] [--difficulty N] [--reaction MS] [--data DIR]\n"
    "       varnholt-sim --help | --version\n"
    "\n"
    "Plays all-computer games of SCENARIO (a module base name or a scenario number 1..13) and prints\n"
    "each game's outcome and a summary. Game i uses seed N + i - 1 (the clock when no seed is given).\n"
    "  --turns N       stop a game after N game turns (default 1000)\n"
    "  --games N       number of games (default 1); with --fights, fights per hero level and monster\n"
    "                  (default 1000)\n"
    "  --difficulty N  every lord's difficulty value 0..12 (default 1, the easiest)\n"
    "  --jobs N        play the games on N threads (default 1); the output is the same\n"
    "  --check         test the world after every computer step, not only after every turn\n"
    "  --data DIR      the data folder with the compiled scenarios\n"
    "  --fights MONSTERS\n"
    "                  instead of games: dungeon fights of a hero of every level against every monster of\n"
    "                  the monster file MONSTERS (beasts, orcs, undead, demons) it meets in rooms and as\n"
    "                  the boss, played by the real fight rules with a scripted player\n"
    "  --reaction MS   with --fights: how long the player takes to click once the buttons are back\n"
    "                  (default 500)\n";

struct Options {
    bool help = false;
    bool version = false;
    GameSetup setup;       // setup.seed is the first game's seed
    // Needed because a seed of 1 may be typed or just be the default: without --seed, games take a
    // seed from the clock but fights use 1.
    bool seedGiven = false;
    int games = 1;
    // Tells a typed 1 from the default, which fights replace with 1000.
    bool gamesGiven = false;
    // Used for games only, as is check.
    int jobs = 1;
    bool check = false;
    std::string data;
    std::string fights;    // a monster file's base name: fights instead of games
    // Used for fights only.
    int reactionMs = 500;
};

// Reads the arguments (without the program name). Returns the options, or the message that tells
// what is wrong with them.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options);

}  // namespace varnholt::sim
