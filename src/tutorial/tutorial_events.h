#pragma once
// The tutorial's answers to what the rest of the game tells it (context/tutorial_hooks.h): which step
// each event moves on, which actions each step refuses, and the protections of its dungeon fight.

#include "context/tutorial_hooks.h"

namespace varnholt {

void InstallTutorialHooks(TutorialHooks& hooks);

}  // namespace varnholt
