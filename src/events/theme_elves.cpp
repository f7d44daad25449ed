// The elvish river (scenario 7): the elves send archers to whoever carries their holy bow.

#include <string>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_tokens.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kArchers = 3;
constexpr int32_t kArcherUnitType = 8;
constexpr int32_t kArcherUnitClass = 3;

constexpr const char* kRiverText =
    "You have come to a large river. From the other side a voice calls out telling you to stop. Beyond the river "
    "the sacred elvish wood begins that may not be entered without permission.";
constexpr const char* kNoBow = "You have not found their holy bow and they deny their help to anyone not carrying it.";

// The price is honor and the waiting time. The theme counter is not lowered, so the bow stays with
// its lord and can call the archers again. Honor is not tested here; that is up to the caller.
void ArchersJoin(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    w.sites[site][site::kTimer] = kSiteClosedTurns;
    w.lords[l][lord::kHonor] -= kTokenServiceHonor;
    AddOtherTroops(w, l, kArchers, kArcherUnitType, kArcherUnitClass);
    UpdateStatusPanel(game);
}

}  // namespace

void EnterElvishRiver(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    const int32_t timer = w.sites[site][site::kTimer];
    if (IsComputerLord(w, l)) {
        // A computer lord that found the bow commands the elves whatever its honor.
        if (w.lords[l][lord::kThemeCounter] > 0 && timer < 1) ArchersJoin(game, site);
        return;
    }
    if (!IsHumanLord(w, l)) return;
    const bool bow = CarriesBow(w, l);
    // The waiting turns are shown only to a lord with the bow. Without it the button names the
    // honor price, even while the timer keeps it disabled.
    const std::string demand = timer > 0 && bow ? "Demand help (" + std::to_string(timer) + " turns left)"
                                                : std::string("Demand help (-10 honor)");
    if (AskSiteDialog(game, Dialog::TwoChoice, "m1_elf.jpg", "Elves", kRiverText, {demand, "Leave"},
                      timer < 1 ? 0 : 1) != 1)
        return;
    // The missing bow is reported before missing honor, and both before ArchersJoin, so a refusal
    // neither costs honor nor starts the timer.
    if (!bow) return ShowNotice(game, kNoBow);
    if (w.lords[l][lord::kHonor] < kTokenServiceHonor) return ShowNotice(game, kNotEnoughHonor);
    ArchersJoin(game, site);
    ShowPictureMessage(game, "m1_elf.jpg", "Elvish archers", "The elves agree to your commands.");
}

}  // namespace varnholt
