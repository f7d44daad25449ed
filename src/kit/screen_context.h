#pragma once
// What every screen is built with: the game it shows, the shared picture cache, and the maker of
// the tutorial's panels for the screens the tutorial guides (set by the screen registry).

class QPoint;
class QWidget;

namespace varnholt {
class Game;
enum class TutorialScreen;
}  // namespace varnholt

namespace varnholt::ui {

class PictureCache;
class TutorialSlot;
struct ScreenContext;

using TutorialSlotMaker = TutorialSlot* (*)(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                                            QPoint lowAt);

struct ScreenContext {
    Game& game;
    PictureCache& pictures;
    TutorialSlotMaker tutorialSlots = nullptr;
};

}  // namespace varnholt::ui
