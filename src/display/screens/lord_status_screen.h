#pragma once
// LordStatusScreen, the lord status report: a small window over the cheat menu with one lord's
// resources, army, buildings and advisor line and the last computer step's destination.

#include <array>

#include "kit/screen_base.h"

class QComboBox;
class QLabel;

namespace varnholt::ui {

class LordStatusScreen : public ScreenBase {
    Q_OBJECT
public:
    LordStatusScreen(ScreenContext context, QWidget* parent);

    void RefreshDisplay(int display) override;
    QComboBox* lordSelector() const { return selector_; }

private:
    QLabel* AddLine(int left, int top, int width, int pixelSize = 13, bool bold = false);
    void Fill();

    QComboBox* selector_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* faction_ = nullptr;
    QLabel* hero_ = nullptr;
    QLabel* level_ = nullptr;
    std::array<QLabel*, 6> resources_{};
    std::array<QLabel*, 4> army_{};
    std::array<QLabel*, 8> buildings_{};
    QLabel* advisor_ = nullptr;
    QLabel* destination_ = nullptr;
    bool filling_ = false;
};

}  // namespace varnholt::ui
