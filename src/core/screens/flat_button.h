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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap icon_;
};

}  // namespace varnholt::ui
