/*
 * Shows the theme's two slots and its army picture from game.theme, and turns mouse events on the
 * slots into hover text and help. The constructor lays out hidden labels; Refresh then shows or
 * hides them according to the view. Mouse handling goes through eventFilter, because the slots are
 * plain labels without handlers of their own.
 */
#include "display/screens/theme_column.h"

#include "context/game.h"
#include "display/theme_display.h"
#include "kit/hover_start.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

#include <QEvent>
#include <QMouseEvent>

namespace varnholt::ui {
namespace {

constexpr int kSlotSide = 48;
constexpr int kCountHeight = 22;

QLabel* MakeSlot(QWidget* parent, const QString& name, int top) {
    auto* slot = new QLabel(parent);
    slot->setObjectName(name);
    slot->setGeometry((parent->width() - kSlotSide) / 2, top, kSlotSide, kSlotSide);
    slot->setStyleSheet(LookStyle("border: 1px solid @gold;"));
    slot->hide();
    return slot;
}

QLabel* MakeCount(QWidget* parent, const QString& name, int top) {
    auto* count = new QLabel(parent);
    count->setObjectName(name);
    StyleCaption(count, 16);
    count->setAlignment(Qt::AlignCenter);
    count->setGeometry(0, top, parent->width(), kCountHeight);
    // Lets mouse events pass through the number to the column below it, so only the pictures
    // react.
    count->setAttribute(Qt::WA_TransparentForMouseEvents);
    count->hide();
    return count;
}

void Draw(QLabel* slot, QLabel* count, const ThemeSlotView& view, PictureCache& pictures) {
    slot->setVisible(view.visible);
    count->setVisible(view.visible);
    if (!view.visible) return;
    // Leaves room for the one pixel border on each side: a 48 pixel slot gets a 46 pixel picture.
    const QSize inner = slot->size() - QSize(2, 2);
    // The label carries the name of its current picture as a property, so a refresh that only
    // changes the count skips fetching and scaling.
    if (slot->property("picture").toString().toStdString() != view.picture) {
        slot->setPixmap(
            pictures.Get(view.picture, inner).scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        slot->setProperty("picture", QString::fromStdString(view.picture));
    }
    count->setText(QString::number(view.count));
}

}  // namespace

ThemeColumn::ThemeColumn(ScreenContext context, QWidget* screen, QRect column, QRect armyPicture)
    : QWidget(screen), context_(context) {
    setObjectName(QStringLiteral("ThemeColumn"));
    // Has to precede the Make calls, which centre the slots and stretch the counts by the column's
    // width.
    setGeometry(column);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    troops_ = MakeSlot(this, QStringLiteral("ThemeTroops"), 0);
    troopsCount_ = MakeCount(this, QStringLiteral("ThemeTroopsCount"), kSlotSide + 2);
    tokens_ = MakeSlot(this, QStringLiteral("ThemeTokens"), kSlotSide + kCountHeight + 8);
    // The parts stack without overlap: troops 0 to 48, their count 50 to 72, tokens 78 to 126,
    // their count 128 to 150. The column therefore needs a height of 150.
    tokenCount_ = MakeCount(this, QStringLiteral("ThemeTokenCount"), 2 * kSlotSide + kCountHeight + 10);
    for (QLabel* slot : {troops_, tokens_}) {
        // Without tracking, Qt reports mouse moves only while a button is held down.
        slot->setMouseTracking(true);
        slot->installEventFilter(this);
    }

    // Belongs to the screen, as it lies outside the column's area, so hiding the column does not
    // hide it.
    armyPicture_ = new QLabel(screen);
    armyPicture_->setObjectName(QStringLiteral("ThemeArmyPicture"));
    armyPicture_->setGeometry(armyPicture);
    armyPicture_->setStyleSheet(LookStyle("border: 1px solid @gold;"));
    armyPicture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    armyPicture_->hide();
}

void ThemeColumn::Refresh() {
    const ThemeDisplayView& view = context_.game.theme;
    Draw(troops_, troopsCount_, view.troops, context_.pictures);
    Draw(tokens_, tokenCount_, view.tokens, context_.pictures);
    // An empty name hides the picture but keeps its pixmap and stored name, so the same theme can
    // reappear without loading again.
    armyPicture_->setVisible(!view.armyPicture.empty());
    const QString army = QString::fromStdString(view.armyPicture);
    if (!army.isEmpty() && armyPicture_->property("picture").toString() != army) {
        const QSize inner = armyPicture_->size() - QSize(2, 2);
        armyPicture_->setPixmap(context_.pictures.Get(view.armyPicture, inner)
                                    .scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        armyPicture_->setProperty("picture", army);
    }
}

bool ThemeColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != troops_ && watched != tokens_) return QWidget::eventFilter(watched, event);
    const ThemeSlot slot = watched == tokens_ ? ThemeSlot::Tokens : ThemeSlot::Troops;
    if (hoverStart_.Starts(watched, event)) ShowThemeHover(context_.game, slot);
    if (HoverStart::KeepsFromBackground(event)) {
        return true;  // moving inside a slot keeps its text; the screen's background would hide it
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ShowThemeHelp(context_.game, slot);
        // Consumes the press so that it does not travel on to the widgets behind the slot.
        return true;
    }
    // Other events, painting and left clicks among them, must still reach the label.
    return false;
}

}  // namespace varnholt::ui
