#include "kit/tutorial_pointer.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

// How far from white a pixel must be to cover fully; below it the pixel is partly see-through, which
// keeps the arrow's smoothed edges and takes the compression noise of the ground away.
constexpr int kOpaqueDistance = 96;
constexpr int kGroundNoise = 12;

}  // namespace

QImage WithoutWhiteGround(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int distance = 255 - std::min({qRed(c), qGreen(c), qBlue(c)});
            const int alpha = std::clamp((distance - kGroundNoise) * 255 / (kOpaqueDistance - kGroundNoise), 0, 255);
            if (alpha == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // c = a * colour + (1 - a) * white, solved for the colour.
            auto unmix = [alpha](int v) { return std::clamp(255 - (255 - v) * 255 / alpha, 0, 255); };
            line[x] = qRgba(unmix(qRed(c)), unmix(qGreen(c)), unmix(qBlue(c)), alpha);
        }
    }
    return image;
}

TutorialPointer::TutorialPointer(QWidget* parent, PictureCache& pictures) : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("TutorialHand"));
    resize(kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TutorialPointer::SetPicture(const std::string& picture, bool down) {
    if (picture == picture_ && down == down_) return;
    picture_ = picture;
    down_ = down;
    const bool left = picture.find("_left") != std::string::npos;
    setProperty("picture", QString::fromStdString(picture));
    setProperty("points", down ? "down" : left ? "left" : "right");
    resize(down ? kTurnedSize : kSize);
    image_ =
        picture.empty()
            ? QImage()
            : WithoutWhiteGround(
                  pictures_.Get(picture, kSize).scaled(kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // A quarter turn clockwise points a right arrow down, a left arrow up: the left one is turned back.
    if (down && !image_.isNull()) image_ = image_.transformed(QTransform().rotate(left ? -90 : 90));
    update();
}

void TutorialPointer::SetTarget(const std::string& target) { setProperty("target", QString::fromStdString(target)); }

void TutorialPointer::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    const QRect at(QPoint((width() - image_.width()) / 2, (height() - image_.height()) / 2), image_.size());
    painter.drawImage(at, image_);
}

}  // namespace varnholt::ui
