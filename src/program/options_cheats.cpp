#include "program/options_cheats.h"

#include <algorithm>
#include <limits>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "display/status_report.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Adds to a property of the current lord; however often the button is pressed, the sum stays within
// what a savegame gives back, so the rules can still add their rewards to it.
void AddToCurrentLord(Game& game, int property, int32_t amount) {
    World& w = game.world;
    const int64_t sum = static_cast<int64_t>(w.lords.get(w.currentLord, property)) + amount;
    w.lords.set(w.currentLord, property, BoundFileNumber(sum));
}

void Done(Game& game) {
    UpdateStatusPanel(game);
    ShowNotice(game, kCheatDone);
}

}  // namespace

void CheatAddGold(Game& game) {
    AddToCurrentLord(game, lord::kGold, kCheatGold);
    Done(game);
}

void CheatAddResources(Game& game) {
    for (int r = 0; r <= 4; ++r) AddToCurrentLord(game, lord::ResourceProperty(r), kCheatResources);
    Done(game);
}

void CheatTakeGold(Game& game) {
    AddToCurrentLord(game, lord::kGold, -kCheatGold);
    Done(game);
}

void CheatBack(Game& game) { game.port.CloseScreen(Screen::Cheats); }

void CheatShowLordStatus(Game& game) { ShowStatusReport(game); }

}  // namespace varnholt
