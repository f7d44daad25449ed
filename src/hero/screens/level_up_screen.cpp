/*
 * Announces a level gain with a picture and the hero's level in large figures. The layout is fixed
 * in the constructor, and the number is read from the world at opening and at each display
 * refresh. RaiseLevel stores the new level before it shows this screen, so a rise from 3 to 4
 * shows 4.
 */
#include "hero/screens/level_up_screen.h"

#include <QLabel>

#include "context/game.h"
#include "context/sound.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "world/properties.h"

namespace varnholt::ui {

LevelUpScreen::LevelUpScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::LevelUp, QSize(460, 330), parent) {
    AddTitle(QStringLiteral("You reached a new experience level!"), 19);
    auto* picture = new QLabel(this);
    picture->setGeometry(30, 60, 150, 150);
    picture->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    // The 2 pixel border leaves 146 of the label's 150 pixels. The picture is stretched to fill
    // that square, whatever its own proportions.
    picture->setPixmap(context_.pictures.Get("m1_victory.jpg", QSize(146, 146))
                           .scaled(QSize(146, 146), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto* caption = new QLabel(QStringLiteral("Level:"), this);
    StyleCaption(caption, 18, kGold.lighter(120));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(210, 66, 220, 26);
    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("NewLevel"));
    StyleCaption(level_, 72);
    level_->setAlignment(Qt::AlignCenter);
    level_->setGeometry(210, 92, 220, 96);
    auto* text = new QLabel(QStringLiteral("Stronger! Health, hit chances and battle bonus increase..."), this);
    StyleCaption(text, 15);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(30, 220, 400, 48);
    auto* button = new FlatButton("Continue", this);
    button->setObjectName(QStringLiteral("Continue"));
    button->setGeometry(170, 274, 120, 34);
    connect(button, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

void LevelUpScreen::OnOpening() { RefreshDisplay(static_cast<int>(Display::LevelUp)); }

// The display number is not looked at, so any refresh rereads the level. Without a valid hero lord
// it shows 0 and does not look up a hero.
void LevelUpScreen::RefreshDisplay(int) {
    const World& w = context_.game.world;
    level_->setText(QString::number(World::IsLord(w.heroLord) ? w.hero(w.heroLord)[hero::kLevel] : 0));
}

}  // namespace varnholt::ui
