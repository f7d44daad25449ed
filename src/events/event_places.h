#pragma once
// The ordinary event places on the map (site kinds 2 to 9): travelling sorcerer, magic shrine,
// crusader camp, the two mercenary camps, settlers, witch hut and soulstone. Human lords decide
// through dialogs; computer lords use the camps and the settlers on their own and pass the others.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr int kSorcererKind = 2;
inline constexpr int kShrineKind = 3;
inline constexpr int kCrusaderCampKind = 4;
inline constexpr int kArcherCampKind = 5;
inline constexpr int kSoldierCampKind = 6;
inline constexpr int kSettlersKind = 7;
inline constexpr int kWitchHutKind = 8;
inline constexpr int kSoulstoneKind = 9;

// The emblem drawn over the shared event picture of the place of this kind ("" for none).
std::string EventPlaceEmblem(int kind);
// The current lord's army has entered event place `site`.
void EnterEventPlace(Game& game, int site);

}  // namespace varnholt
