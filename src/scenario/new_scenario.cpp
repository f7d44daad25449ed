/*
 * Builds the text of a new scenario as plain strings, in the format the scenario parser reads. The
 * given name goes unescaped into the section headers and the map reference, so it must already be
 * fit for a file name. Both sources refer to monster and item files by name and have no such
 * sections themselves.
 */
#include "scenario/new_scenario.h"

namespace varnholt::scenario {

std::string NewScenarioSource(const std::string& name) {
    // The lords and sites stand on land: lord 1 at 2 8, for example, is the "4" in the eighth grid
    // row. Moving a coordinate or a grid character means checking the other.
    return "# A new scenario. The format is described in docs/scenario-format.md; compile it with\n"
           "#   varnholt-scenario compile " +
           name +
           ".scn OUTDIR\n"
           "# and check it with\n"
           "#   varnholt-scenario check --data DATA " +
           name +
           ".scn\n"
           "\n"
           "[module " +
           name +
           "]\n"
           "title \"" +
           name +
           "\"\n"
           "description \"Two houses share a small island. Whoever calms the dragon in its middle first wins its "
           "hoard.\"\n"
           "map " +
           name +
           "\n"
           "monsters " +
           kDefaultMonsters +
           "                 # the dungeon monsters of the game's beasts\n"
           "items " +
           kDefaultItems +
           "                   # and its armoury\n"
           "\n"
           "[map " +
           name +
           "]\n"
           "scenario 1                      # the theme: 1..13 as the game's scenarios\n"
           "lord 1 castle 2 8 name \"House of Lanshire\"\n"
           "lord 2 castle 9 2 name \"House of Dawson\"\n"
           "site 1 theme    at 5 6          # where the theme's event takes place\n"
           "site 2 city     at 2 2 level 0\n"
           "site 3 city     at 9 8 level 0\n"
           "site 4 shrine   at 8 6\n"
           "site 5 sorcerer at 3 6\n"
           "grid                            # ~ water, . 1..6 land, ^ mountain, A..H features (2 x 2)\n"
           "  ~ ~ ~ ~ ~ ~ ~ ~ ~ ~\n"
           "  ~ . . . . . . . . ~\n"
           "  ~ . . . . . 5 5 . ~\n"
           "  ~ . . ^ ^ . A A . ~\n"
           "  ~ . . ^ ^ . A A . ~\n"
           "  ~ . . . . . . . . ~\n"
           "  ~ . . D D . . . . ~\n"
           "  ~ 4 . D D . . . . ~\n"
           "  ~ . . . . . . . . ~\n"
           "  ~ ~ ~ ~ ~ ~ ~ ~ ~ ~\n";
}

std::string BlankScenarioSource(const std::string& name, const std::string& monsters, const std::string& items) {
    // The monsters and items statements cannot be dropped: without them the parser looks for
    // exactly one such section in the source, and this one has none.
    std::string text = "[module " + name + "]\nmap " + name + "\nmonsters " + monsters + "\nitems " + items + "\n\n" +
                       "[map " + name + "]\nscenario 1\ngrid\n";
    // The parser takes a grid only when it has ten rows of ten characters.
    for (int row = 0; row < 10; ++row) text += "  . . . . . . . . . .\n";
    return text;
}

}  // namespace varnholt::scenario
