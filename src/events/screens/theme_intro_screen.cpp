/*
 * Builds the theme introduction shown at a new game and keeps its contents in step with the game
 * state. The constructor lays out fixed, still empty labels once and keeps pointers to them. Fill
 * then copies context_.game.themeIntro into those labels, both on opening and when a refresh names
 * Display::ThemeIntro. Leaving goes through ThemeIntroContinue, called from the button.
 */
#include "events/screens/theme_intro_screen.h"

#include "context/game.h"
#include "events/theme_intro.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kMargin = kFrameWidth + 16;
constexpr int kFrameSide = 112;
constexpr int kFrameGap = 20;
constexpr int kFramesTop = 64;
constexpr int kOrnament = 18;

QLabel* Heading(QWidget* parent, const QString& text, int top) {
    auto* heading = new QLabel(text, parent);
    StyleCaption(heading, 17, kGold.lighter(120));
    heading->setGeometry(kMargin, top, 420, 24);
    return heading;
}

QLabel* Body(QWidget* parent, QRect where) {
    auto* body = new QLabel(parent);
    body->setWordWrap(true);
    // Plain text makes Qt show markup-like characters in a rules text literally instead of
    // interpreting them.
    body->setTextFormat(Qt::PlainText);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StyleCaption(body, 15);
    body->setGeometry(where);
    return body;
}

}  // namespace

ThemeIntroScreen::ThemeIntroScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::ThemeIntro, QSize(660, 520), parent) {
    AddTitle(QStringLiteral("Game rules:"), 26);

    // The column is placed from the right edge and the text takes what remains, so a larger
    // kFrameSide narrows the text labels.
    const int framesLeft = width() - kMargin - kFrameSide - 6;
    const int textWidth = framesLeft - kMargin - 24;
    Heading(this, QStringLiteral("Theme rules:"), 64);
    rules_ = Body(this, QRect(kMargin, 94, textWidth, 200));
    rules_->setObjectName(QStringLiteral("ThemeRules"));
    Heading(this, QStringLiteral("Winning conditions:"), 310);
    winning_ = Body(this, QRect(kMargin, 340, textWidth, 48));
    winning_->setObjectName(QStringLiteral("WinningConditions"));

    // One pixmap, brought to exactly 18 x 18, serves all the corner labels.
    const QPixmap corner = context_.pictures.Get("ornament_corner.jpg", QSize(24, 24))
                               .scaled(kOrnament, kOrnament, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int f = 0; f < kThemeIntroFrames; ++f) {
        // The step is 112 + 20 = 132, so the frames start at y = 64, 196, 328.
        const QRect area(framesLeft, kFramesTop + f * (kFrameSide + kFrameGap), kFrameSide, kFrameSide);
        auto* frame = new QLabel(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(f + 1));
        frame->setAlignment(Qt::AlignCenter);
        frame->setStyleSheet(LookStyle("border: 2px solid @gold; background: rgb(20,18,16);"));
        frame->setGeometry(area);
        frames_[static_cast<std::size_t>(f)] = frame;
        const std::array<QPoint, 4> corners{area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
        for (std::size_t c = 0; c < corners.size(); ++c) {
            // The ornaments are children of the screen, not of the frame, because a child would be
            // clipped at the frame's edge. Each is centred on a corner and overhangs it by 9
            // pixels. The price is that Fill has to hide and raise them separately.
            auto* ornament = new QLabel(this);
            ornament->setPixmap(corner);
            ornament->setGeometry(
                QRect(corners[c] - QPoint(kOrnament / 2, kOrnament / 2), QSize(kOrnament, kOrnament)));
            ornaments_[static_cast<std::size_t>(f)][c] = ornament;
        }
    }

    auto* proceed = new FlatButton("Continue", this);
    proceed->setObjectName(QStringLiteral("Continue"));
    proceed->setGeometry((width() - 150) / 2, height() - kMargin - 32, 150, 32);
    connect(proceed, &QPushButton::clicked, this, [this] { ThemeIntroContinue(context_.game); });
}

void ThemeIntroScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::ThemeIntro)) Fill();
}

void ThemeIntroScreen::OnOpening() { Fill(); }

void ThemeIntroScreen::Fill() {
    const ThemeIntroView& view = context_.game.themeIntro;
    rules_->setText(FromGameText(view.rules));
    winning_->setText(FromGameText(view.winning));
    for (std::size_t f = 0; f < frames_.size(); ++f) {
        const std::string& picture = view.frames[f];
        // An empty picture name hides the frame with its ornaments. The old pixmap stays in the
        // label, but is replaced below before the frame is used again.
        const bool shown = !picture.empty();
        frames_[f]->setVisible(shown);
        for (QLabel* ornament : ornaments_[f]) ornament->setVisible(shown);
        if (!shown) continue;
        // Leaves out the 2 pixel border on both sides: 112 - 4 = 108.
        const QSize inner = frames_[f]->size() - QSize(4, 4);
        frames_[f]->setPixmap(
            context_.pictures.Get(picture, inner).scaled(inner, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        for (QLabel* ornament : ornaments_[f]) ornament->raise();
    }
}

}  // namespace varnholt::ui
