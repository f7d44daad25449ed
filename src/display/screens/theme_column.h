#pragma once
// The theme column of the campaign screen: the troops slot and the token slot of the scenario's
// theme, each a picture with its count under it, and the theme's picture in the army panel. A slot
// shows its hover text while the mouse is over it and its help on a right mouse press.

#include "kit/hover_start.h"
#include "kit/screen_context.h"

#include <QLabel>
#include <QWidget>

namespace varnholt::ui {

class ThemeColumn : public QWidget {
    Q_OBJECT
public:
    // `column` is the slots' area on the campaign screen, `armyPicture` the theme picture's place in
    // the army panel; both are relative to `screen`.
    ThemeColumn(ScreenContext context, QWidget* screen, QRect column, QRect armyPicture);
    // Draws Game::theme.
    void Refresh();

    QLabel* troopsSlot() const { return troops_; }
    QLabel* tokenSlot() const { return tokens_; }
    QLabel* troopsCount() const { return troopsCount_; }
    QLabel* tokenCount() const { return tokenCount_; }
    QLabel* armyPicture() const { return armyPicture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenContext context_;
    QLabel* troops_ = nullptr;
    QLabel* troopsCount_ = nullptr;
    QLabel* tokens_ = nullptr;
    QLabel* tokenCount_ = nullptr;
    QLabel* armyPicture_ = nullptr;  // a child of the screen, in the army panel
    HoverStart hoverStart_;
};

}  // namespace varnholt::ui
