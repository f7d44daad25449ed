/*
 * Works out which pictures the campaign map shows and where, and writes them into game.map;
 * drawing is left to the port's refresh. RedrawMap is the full path: field pictures first, then
 * armies, markers and castles, then on a full redraw the spawn and site icons, and last the
 * refresh. Map coordinates start at 1, so field (x, y) has its top left corner at (x * 50 - 50, y
 * * 50 - 50). The status panel is filled separately, for a human lord picked by StatusPanelLord.
 */
#include "display/map_display.h"

#include <array>

#include "display/theme_display.h"
#include "display/tile_names.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kField = 50;
constexpr int kSharedArmy = 35;

// Corner offsets of an army that shares its field, relative to (x * 50, y * 50).
struct Corner {
    int left, top;
};
// Indexed by lord number, entry 0 being a filler. On field (3, 2) lord 1 goes to (150 - 48, 100 -
// 49) = (102, 51) and lord 3 to (102, 89), so armies on one field stay apart.
constexpr std::array<Corner, kLordCount + 1> kSharedCorners{{{0, 0}, {-48, -49}, {-5, -49}, {-48, -11}, {-5, -10}}};

// Neighbour offsets and marker positions of N, E, S, W (relative to (x * 50, y * 50)).
constexpr std::array<int, kDirections> kStepX{0, 1, 0, -1};
constexpr std::array<int, kDirections> kStepY{-1, 0, 1, 0};
// Each marker covers the whole neighbouring field. For an army at (3, 4), whose field starts at
// (100, 150), the north marker lands at (100, 100) and the east one at (150, 150). The order must
// match kStepX and kStepY, as one index reads the three arrays.
constexpr std::array<Corner, kDirections> kMarkerOffsets{{{-50, -100}, {0, -50}, {-50, 0}, {-100, -50}}};

bool IsHuman(const World& w, int lord) { return w.lords.get(lord, lord::kController) == lord::kHuman; }
bool IsComputer(const World& w, int lord) { return w.lords.get(lord, lord::kController) == lord::kComputer; }
bool ArmyInPlay(const World& w, int lord) { return w.armies.get(lord, army::kInPlay) > 0; }

// An army counts as sharing only when another army in play stands on the same field, so the
// leftover position of one out of play does not shrink it. The picture's own visibility follows
// the lord's in-play value, not the army's.
void PlaceArmies(Game& game) {
    const World& w = game.world;
    for (int l = 1; l <= kLordCount; ++l) {
        PlacedPicture& pic = game.map.armies[static_cast<std::size_t>(l)];
        pic.picture = ArmyPictureName(l);
        pic.visible = w.lords.get(l, lord::kInPlay) > 0;
        const int x = w.armies[l][army::kX];
        const int y = w.armies[l][army::kY];
        bool shared = false;
        for (int other = 1; other <= kLordCount; ++other)
            if (other != l && ArmyInPlay(w, other) && w.armies[other][army::kX] == x && w.armies[other][army::kY] == y)
                shared = true;
        if (shared) {
            const Corner c = kSharedCorners[static_cast<std::size_t>(l)];
            pic.left = x * kField + c.left;
            pic.top = y * kField + c.top;
            pic.size = kSharedArmy;
        } else {
            pic.left = x * kField - kField;
            pic.top = y * kField - kField;
            pic.size = kField;
        }
    }
    game.map.frontArmy = w.currentLord;
}

void PlaceMarkers(Game& game) {
    const World& w = game.world;
    const int l = w.currentLord;
    // Hiding the markers before the human check is what clears them when the turn passes to a lord
    // who is not human.
    for (auto& marker : game.map.markers) marker.visible = false;
    if (!IsHuman(w, l)) return;
    const int x = w.armies.get(l, army::kX);
    const int y = w.armies.get(l, army::kY);
    for (int d = 0; d < kDirections; ++d) {
        const auto i = static_cast<std::size_t>(d);
        PlacedPicture& marker = game.map.markers[i];
        marker.left = x * kField + kMarkerOffsets[i].left;
        marker.top = y * kField + kMarkerOffsets[i].top;
        marker.size = kField;
        // Only the terrain counts here, not the castle's range, so a marker can stand on a field
        // that RedrawMap does not highlight.
        marker.visible = w.fieldValue(x + kStepX[i], y + kStepY[i], field::kTerrainClass) > 0;
    }
}

