#pragma once
// MapPreviewScreen, the preview of a scenario that is still locked: its picture, title and description,
// its dungeon monsters and theme, and how to unlock it.

#include <QLabel>
#include <array>

#include "kit/screen_base.h"

namespace varnholt::ui {

class MapPreviewScreen : public ScreenBase {
    Q_OBJECT
public:
    MapPreviewScreen(ScreenContext context, QWidget* parent);

protected:
    void OnOpening() override;

private:
    QLabel* heading_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* description_ = nullptr;
    std::array<QLabel*, 2> themePictures_{};
    std::array<QLabel*, 2> themeTexts_{};
};

}  // namespace varnholt::ui
