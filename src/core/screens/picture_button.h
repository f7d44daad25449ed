#pragma once
// A button drawn as a picture with a white bold serif caption over it: the scenario buttons of the
// selection and the level buttons of the difficulty screen. The picture shows whether the choice is
// open ("b3_sm.jpg") or locked ("b3_sm_g.jpg").

#include <QPixmap>
#include <QPushButton>
#include <string>

namespace varnholt::ui {

class PictureButton : public QPushButton {
    Q_OBJECT
  public:
    PictureButton(const std::string& caption, QWidget* parent, int pixelSize = 15);
    void SetPicture(const QPixmap& picture);
    const std::string& pictureName() const { return pictureName_; }
    void SetPictureName(const std::string& name) { pictureName_ = name; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    std::string pictureName_;
};

// A "Play this faction" button: a flat button that stays lit while it is the chosen one.
class ChoiceButton : public QPushButton {
    Q_OBJECT
  public:
    ChoiceButton(const std::string& caption, QWidget* parent, int pixelSize = 13);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnholt::ui
