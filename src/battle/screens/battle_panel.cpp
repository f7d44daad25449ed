/*
 * Builds the battle panel's widgets up front and later fills, shows or hides them from the battle
 * state. The constructor places pictures, bonus marks, buttons, chains and hourglasses and
 * registers those that explain themselves through Explain. A button click plays a sound and hands
 * its action to ApplyAction, so the rules decide what happens. Refresh copies the battle view into
 * the widgets and has to be called after the state changes, since nothing here watches the game.
 * Pointer events of registered widgets pass through eventFilter, which turns them into hints, the
 * army display or help.
 */
#include "battle/screens/battle_panel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "battle/battle_end.h"
#include "battle/battle_help.h"
#include "battle/battle_live.h"
#include "context/game.h"
#include "context/sound.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kPanelWidth = 212;
constexpr int kPanelHeight = 336;
constexpr int kCommandTop = 112;
constexpr int kOptionsTop = 166;
constexpr int kHeroicTop = 226;
// Spans both heroic buttons and the gap between them: Duel covers x 6 to 104 and Retreat 108 to
// 206, so 200 pixels from 6 take in the pair. If either button moves, this has to follow.
constexpr QRect kHeroicArea(6, kHeroicTop, 200, 52);

// The cover of the heroic actions while they are not won yet: a plate bound with chains.
class ChainPanel : public QWidget {
public:
    explicit ChainPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("HeroicChains")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient plate(r.topLeft(), r.bottomLeft());
        plate.setColorAt(0, kStoneDark);
        plate.setColorAt(1, QColor(24, 22, 20));
        p.setBrush(plate);
        p.setPen(QPen(kStone, 1));
        p.drawRoundedRect(r, 4, 4);
        // Two chains crossing the plate, link by link.
        for (int direction : {1, -1}) {
            const QPointF from = direction > 0 ? r.topLeft() : r.bottomLeft();
            const QPointF to = direction > 0 ? r.bottomRight() : r.topRight();
            // The loop runs to 11 inclusive, so each chain gets twelve links, the first and last
            // centred on opposite corners of the plate.
            const int links = 11;
            for (int i = 0; i <= links; ++i) {
                const QPointF centre = from + (to - from) * (static_cast<qreal>(i) / links);
                p.save();
                p.translate(centre);
                // Inside its inset the plate is 198 by 50, a diagonal of about 14 degrees, so this
                // tilt lays the links along the chain. Odd links are turned a further 90 degrees
                // to stand across their neighbours.
                p.rotate(direction * 14.0 + (i % 2 ? 90.0 : 0.0));
                p.setBrush(Qt::NoBrush);
                // The same outline is stroked twice, 4 wide in dark and then 2 wide in light,
                // which leaves a dark rim of one pixel on both sides of the link.
                p.setPen(QPen(QColor(40, 36, 32), 4));
                p.drawRoundedRect(QRectF(-9, -4, 18, 8), 4, 4);
                p.setPen(QPen(kStoneLight, 2));
                p.drawRoundedRect(QRectF(-9, -4, 18, 8), 4, 4);
                p.restore();
            }
        }
        p.setFont(SerifFont(18));
        // The dark copy, one pixel down and right, must be drawn before the white text to act as
        // its shadow.
        p.setPen(QColor(0, 0, 0, 220));
        p.drawText(rect().translated(1, 1), Qt::AlignCenter, QStringLiteral("N/A"));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("N/A"));
    }
};

// Callers pass the top of the button row minus 20; the label is 18 high, which leaves two pixels
// above the buttons. The parent owns the label.
QLabel* Heading(QWidget* parent, const char* text, int top) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    StyleCaption(label, 13, kGold.lighter(120));
    label->setGeometry(8, top, kPanelWidth - 16, 18);
    return label;
}

}  // namespace

