#pragma once
// The controls of the campaign screen's panels that explain themselves: by a right click (help
// mode) and by a hint while the mouse is over them.

namespace varnholt {

enum class CampaignControl {
    HeroPicture,
    HeroLevel,
    Time,
    Hire,
    Build,
    Portal,
    Options,
    Move,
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

inline constexpr int kCampaignControls = static_cast<int>(CampaignControl::Catapults) + 1;

}  // namespace varnholt
