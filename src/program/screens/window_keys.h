#pragma once
// The keys that work on every screen, even while a dialog is open: full screen on or off (the
// choice is written to the settings file) and the mute key. A text box that has the focus keeps the
// letters typed into it (a savegame's description may contain an "m").

#include <QWidget>

#include "context/game.h"

namespace varnholt::ui {

// Full screen or a maximised window for the background window, which the screens open over.
void ShowBackground(QWidget& background, bool fullScreen);
// Binds the keys of the key file's "full-screen" and "mute" commands for the whole program.
void InstallWindowKeys(Game& game, QWidget& background);

}  // namespace varnholt::ui
