/*
 * Shows a tall story picture through a small clipping widget, with four flicker shapes lying on
 * the story. No movement is computed here: Draw copies positions and visibility from the game's
 * intro state, once on opening and again at each refresh for Display::Intro. Mouse presses and the
 * window becoming active are passed on to the intro rules.
 */
#include "program/screens/intro_screen.h"

#include "context/game.h"
#include "kit/picture_cache.h"
#include "program/intro.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace varnholt::ui {
namespace {

constexpr QRect kViewport(131, 35, 500, 250);
// The viewport shows 250 of the 3000 rows at a time, so the last rows come into view when the
// story's top stands at 250 - 3000 = -2750.
constexpr QSize kStory(500, 3000);
constexpr QSize kScratch(1000, 3);
constexpr QSize kCircle(41, 41);
constexpr QSize kEllipse(17, 33);
const QColor kScratchColour(64, 64, 64);
const QColor kBlotColour(72, 68, 62, 200);

// A flicker shape drawn over the story: a flat bar or a filled ellipse.
class FilmMark : public QWidget {
public:
    FilmMark(QWidget* parent, QSize size, bool round) : QWidget(parent), round_(round) {
        resize(size);
        // The mouse ignores the mark, and likewise the story, viewport and ornaments, so that a
        // press anywhere in the window arrives at the screen's own handler.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Stays hidden until Draw has given it a place.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!round_) {
            p.fillRect(rect(), kScratchColour);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlotColour);
        p.drawEllipse(rect());
    }

private:
    bool round_;
};

void PlaceShape(QWidget* widget, const IntroShape& shape) {
    // The position counts from the story's corner, not the viewport's, because the marks are
    // children of the story. With the story at -1000, a mark at 1100 appears 100 pixels below the
    // viewport's top.
    widget->move(shape.left, shape.top);
    widget->setVisible(shape.visible);
}

}  // namespace

IntroScreen::IntroScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Intro, QSize(792, 320), parent) {
    background_ = context_.pictures.Get("intro_background.jpg", size());
    // The cache may return another size. Stretching it once here lets paintEvent simply copy the
    // pixels.
    if (background_.size() != size())
        background_ = background_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("Viewport"));
    viewport_->setGeometry(kViewport);
    viewport_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Being a child of the viewport is what clips the story: a child widget is not drawn outside
    // its parent.
    story_ = new QLabel(viewport_);
    story_->setObjectName(QStringLiteral("Story"));
    story_->setGeometry(QRect(QPoint(0, 0), kStory));
    story_->setPixmap(context_.pictures.Get("intro_story.jpg", kStory));
    story_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The order is fixed, as Draw and the object names below address the shapes by index.
    shapes_ = {new FilmMark(story_, kScratch, false), new FilmMark(story_, kScratch, false),
               new FilmMark(story_, kCircle, true), new FilmMark(story_, kEllipse, true)};
    const std::array<const char*, 4> names{"Scratch1", "Scratch2", "Circle", "Ellipse"};
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i]->setObjectName(QString::fromLatin1(names[i]));

    // The ornaments frame the viewport at its corners.
    const QPixmap corner = context_.pictures.Get("ornament_corner.jpg", QSize(24, 24));
    for (QPoint at : {kViewport.topLeft(), kViewport.topRight(), kViewport.bottomLeft(), kViewport.bottomRight()}) {
        auto* ornament = new QLabel(this);
        ornament->setPixmap(corner);
        // Half of 24 is 12, so each ornament is centred on its corner: the one at (131, 35) starts
        // at (119, 23).
        ornament->setGeometry(QRect(at - QPoint(12, 12), QSize(24, 24)));
        ornament->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QPixmap bar = context_.pictures.Get("ornament_hbar.jpg", QSize(96, 12));
    // Both bars keep 10 pixels from the viewport. The upper covers rows 13 to 24, before 35.
    // QRect::bottom() is the last row inside, 284, so the lower one starts at 295.
    for (int top : {kViewport.top() - 22, kViewport.bottom() + 11}) {
        auto* ornament = new QLabel(this);
        ornament->setPixmap(bar);
        ornament->setGeometry(kViewport.center().x() - 48, top, 96, 12);
        ornament->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void IntroScreen::OnOpening() { Draw(); }

void IntroScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::Intro)) Draw();
}

void IntroScreen::Draw() {
    const IntroView& intro = context_.game.intro;
    story_->move(0, intro.storyTop);
    PlaceShape(shapes_[0], intro.line1);
    PlaceShape(shapes_[1], intro.line2);
    PlaceShape(shapes_[2], intro.circle);
    PlaceShape(shapes_[3], intro.ellipse);
}

void IntroScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Black remains wherever the background picture draws nothing.
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, background_);
}

void IntroScreen::mousePressEvent(QMouseEvent*) { OnIntroClicked(context_.game); }

void IntroScreen::changeEvent(QEvent* event) {
    ScreenBase::changeEvent(event);
    // The event comes both when activation is gained and when it is lost; isActiveWindow lets just
    // the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) OnIntroActivated(context_.game);
}

}  // namespace varnholt::ui
