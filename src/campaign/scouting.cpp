/*
 * Answers right clicks on armies and castles of the map. The click functions ignore a current lord
 * who is not human, give a fixed notice for the lord's own property and pass other lords on to the
 * scout reports. Those show the full figures only if the current lord has a scout camp.
 */
#include "campaign/scouting.h"

#include <array>

#include "context/dialogs.h"
#include "context/game.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// The position is the building's offset from lord::kFirstBuilding, so Keep at index 2 reads
// kFirstBuilding + 2.
constexpr std::array<const char*, 9> kBuildingNames{"Barracks", "Walls",      "Keep",     "Bowmaker",  "Treasury",
                                                    "Stables",  "Scout-camp", "Workshop", "Guildhouse"};

// Looks at the lord who is asking, not at the one being scouted.
bool HasScoutCamp(const Game& game) { return game.world.lords.get(game.world.currentLord, lord::kScoutCamp) != 0; }
bool CurrentIsHuman(const Game& game) {
    return game.world.lords.get(game.world.currentLord, lord::kController) == lord::kHuman;
}
const std::string& House(const World& w, int l) { return w.factionNames[static_cast<std::size_t>(l)]; }

}  // namespace

// Does not check l; ScoutArmyReport does so before calling.
std::string ArmyReportText(const World& w, int l) {
    const Record& a = w.armies[l];
    std::string text =
        "Your scouts are reporting: Hero Level " + std::to_string(w.lords[l][lord::kHeroLevel]) +
        ", Soldiers: " + std::to_string(a[army::kSoldiers]) + ", Archers: " + std::to_string(a[army::kArchers]) +
        ", Knights: " + std::to_string(a[army::kKnights]) + ", Catapults: " + std::to_string(a[army::kCatapults]);
    // Other troops are named only when there are some, while the four main kinds appear even at
    // zero.
    if (a[army::kOtherTroops] > 0) text += ", Other: " + std::to_string(a[army::kOtherTroops]);
    return text;
}

std::string CastleReportText(const World& w, int l) {
    // The list starts as a single blank, which stays in front of the first building's name.
    std::string list = " ";
    for (std::size_t b = 0; b < kBuildingNames.size(); ++b) {
        if (w.lords[l][lord::kFirstBuilding + static_cast<int>(b)] == 0) continue;
        // A single blank means nothing is listed yet, so no comma is added. Barracks and Keep give
        // " Barracks", then " Barracks, Keep".
        if (list != " ") list += ", ";
        list += kBuildingNames[b];
    }
    if (list == " ") list = "None";
    return "Your scouts are reporting: Gold: " + std::to_string(w.lords[l][lord::kGold]) + ", Buildings: " + list;
}

void ScoutArmyReport(Game& game, int l) {
    // A number that is no lord ends here silently, before it is used as an index.
    if (!World::IsLord(l)) return;
    if (!HasScoutCamp(game)) {
        ShowNotice(game, "This is one of the enemy lords. If you build a scout camp you can get more info about him.");
        return;
    }
    ShowPictureMessage(game, FactionLogoName(l), House(game.world, l), ArmyReportText(game.world, l));
}

void ScoutCastleReport(Game& game, int l) {
    if (!World::IsLord(l)) return;
    if (!HasScoutCamp(game)) {
        ShowNotice(game,
                   "This is the castle of an enemy lord. If you build a scout camp you can get more info about him.");
        return;
    }
    ShowPictureMessage(game, FactionLogoName(l), House(game.world, l), CastleReportText(game.world, l));
}

void RightClickArmy(Game& game, int l) {
    if (!CurrentIsHuman(game)) return;
    // The own army is sorted out first, so the lord needs no scout camp for this answer.
    if (l == game.world.currentLord) ShowNotice(game, "This is your army.");
    else ScoutArmyReport(game, l);
}

void RightClickCastle(Game& game, int l) {
    if (!CurrentIsHuman(game)) return;
    if (l == game.world.currentLord) ShowNotice(game, "This is your castle. Protect it!");
    else ScoutCastleReport(game, l);
}

}  // namespace varnholt
