#pragma once
// The steps the room events share: the prize, trap damage, the reward, going back, honor.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kEventPicture = "m1_book.jpg";

// The hero lord's hero and the room it stands in (a dummy record outside the floor).
Record& EventHero(Game& game);
Record& EventRoom(Game& game);
// The room's treasure becomes an item of the hero's level; `retries` further draws while it is 0.
int32_t DrawPrize(Game& game, int retries = 0);
// The hero is struck for Random(base health / 2) + base health / 4, sees the message, and a fall
// below 1 health ends the run through the fight's outcome.
void TrapDamage(Game& game, const std::string& picture, const std::string& title, const std::string& text);
// The room's prize is handed out (nothing once the run has ended).
void Reward(Game& game);
// The hero steps back to the room he came from; the event waits there for the next visit.
void GoBack(Game& game);
void LoseHonor(Game& game, int amount);
void GainHonor(Game& game, int amount);
// The two-button dialog: 1 first, 2 second; `disabled` names a button that cannot be chosen.
int AskEvent(Game& game, const std::string& picture, const std::string& title, const std::string& text,
             const std::string& first, const std::string& second, int disabled = 0);
// The sell price of the room's prize (0 without a prize).
int32_t PrizePrice(const Game& game);

// The events, one function each.
void RunPitTrap(Game& game);
void RunArrowTrap(Game& game);
void RunInsaneWizard(Game& game);
void RunTrader(Game& game);
void RunRottenCorpse(Game& game);
void RunCagedSpirit(Game& game);
void RunThemeObject(Game& game, int code);
void RunWormHole(Game& game);
void RunStatue(Game& game);
void RunChasm(Game& game);

}  // namespace varnholt
