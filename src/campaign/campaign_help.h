#pragma once
// Help mode of the campaign screen: a right click on a control of the panels explains it.

#include "frame/game.h"

namespace varnholt {

enum class CampaignControl {
    HeroPicture,
    HeroLevel,
    Time,
    Hire,
    Build,
    Portal,
    Options,
    SkipTurn,
    Gold,
    Honor,
    Wood,
    Iron,
    Stone,
    Gems,
    Soldiers,
    Knights,
    Archers,
    Catapults,
};

void ShowControlHelp(Game& game, CampaignControl control);

}  // namespace varnholt
