#pragma once
// The rule of each kind of event place, shared by the event place files. The current lord is the
// visitor; `site` is a valid, active site of the matching kind.

#include <cstdint>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kPlacePicture = "m1_book.jpg";
inline constexpr const char* kSorryNotEnoughGold = "Sorry, but you do not have enough gold...";

bool VisitorIsHuman(const World& world);
bool VisitorIsComputer(const World& world);
// The status panel and the whole map, after a human's choice changed what they show.
void RefreshCampaign(Game& game);

void VisitSorcerer(Game& game);
void VisitShrine(Game& game);
void VisitCamp(Game& game, int site);
void VisitSettlers(Game& game, int site);
// Witch hut and soulstone.
void VisitDarkPlace(Game& game, int site);

}  // namespace varnholt
