#pragma once
// A button drawn as a picture with a white bold serif caption over it: the scenario buttons of the
// selection, the level buttons of the difficulty screen and the building tiles of the castle. The
// picture shows whether the choice is open ("b3_sm.jpg") or locked ("b3_sm_g.jpg"); an emblem over
// it tells apart buttons that share one picture.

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
    // Drawn above the caption, which then moves to the bottom; a null pixmap removes it.
    void SetEmblem(const QPixmap& emblem);
    // A locked choice can still be clicked (a locked scenario opens its preview) but never lights
    // up gold under the mouse, and its caption is greyed, so it does not look available.
    void SetLocked(bool locked);
    bool locked() const { return locked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap emblem_;
    std::string pictureName_;
    bool locked_ = false;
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
