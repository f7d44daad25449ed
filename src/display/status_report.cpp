/*
 * Turns one lord's records into the finished strings of game.statusReport and then asks the port
 * for a redraw. Opening the window and picking a lord both end in RefreshStatusReport, which reads
 * the world afresh. The view holds two lord numbers: selectedLord is the lord reported on,
 * selectorLord is what the selector displays, and a refused choice sets the second back to the
 * first. The destination of a computer step is stored separately, and a refresh leaves it alone.
 */
#include "display/status_report.h"

#include <array>

#include "context/game.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Slot 0 is an empty filler, so a lord number 1..4 indexes the table without an offset.
constexpr std::array<const char*, kLordCount + 1> kColours{"", "blue", "green", "red", "cyan"};
constexpr std::array<const char*, kLordCount + 1> kSelectorCaptions{"", "Blue player", "Green player", "Red player",
                                                                    "Cyan player"};
// The order must follow the consecutive lord fields that start at lord::kGold, because the refresh
// pairs caption r with field kGold + r.
constexpr std::array<const char*, 6> kResourceCaptions{"Gold: ", "Honor: ", "Wood: ", "Iron: ", "Stones: ", "Gems: "};
// Paired in the same way with the army fields from army::kSoldiers on.
constexpr std::array<const char*, 4> kArmyCaptions{"Soldiers: ", "Knights: ", "Archers: ", "Catapults: "};
// The buildings in the order the report lists them, with their building numbers.
struct BuildingLine {
    const char* caption;
    int building;
};
// The position here is also the index into view.buildings. The numbers are given explicitly
// because they do not follow the list: the fifth line asks for building 9, and building 5 is not
// listed.
constexpr std::array<BuildingLine, 8> kBuildingLines{{{"Barracks: ", 1},
                                                      {"Walls: ", 2},
                                                      {"Keep: ", 3},
                                                      {"Bowmaker: ", 4},
                                                      {"Guildhouse: ", 9},
                                                      {"Stables: ", 6},
                                                      {"Scout camp: ", 7},
                                                      {"Workshop: ", 8}}};

std::string Quoted(const std::string& text) { return std::string("\"").append(text).append("\""); }

std::string Labelled(const char* caption, int32_t value) { return std::string(caption).append(std::to_string(value)); }

}  // namespace

const char* LordSelectorCaption(int lord) {
    return World::IsLord(lord) ? kSelectorCaptions[static_cast<std::size_t>(lord)] : "";
}

std::string AdvisorLine(int32_t strategyCode, int32_t target) {
    switch (strategyCode) {
    case strategy::kDefend: return Quoted("Enemy is close...hire as many troops as possible.");
    case strategy::kBuildWalls: return Quoted("We have no walls yet - build walls now!");
    case strategy::kBuildBarracks: return Quoted("We need barracks!");
    case strategy::kCounterThreat: return Quoted("Enemy could attack and is stronger - hire troops.");
    case strategy::kBuildKeep: return Quoted("We need more range - build a keep now!");
    case strategy::kAttack: {
        // A target that is not a lord leaves the brackets empty instead of reading outside the
        // table.
        const char* colour = World::IsLord(target) ? kColours[static_cast<std::size_t>(target)] : "";
        return Quoted(std::string("We can attack the enemy castle (").append(colour).append(") and should do so!"));
    }
    case strategy::kCompleteCastle: return Quoted("Build buildings left.");
    case strategy::kHire: return Quoted("Hire troops.");
    default: return kUnknownAdvice;
    }
}

void RefreshStatusReport(Game& game) {
    const World& w = game.world;
    StatusReportView& view = game.statusReport;
    // An invalid selection falls back to lord 2, so the record lookups below get a valid index.
    const int s = World::IsLord(view.selectedLord) ? view.selectedLord : 2;
    const Record& me = w.lords[s];
    const Record& own = w.armies[s];
    view.factionName = w.factionNames[static_cast<std::size_t>(s)];
    view.factionLogo = FactionLogoName(s);
    view.heroName = w.heroName(s);
    view.heroLevel = Labelled("Level: ", me[lord::kHeroLevel]);
    for (std::size_t r = 0; r < kResourceCaptions.size(); ++r)
        view.resources[r] = Labelled(kResourceCaptions[r], me[lord::kGold + static_cast<int>(r)]);
    for (std::size_t t = 0; t < kArmyCaptions.size(); ++t)
        view.army[t] = Labelled(kArmyCaptions[t], own[army::kSoldiers + static_cast<int>(t)]);
    for (std::size_t b = 0; b < kBuildingLines.size(); ++b)
        view.buildings[b] =
            std::string(kBuildingLines[b].caption).append(Built(w, s, kBuildingLines[b].building) ? "Yes" : "No");
    // The building goal field is handed over as the target; AdvisorLine looks at it only for an
    // attack, where it is read as a lord number.
    view.advisorLine = AdvisorLine(me[lord::kComputerStrategy], me[lord::kBuildingGoal]);
    view.selectorLord = s;
    game.port.Refresh(Display::StatusReport);
}

void ShowStatusReport(Game& game) {
    game.statusReport.selectedLord = 2;
    game.statusReport.selectorLord = 2;
    // The view is filled before the modal window opens, so it does not come up with the previous
    // lord's data.
    RefreshStatusReport(game);
    game.port.ShowModal(Screen::LordStatus);
}

void SelectStatusLord(Game& game, int lord) {
    StatusReportView& view = game.statusReport;
    if (!World::IsLord(lord) || game.world.lords[lord][lord::kInPlay] <= 0) {
        // The redraw is needed although the report is unchanged: the selector on screen may
        // already show the refused lord.
        view.selectorLord = view.selectedLord;
        game.port.Refresh(Display::StatusReport);
        return;
    }
    view.selectedLord = lord;
    RefreshStatusReport(game);
}

void SetStatusDestination(Game& game, int32_t x, int32_t y, int32_t score) {
    StatusReportView& view = game.statusReport;
    view.hasDestination = true;
    view.destinationX = x;
    view.destinationY = y;
    view.destinationScore = score;
    // For x 12, y 7 and score 30 the line reads "12, 7 (30)". No redraw is requested here.
    view.destinationLine =
        std::to_string(x).append(", ").append(std::to_string(y)).append(" (").append(std::to_string(score)).append(")");
}

}  // namespace varnholt
