#pragma once
// What every screen is built with: the game it shows, the shared picture cache, the maker of the
// tutorial's panels for the screens the tutorial guides, and the program's naming of each screen and
// binding of its keys (both set by the screen registry).

class QPoint;
class QWidget;

namespace varnholt {
class Game;
enum class Screen;
enum class TutorialScreen;
}  // namespace varnholt

namespace varnholt::ui {

class PictureCache;
class TutorialSlot;
struct ScreenContext;

using TutorialSlotMaker = TutorialSlot* (*)(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                                            QPoint lowAt);
// Gives a new screen its class name, caption and window role and binds its keys.
using ScreenSetup = void (*)(QWidget& screen, Screen id, Game& game);

struct ScreenContext {
    Game& game;
    PictureCache& pictures;
    TutorialSlotMaker tutorialSlots = nullptr;
    ScreenSetup setUpScreen = nullptr;
};

}  // namespace varnholt::ui
