#include "hero/items.h"

namespace varnholt {

void ItemFound(Game&, int, int) {}
void GoldFound(Game&, int, int) {}
void AddDungeonGold(Game&, int, int) {}
void ShowItem(Game&, int) {}
void UseBackpackSlot(Game&, int) {}
void SortBackpack(Game&) {}
void OpenGuild(Game&) {}

}  // namespace varnholt
