#pragma once
// IntroScreen: the start-up intro. A tall story picture scrolls up through a small viewport like an old
// film, with two scratch lines, a dark circle and a dark ellipse flickering over it. A mouse press
// ends it; the rules (ui/intro.h) run both clocks.

#include "kit/screen_base.h"

#include <QLabel>
#include <QPixmap>
#include <array>

namespace varnholt::ui {

class IntroScreen : public ScreenBase {
    Q_OBJECT
public:
    IntroScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    QLabel* story() const { return story_; }
    QWidget* shape(int index) const { return shapes_[static_cast<std::size_t>(index)]; }

protected:
    void OnOpening() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Draw();

    QPixmap background_;
    QWidget* viewport_ = nullptr;
    QLabel* story_ = nullptr;
    std::array<QWidget*, 4> shapes_{};  // scratch line 1, scratch line 2, circle, ellipse
};

}  // namespace varnholt::ui
