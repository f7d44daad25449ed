#pragma once
// The game's flat button: a dark stone plate with a white bold serif caption that lights up gold
// under the mouse. Captions use "&&" for a single "&", like every caption of the game.

#include <QPixmap>
#include <QPushButton>
#include <string>

namespace varnholt::ui {

class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(const std::string& caption, QWidget* parent = nullptr, int pixelSize = 15);
    void SetCaption(const std::string& caption);
    // A picture above the caption (the command buttons of the campaign screen); a null pixmap
    // removes it. Disabled buttons show it dimmed.
    void SetIcon(const QPixmap& icon);
    // A button that stands for a state that is on (the battle's Pause while the battle is paused)
    // is drawn pressed in, with a gold rim, until the state goes off.
    void SetEngaged(bool engaged);
    bool engaged() const { return engaged_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap icon_;
    bool engaged_ = false;
};

}  // namespace varnholt::ui
