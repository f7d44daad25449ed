#pragma once
// What every screen is built with: the game it shows and the shared picture cache.

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class PictureCache;

struct ScreenContext {
    Game& game;
    PictureCache& pictures;
};

}  // namespace varnholt::ui
