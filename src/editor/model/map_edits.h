#pragma once
// The edits of the map: painting terrain as the compiler derives it, and placing castles and sites.
// Each works on the map records alone, so the editor can copy them whole before and after for undo.
// Fields are 1-based as in the game.

#include <string>

#include "scenario/scenario_assembly.h"

namespace varnholt::editor {

using scenario::MapRecords;

// The brushes: the characters of the source grid ('~' water, '.' and '2'..'6' land looks, '^' a
// mountain massif, 'A'..'H' the 2 x 2 features).
// Paints at (x, y). The fields whose terrain class or tile changes take what the compiler derives
// from the painted grid; the others keep their values (explicit tiles included). Returns an empty
// string, or why the paint was refused ("a mountain may not touch water") with the map unchanged.
std::string PaintTerrain(MapRecords& map, int x, int y, char brush);

// The grid character that stands for a field as it is now (what the source would write).
char GridCharacterAt(const MapRecords& map, int x, int y);

// Lord l's castle on (x, y): the lord takes part.
void PlaceCastle(MapRecords& map, int lord, int x, int y);
// The lord whose castle (in play) stands on (x, y), or 0.
int CastleAt(const MapRecords& map, int x, int y);

// A new active site of `kind` on (x, y) in the first unused slot (all its values 0). Returns the
// site's number, or 0 when all ten slots are in use.
int PlaceSite(MapRecords& map, int kind, int x, int y);
void MoveSite(MapRecords& map, int site, int x, int y);
// A site slot whose values are all 0: free for a new site.
bool IsUnusedSite(const Record& site);
// Clears every value of the site: its slot becomes unused.
void RemoveSite(MapRecords& map, int site);
// The lowest active site on (x, y), or 0.
int SiteAt(const MapRecords& map, int x, int y);

}  // namespace varnholt::editor
