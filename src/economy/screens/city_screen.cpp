/*
 * Builds the city screen's widgets once in the constructor and fills them from a CityStatus on
 * opening and after a button has acted. The buttons hold no rules themselves: each passes the game
 * to a free function such as AttackCity or LeaveCity, and RefreshCity then reads the changed world
 * back into captions and enabled states. The tutorial slot is refreshed apart from that, on
 * opening and when its own display is announced.
 */
#include "economy/screens/city_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "context/game.h"
#include "economy/city.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 430;
constexpr QSize kVillage(250, 190);
constexpr QSize kTroop(64, 50);
constexpr int kButtonsLeft = 310;
constexpr QSize kButton(220, 34);

QLabel* Picture(QWidget* parent, PictureCache& pictures, const std::string& name, QRect area) {
    auto* label = new QLabel(parent);
    label->setGeometry(area);
    label->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    // The border takes 2 pixels on each side, so the pixmap is scaled 4 smaller than the label:
    // the 250 x 190 village picture is drawn at 246 x 186.
    label->setPixmap(pictures.Get(name, area.size())
                         .scaled(area.size() - QSize(4, 4), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return label;
}

}  // namespace

CityScreen::CityScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::City, QSize(kWidth, kHeight), parent) {
    title_ = AddTitle(QString(), 24);
    title_->setObjectName(QStringLiteral("CityTitle"));
    const int left = kFrameWidth + 20;
    const int top = 66;
    Picture(this, context_.pictures, "m1_village1.jpg", QRect(QPoint(left, top), kVillage));

    auto* garrison = new QLabel(QStringLiteral("Garrison:"), this);
    StyleCaption(garrison, 16, kGold.lighter(120));
    garrison->setGeometry(left, top + kVillage.height() + 12, kVillage.width(), 24);
    const int troopsTop = top + kVillage.height() + 42;
    Picture(this, context_.pictures, "m1_soldier.jpg", QRect(QPoint(left, troopsTop), kTroop));
    soldiers_ = new QLabel(this);
    soldiers_->setObjectName(QStringLiteral("GarrisonSoldiers"));
    StyleCaption(soldiers_, 20);
    soldiers_->setGeometry(left + kTroop.width() + 8, troopsTop + 12, 50, 28);
    Picture(this, context_.pictures, "m1_archer_sm2.jpg", QRect(QPoint(left + 130, troopsTop), kTroop));
    archers_ = new QLabel(this);
    archers_->setObjectName(QStringLiteral("GarrisonArchers"));
    StyleCaption(archers_, 20);
    archers_->setGeometry(left + 130 + kTroop.width() + 8, troopsTop + 12, 50, 28);

    // Row 0 stands at y = 76 and each further row 52 lower, so Leave in row 5 stands at 336 and
    // row 4 stays empty as a gap. The handler copies the rule pointer, since the parameter is gone
    // by the time of a click.
    auto addButton = [this](const char* name, const std::string& caption, int row, void (*rule)(Game&)) {
        auto* b = new FlatButton(caption, this, 14);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(QRect(QPoint(kButtonsLeft, 76 + row * 52), kButton));
        connect(b, &QPushButton::clicked, this, [this, rule] {
            rule(context_.game);
            // If the rule has left the screen hidden, nothing is refreshed; OnOpening fills the
            // widgets again.
            if (isVisible()) RefreshCity();
        });
        return b;
    };
    attack_ = addButton("Attack", "Attack && Conquer", 0, &AttackCity);
    // The amount is a placeholder until RefreshCity sets the caption from the status.
    taxes_ = addButton("CollectTaxes", "Collect taxes (0 gold)", 1, &CollectTaxes);
    trade_ = addButton("Trade", "Trade", 2, &TradeInCity);
    buyItems_ = addButton("BuyItems", "Buy hero items", 3, &BuyHeroItems);
    leave_ = addButton("Leave", "Leave", 5, &LeaveCity);
    // The tutorial's panel stands over the garrison, below the picture, clear of the buttons.
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::City,
                                 QPoint(left, kHeight - kFrameWidth - 8 - kTutorialPanelSize.height()));
}

void CityScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialCity)) tutorial_->Refresh();
}

void CityScreen::OnOpening() {
    tutorial_->Refresh();
    RefreshCity();
    // With no city here the screen closes itself, but from the event loop, once the opening has
    // run to its end. Passing this as the context drops the call if the screen is deleted first.
    if (!CityStatusHere(context_.game.world).present) QTimer::singleShot(0, this, [this] { close(); });
}

// All widgets are set from one status, so captions, garrison and enabled buttons describe the same
// moment.
void CityScreen::RefreshCity() {
    const CityStatus status = CityStatusHere(context_.game.world);
    title_->setText(QString::fromStdString(status.title));
    taxes_->SetCaption(status.taxCaption);
    soldiers_->setText(QString::number(status.soldiers));
    archers_->setText(QString::number(status.archers));
    attack_->setEnabled(status.attack);
    taxes_->setEnabled(status.collectTaxes);
    trade_->setEnabled(status.trade);
    buyItems_->setEnabled(status.buyItems);
    leave_->setEnabled(status.leave);
}

// Escape leaves the city like "Leave", so an army never stays in a city it does not own.
void CityScreen::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps the base class from handling the same key press as well.
    if (event->key() == Qt::Key_Escape) {
        LeaveCity(context_.game);
        return;
    }
    ScreenBase::keyPressEvent(event);
}

}  // namespace varnholt::ui