void PlaceCastles(Game& game) {
    const World& w = game.world;
    for (int l = 1; l <= kLordCount; ++l) {
        PlacedPicture& pic = game.map.castles[static_cast<std::size_t>(l)];
        const int x = w.lords[l][lord::kCastleX];
        const int y = w.lords[l][lord::kCastleY];
        pic.picture = CastlePictureName(l);
        pic.left = x * kField - kField;
        pic.top = y * kField - kField;
        pic.size = kField;
        // A castle coordinate below 1 lies off the map and hides the picture, even for a lord in
        // play.
        pic.visible = w.lords[l][lord::kInPlay] > 0 && x >= 1 && y >= 1;
    }
}

// A neighbour the army can step onto: land, and within the castle's range. Only these are drawn as
// move targets; a click on a field out of range still says why the step is refused.
bool StepPossible(const World& w, int lord, int x, int y) {
    return w.fieldValue(x, y, field::kTerrainClass) > 0 &&
           StepDistance(w.lords.get(lord, lord::kCastleX), w.lords.get(lord, lord::kCastleY), x, y) <=
               w.lords.get(lord, lord::kCastleRange);
}

}  // namespace

// Icon slots count from 1, and a number outside the range is ignored. An inactive spawn only loses
// its visible flag; its old picture and place remain until it is active again. No refresh is
// requested here, so a caller other than RedrawMap has to see to that.
void RefreshSpawnIcon(Game& game, int slot) {
    if (slot < 1 || slot > kSpawnSlots) return;
    const Record& spawn = game.world.spawns[slot];
    PlacedPicture& icon = game.map.spawnIcons[static_cast<std::size_t>(slot)];
    icon.visible = spawn[spawn::kActive] > 0;
    if (!icon.visible) return;
    icon.picture = SpawnIconName(spawn[spawn::kKind]);
    // Puts the 35 pixel icon 6 pixels inside the field: for x = 3 the field starts at 100 and the
    // icon at 150 - 44 = 106.
    icon.left = spawn[spawn::kX] * kField - 44;
    icon.top = spawn[spawn::kY] * kField - 44;
    icon.size = 35;
}

// Works like RefreshSpawnIcon, but SiteIconName gets the whole site record, and the icon sits 7
// pixels inside the field instead of 6.
void RefreshSiteIcon(Game& game, int number) {
    if (number < 1 || number > kSiteCount) return;
    const Record& site = game.world.sites[number];
    PlacedPicture& icon = game.map.siteIcons[static_cast<std::size_t>(number)];
    icon.visible = site[site::kActive] > 0;
    if (!icon.visible) return;
    icon.picture = SiteIconName(site);
    icon.left = site[site::kX] * kField - 43;
    icon.top = site[site::kY] * kField - 43;
    icon.size = 35;
}

