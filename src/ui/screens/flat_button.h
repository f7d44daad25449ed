#pragma once
// The game's flat button: a dark stone plate with a white bold serif caption that lights up gold
// under the mouse. Captions use "&&" for a single "&", like every caption of the game.

#include <QPushButton>
#include <string>

namespace varnholt::ui {

class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(const std::string& caption, QWidget* parent = nullptr, int pixelSize = 15);
    void SetCaption(const std::string& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnholt::ui
