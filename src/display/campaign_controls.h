#pragma once
// The controls of the campaign screen's panels that explain themselves: by a right click (help
// mode) and by a hint while the mouse is over them.

#include "files/key_commands.h"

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

// The key command that does what a click on the control does; Count for a control without one.
constexpr KeyCommand KeyOfControl(CampaignControl control) {
    switch (control) {
    case CampaignControl::Hire: return KeyCommand::Hire;
    case CampaignControl::Build: return KeyCommand::Build;
    case CampaignControl::Portal: return KeyCommand::Portal;
    case CampaignControl::Options: return KeyCommand::Options;
    case CampaignControl::Move: return KeyCommand::MoveHelp;
    case CampaignControl::SkipTurn: return KeyCommand::SkipTurn;
    default: return KeyCommand::Count;
    }
}

}  // namespace varnholt