// Qt stacks later children over earlier ones, so the chains are created after the heroic buttons
// and the hourglasses after both.
BattlePanel::BattlePanel(ScreenContext context, QWidget* screen) : QWidget(screen), context_(context) {
    setObjectName(QStringLiteral("BattlePanel"));
    setGeometry(kBattlePanelLeft, kBattlePanelTop, kPanelWidth, kPanelHeight);
    setMouseTracking(true);

    playerLogo_ = AddPicture("PlayerLogo", QRect(6, 4, 56, 56), BattleControl::PlayerLogo);
    playerHealth_ = AddPicture("PlayerHealth", QRect(66, 4, 36, 56), BattleControl::PlayerHealth);
    enemyHealth_ = AddPicture("EnemyHealth", QRect(110, 4, 36, 56), BattleControl::EnemyHealth);
    enemyLogo_ = AddPicture("EnemyLogo", QRect(150, 4, 56, 56), BattleControl::EnemyLogo);
    // The order of these four is shared by bonuses_, bonusTexts_ and the values in Refresh; a
    // change in one place must be made in all.
    bonuses_[0] = AddBonus("PlayerHeroBonus", 4, "m1_action_charge.jpg", BattleControl::PlayerHeroBonus);
    bonuses_[1] = AddBonus("PlayerCastleBonus", 55, "m1_castle.jpg", BattleControl::PlayerCastleBonus);
    bonuses_[2] = AddBonus("EnemyHeroBonus", 108, "m1_action_charge.jpg", BattleControl::EnemyHeroBonus);
    bonuses_[3] = AddBonus("EnemyCastleBonus", 159, "m1_castle.jpg", BattleControl::EnemyCastleBonus);

    Heading(this, "Battle options:", kCommandTop - 20);
    commands_[0] = AddButton("Attack", "Attack!", QRect(6, kCommandTop, 64, 48), action::BattleOrder{1});
    commands_[1] = AddButton("Flank", "Flank!", QRect(74, kCommandTop, 64, 48), action::BattleOrder{2});
    commands_[2] = AddButton("Defend", "Defend!", QRect(142, kCommandTop, 64, 48), action::BattleOrder{3});
    Explain(commands_[0], BattleControl::Attack);
    Explain(commands_[1], BattleControl::Flank);
    Explain(commands_[2], BattleControl::Defend);
    Explain(AddButton("Modify", "Modify..", QRect(6, kOptionsTop, 98, 34), action::EditBattleOrders{}),
            BattleControl::Modify);
    // The leading blanks in the caption leave room for the icon, which takes up x 6 to 30 inside
    // the button.
    pause_ = AddButton("Pause", "   Pause", QRect(108, kOptionsTop, 98, 34), action::PauseBattle{});
    Explain(pause_, BattleControl::Pause);
    pauseIcon_ = new QLabel(pause_);
    pauseIcon_->setObjectName(QStringLiteral("PausePicture"));
    pauseIcon_->setGeometry(6, 5, 24, 24);
    // The icon is a child of the button and would otherwise catch the pointer; this lets clicks
    // and hovering reach the button.
    pauseIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Heading(this, "Heroic actions:", kHeroicTop - 20);
    duel_ = AddButton("Duel", "Duel", QRect(6, kHeroicTop, 98, 52), action::Duel{});
    retreat_ = AddButton("Retreat", "Retreat", QRect(108, kHeroicTop, 98, 52), action::Retreat{});
    Explain(duel_, BattleControl::Duel);
    Explain(retreat_, BattleControl::Retreat);
    chains_ = new ChainPanel(this);
    chains_->setGeometry(kHeroicArea);

    // The hourglasses lie over the buttons they hold back, so a covered button takes no click.
    const std::array<QWidget*, 5> covered{commands_[0], commands_[1], commands_[2], duel_, retreat_};
    // The entries of covered must stay in this order: Refresh treats index 3 and up as the heroic
    // actions.
    for (std::size_t i = 0; i < hourglasses_.size(); ++i) {
        QLabel* glass = new QLabel(this);
        glass->setObjectName(QStringLiteral("Hourglass%1").arg(i + 1));
        glass->setGeometry(covered[i]->geometry());
        glass->setAlignment(Qt::AlignCenter);
        // The opaque background hides the button beneath, not just its click area.
        glass->setStyleSheet(QStringLiteral("background: rgb(20,18,16); border: 1px solid rgb(112,104,94);"));
        glass->hide();
        hourglasses_[i] = glass;
    }

    // The army display becomes a child of the screen and not of the panel, because it lies outside
    // the panel's area and would be clipped there.
    BuildArmyDisplay(screen);
    hide();
}

// The lambda keeps its own copy of the action, since it runs long after this call has returned.
// The click does not redraw the panel; that is left to Refresh.
FlatButton* BattlePanel::AddButton(const char* name, const char* caption, QRect geometry, Action action) {
    auto* button = new FlatButton(caption, this, 13);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, [this, action] {
        PlayClick(context_.game);
        ApplyAction(context_.game, action);
    });
    return button;
}

// The label stays without a picture until Refresh names one, but its size must be fixed here
// because SetPicture scales to it.
QLabel* BattlePanel::AddPicture(const char* name, QRect geometry, BattleControl control) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(LookStyle("border: 1px solid @gold;"));
    Explain(label, control);
    return label;
}

