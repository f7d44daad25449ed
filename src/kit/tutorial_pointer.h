#pragma once
// The tutorial's blinking pointer ("TutorialHand"): an arrow picture drawn without the white ground it
// is painted on, so that only the arrow covers the screen. It takes no clicks. A "left" picture points
// left, a "right" one right; turned, a pointer points down from above its target. It keeps its picture,
// the direction it points in ("left", "right", "down") and the name of the control it points at as the
// properties "picture", "points" and "target", which tests read to follow it as a player follows it.

#include <QImage>
#include <QWidget>
#include <string>

namespace varnholt::ui {

class PictureCache;

class TutorialPointer : public QWidget {
public:
    static constexpr QSize kSize{85, 40};
    static constexpr QSize kTurnedSize{40, 85};

    TutorialPointer(QWidget* parent, PictureCache& pictures);
    // The picture; `down` turns it to point down (and the pointer to kTurnedSize).
    void SetPicture(const std::string& picture, bool down = false);
    void SetTarget(const std::string& target);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureCache& pictures_;
    std::string picture_;
    bool down_ = false;
    QImage image_;
};

// The picture with its white ground made transparent: the nearer a pixel is to white, the more it lets
// through, and the colour it keeps is the one that was blended with the white.
QImage WithoutWhiteGround(const QImage& picture);

}  // namespace varnholt::ui