void RedrawMap(Game& game, bool highlight, bool nearOnly) {
    World& w = game.world;
    const int l = w.currentLord;
    const int ax = w.armies.get(l, army::kX);
    const int ay = w.armies.get(l, army::kY);
    const bool computerTurn = IsComputer(w, l);
    const bool showHighlight = highlight && !computerTurn;
    for (int x = 1; x <= kMapSize; ++x) {
        for (int y = 1; y <= kMapSize; ++y) {
            const Record& f = w.field(x, y);
            // A negative terrain class means the field has no picture. The test comes before the
            // nearOnly ones, so such fields are emptied on every redraw.
            if (f[field::kTerrainClass] < 0) {
                game.map.field(x, y).clear();
                continue;
            }
            const int32_t distance = StepDistance(x, y, ax, ay);
            // Two steps are enough to remove old highlights after a single step. If the army went
            // from (5, 5) to (6, 5), the formerly highlighted (4, 5) is now at distance 2 and
            // still gets its plain picture back.
            if (nearOnly && distance > 2) continue;
            if (nearOnly && !IsHuman(w, l) && distance != 0) continue;
            // The army's own field is a target without any terrain or range check; a direct
            // neighbour must pass StepPossible.
            const bool target = distance == 0 || (distance == 1 && StepPossible(w, l, x, y));
            game.map.field(x, y) = TileFileName(f[field::kTileCode], target && showHighlight);
        }
    }
    PlaceArmies(game);
    PlaceMarkers(game);
    // Castles on every redraw: a castle whose lord was defeated in this step disappears at once.
    PlaceCastles(game);
    if (!nearOnly) {
        for (int s = 1; s <= kSpawnSlots; ++s) RefreshSpawnIcon(game, s);
        for (int s = 1; s <= kSiteCount; ++s) RefreshSiteIcon(game, s);
        ++game.map.redraws;
    }
    game.port.Refresh(Display::Map);
    if (IsHuman(w, l)) UpdateStatusPanel(game);
}

// The order of the tests decides. The lord shown before is kept without asking whether he is still
// in play; only the final search, which takes the lowest-numbered human, looks at that.
int StatusPanelLord(const Game& game) {
    const World& w = game.world;
    if (IsHuman(w, w.currentLord)) return w.currentLord;
    if (game.battlePanelShowing && IsHuman(w, w.playerSide.army)) return w.playerSide.army;
    if (IsHuman(w, game.map.status.lord)) return game.map.status.lord;
    for (int l = 1; l <= kLordCount; ++l)
        if (IsHuman(w, l) && w.lords[l][lord::kInPlay] > 0) return l;
    return 0;
}

void UpdateStatusPanel(Game& game) {
    const World& w = game.world;
    const int l = StatusPanelLord(game);
    StatusPanel& panel = game.map.status;
    // With no human lord to show, the panel keeps its previous contents and no refresh is
    // requested.
    if (!World::IsLord(l)) return;
    panel.shown = true;
    // Remembered so that StatusPanelLord can return to this lord during later computer turns.
    panel.lord = l;
    panel.heroPortrait = w.hero(l)[hero::kPortrait] == 2 ? "hero2.jpg" : "hero1.jpg";
    const bool scout = w.lords[l][lord::kScoutCamp] != 0;
    panel.movePicture = scout ? "m1_action_searchroom.jpg" : "icon_move.jpg";
    panel.moveCaption = scout ? "Scout" : "Move";
    panel.factionLogo = FactionLogoName(l);
    panel.heroLevel = w.lords[l][lord::kHeroLevel];
    // Reads the properties from kGold to kGems as one run, so they must stay consecutive, and p -
    // 1 puts the first into slot 0 only while kGold is 1.
    for (int p = lord::kGold; p <= lord::kGems; ++p) panel.resources[static_cast<std::size_t>(p - 1)] = w.lords[l][p];
    // While a battle is showing, the troops are those of the running battle.
    for (int t = 0; t < 4; ++t)
        panel.troops[static_cast<std::size_t>(t)] = game.battlePanelShowing
                                                        ? w.playerSide.counts[static_cast<std::size_t>(t + 1)]
                                                        : w.armies[l][army::kSoldiers + t];
    // Each move left is worth a quarter, and the picture is full from four moves on: 3 gives 75,
    // while 4 and 9 both give 100.
    const int32_t moves = w.armies[l][army::kMovesLeft];
    panel.hourglass = moves <= 0   ? "hourglass_0of100_sm.jpg"
                      : moves == 1 ? "hourglass_25of100_sm.jpg"
                      : moves == 2 ? "hourglass_50of100_sm.jpg"
                      : moves == 3 ? "hourglass_75of100_sm.jpg"
                                   : "hourglass_100of100_sm.jpg";
    game.port.Refresh(Display::StatusPanel);
    UpdateThemeCounts(game);
}

}  // namespace varnholt
