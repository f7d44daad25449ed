#include "ui/message_rules.h"

namespace varnholt {

void OnChoiceTutorialTick(Game& game) {
    if (!game.tutorial.running) {
        game.port.StopTimer(TimerId::ChoiceTutorial);
        game.messages.choiceHandVisible = false;
        game.port.Refresh(Display::ChoiceTutorial);
        return;
    }
    game.messages.choiceHandVisible = !game.messages.choiceHandVisible;
    game.port.Refresh(Display::ChoiceTutorial);
}

void StartWaitScreen(Game& game) {
    game.messages.waitDots = 1;
    game.messages.waitMinimumPassed = false;
    game.port.StartTimer(TimerId::WaitDots, kWaitDotsMs);
    game.port.StartTimer(TimerId::WaitMinimum, kWaitMinimumMs);
    game.port.Refresh(Display::WaitScreen);
}

void OnWaitScreenTick(Game& game, TimerId timer) {
    if (timer == TimerId::WaitMinimum) {
        game.messages.waitMinimumPassed = true;
        game.port.StopTimer(TimerId::WaitMinimum);
        return;
    }
    game.messages.waitDots = game.messages.waitDots >= kWaitMaxDots ? 1 : game.messages.waitDots + 1;
    game.port.Refresh(Display::WaitScreen);
}

std::string WaitDotsText(const Game& game) { return std::string(static_cast<std::size_t>(game.messages.waitDots), '.'); }

}  // namespace varnholt
