#pragma once
// The screenshot key: what the player sees of the game (the background window and the screens open
// over it) saved as a PNG picture in the pictures folder, under "Varnholt/", and named in a short
// notice at the bottom of the window.

#include <QString>
#include <QWidget>
#include <filesystem>

namespace varnholt::ui {

// The folder the pictures go to: the desktop's pictures folder (XDG_PICTURES_DIR, else ~/Pictures)
// with "Varnholt" in it; `fallback` where the desktop names none.
std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback);
// Draws the background and the visible screens over it, the active modal screen on top.
QPixmap WindowPicture(QWidget& background);
// Saves the window's picture into `folder` (made when missing) under a name of the date and time;
// returns the file, or "" with `error` set.
std::filesystem::path SaveScreenshot(QWidget& background, const std::filesystem::path& folder, QString& error);
// The key's action: saves and shows the notice (the file, or why there is none); returns the file.
std::filesystem::path TakeScreenshot(QWidget& background, const std::filesystem::path& fallbackFolder);

}  // namespace varnholt::ui