// Builds one icon with its percentage and files the text label in bonusTexts_. Only the outer
// widget is registered with Explain, so both labels inside let the mouse through to it.
QWidget* BattlePanel::AddBonus(const char* name, int left, const char* icon, BattleControl control) {
    auto* bonus = new QWidget(this);
    bonus->setObjectName(QString::fromLatin1(name));
    bonus->setGeometry(left, 66, 49, 20);
    auto* picture = new QLabel(bonus);
    picture->setGeometry(0, 1, 18, 18);
    picture->setPixmap(
        context_.pictures.Get(icon, QSize(18, 18)).scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* text = new QLabel(bonus);
    StyleCaption(text, 11);
    text->setGeometry(20, 0, 29, 20);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The slot is the distance from PlayerHeroBonus, so the four bonus controls must be
    // consecutive in the enum, in the order player hero, player castle, enemy hero, enemy castle.
    // EnemyHeroBonus, two places on, gives slot 2. A control before PlayerHeroBonus would wrap to
    // a huge index.
    const std::size_t index =
        static_cast<std::size_t>(control) - static_cast<std::size_t>(BattleControl::PlayerHeroBonus);
    bonusTexts_[index] = text;
    Explain(bonus, control);
    return bonus;
}

// The map entry and the event filter belong together: eventFilter passes on events of a widget it
// cannot find in explained_, and without the filter it would not see them. Registering a widget
// again replaces its control.
void BattlePanel::Explain(QWidget* widget, BattleControl control) {
    explained_.insert(widget, control);
    widget->installEventFilter(this);
    HoverStart::Watch(widget);
}

void BattlePanel::BuildArmyDisplay(QWidget* screen) {
    armyDisplay_ = new QWidget(screen);
    armyDisplay_->setObjectName(QStringLiteral("ArmyDisplay"));
    armyDisplay_->setGeometry(244, kBattlePanelTop + 4, 178, 210);
    armyDisplay_->setAutoFillBackground(true);
    // The selector limits background and border to the display itself; a bare style would be
    // inherited by the labels inside it.
    armyDisplay_->setStyleSheet(LookStyle("#ArmyDisplay { background: rgb(226,210,172); border: 2px solid @gold; }"));
    // The display lies over the map, so the pointer has to pass through to what is beneath.
    armyDisplay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString ink = QStringLiteral("color: rgb(30,20,10); background: transparent;");
    armyTitle_ = new QLabel(armyDisplay_);
    armyTitle_->setFont(SerifFont(15));
    armyTitle_->setStyleSheet(ink);
    armyTitle_->setGeometry(10, 6, 160, 22);
    // These captions set the meaning of display.counts by position, as DrawArmyDisplay copies the
    // numbers by index. Rows are 22 apart: the fifth starts at 32 + 4 * 22 = 120 and ends at 140,
    // just above the command picture at 148.
    const std::array<const char*, 5> names{"Soldiers:", "Knights:", "Archers:", "Catapults:", "Other troops:"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* caption = new QLabel(QString::fromLatin1(names[i]), armyDisplay_);
        caption->setFont(SerifFont(12, false));
        caption->setStyleSheet(ink);
        caption->setGeometry(12, 32 + static_cast<int>(i) * 22, 100, 20);
        armyCounts_[i] = new QLabel(armyDisplay_);
        armyCounts_[i]->setObjectName(QStringLiteral("ArmyCount%1").arg(i + 1));
        armyCounts_[i]->setFont(SerifFont(12));
        armyCounts_[i]->setStyleSheet(ink);
        armyCounts_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        armyCounts_[i]->setGeometry(110, 32 + static_cast<int>(i) * 22, 52, 20);
    }
    armyCommandPicture_ = new QLabel(armyDisplay_);
    armyCommandPicture_->setGeometry(12, 148, 48, 48);
    armyCommandText_ = new QLabel(armyDisplay_);
    armyCommandText_->setObjectName(QStringLiteral("ArmyCommand"));
    armyCommandText_->setFont(SerifFont(14));
    armyCommandText_->setStyleSheet(ink);
    armyCommandText_->setGeometry(70, 160, 100, 24);
    armyDisplay_->hide();
}

// Remembers the shown name in a property of the label, so repeated refreshes do not load and scale
// the same picture again. The size is not part of the check: a label resized later keeps its old
// pixmap until the name changes.
void BattlePanel::SetPicture(QLabel* label, const std::string& name) {
    if (label->property("picture").toString().toStdString() == name) return;
    label->setProperty("picture", QString::fromStdString(name));
    const QSize size = label->size();
    label->setPixmap(context_.pictures.Get(name, size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Safe to call repeatedly, as it sets each widget from the state and keeps nothing from the
// previous call. The widgets are updated even while the panel is hidden, so they are current when
// it appears.
void BattlePanel::Refresh() {
    const Game& game = context_.game;
    setVisible(game.battlePanelShowing);
    // Raised before DrawArmyDisplay runs, so an open army display still ends up above the panel.
    if (game.battlePanelShowing) raise();
    const BattleView& view = game.battle.view;
    SetPicture(playerLogo_, view.playerLogo);
    SetPicture(enemyLogo_, view.enemyLogo);
    SetPicture(playerHealth_, view.playerHealth);
    SetPicture(enemyHealth_, view.enemyHealth);
    const std::array<int32_t, 4> bonusValues{game.world.playerSide.bonus, game.world.playerSide.castleBonus,
                                             game.world.enemySide.bonus, game.world.enemySide.castleBonus};
    for (std::size_t i = 0; i < bonuses_.size(); ++i) {
        // A bonus of zero or less is hidden. A bonus of 15 reads "15 %", because arg replaces only
        // the numbered marker and leaves the lone percent sign.
        bonuses_[i]->setVisible(bonusValues[i] > 0);
        bonusTexts_[i]->setText(QStringLiteral("%1 %").arg(bonusValues[i]));
    }
    for (FlatButton* command : commands_) command->setEnabled(view.commandsEnabled);
    // Retreat follows the same flag as the three battle orders, while Duel has a flag of its own.
    retreat_->setEnabled(view.commandsEnabled);
    duel_->setEnabled(view.duelEnabled);
    duel_->setVisible(view.heroicActionsShown);
    retreat_->setVisible(view.heroicActionsShown);
    // The chains show exactly when the two heroic buttons do not, so the area holds one or the
    // other.
    chains_->setVisible(!view.heroicActionsShown);
    SetPicture(pauseIcon_, view.pausePicture);
    // There is no separate paused flag in use here: the name of the pause picture also decides
    // whether the button looks pressed.
    pause_->SetEngaged(view.pausePicture == kPausedPicture);
    for (std::size_t i = 0; i < hourglasses_.size(); ++i) {
        // Duel and Retreat are covered only while they are shown.
        const bool heroic = i >= 3;
        // With hourglasses shown but heroic actions not yet won, indices 0 to 2 are covered and 3
        // and 4 stay hidden, leaving the chains visible.
        hourglasses_[i]->setVisible(view.hourglassesShown && (!heroic || view.heroicActionsShown));
        SetPicture(hourglasses_[i], view.hourglass);
        hourglasses_[i]->raise();
    }
    DrawArmyDisplay();
}

void BattlePanel::DrawArmyDisplay() {
    const ArmyDisplay& display = context_.game.battle.view.armyDisplay;
    // Requires both flags, so the display disappears with the panel even if its own flag is still
    // set.
    const bool shown = display.visible && context_.game.battlePanelShowing;
    armyDisplay_->setVisible(shown);
    // While hidden the labels keep their old contents; they are filled again before the next time
    // they can be seen.
    if (!shown) return;
    armyDisplay_->raise();
    armyTitle_->setText(display.enemy ? QStringLiteral("Enemy army:") : QStringLiteral("Your army:"));
    for (std::size_t i = 0; i < armyCounts_.size(); ++i) armyCounts_[i]->setText(QString::number(display.counts[i]));
    SetPicture(armyCommandPicture_, display.commandPicture);
    armyCommandText_->setText(QString::fromStdString(display.commandText));
}

// Returning true stops an event here; returning false lets the widget handle it as usual.
bool BattlePanel::eventFilter(QObject* watched, QEvent* event) {
    const auto control = explained_.find(watched);
    if (control == explained_.end()) return QWidget::eventFilter(watched, event);
    const BattleControl which = control.value();
    const bool logo = which == BattleControl::PlayerLogo || which == BattleControl::EnemyLogo;
    // Asked before the swallowing check below, so that an event kept from the widget can still
    // start a hover. The two logos open the army display of their side, the other controls a hint.
    if (hoverStart_.Starts(watched, event)) {
        if (logo) ShowArmyDisplay(context_.game, which == BattleControl::EnemyLogo);
        else ShowBattleHint(context_.game, which);
    }
    if (HoverStart::KeepsFromBackground(event)) return true;
    switch (event->type()) {
    // Only the logos have something to take down here. The event still goes on to the widget,
    // which needs it to end its own hover look.
    case QEvent::Leave:
        if (logo) HideArmyDisplay(context_.game);
        return false;
    case QEvent::MouseButtonPress:
        // Other buttons pass through, otherwise a left press would not reach the button and it
        // could not be clicked.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
        ShowBattleHelp(context_.game, which);
        return true;
    default: return false;
    }
}

void BattlePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, QColor(34, 30, 27));
    ground.setColorAt(1, QColor(12, 10, 9));
    p.setBrush(ground);
    p.setPen(QPen(kGold.darker(130), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    p.setPen(QPen(kDeepRed, 1));
    // The line separates the bonuses, which end at y 86, from the first heading, which starts at
    // 92.
    p.drawLine(QPointF(12, 88), QPointF(width() - 12, 88));
}

}  // namespace varnholt::ui
