/*
 * Shows a running fight in a widget laid over the floor and turns clicks into calls to the combat
 * rules. The constructor builds the labels, buttons and overlays once and leaves the panel hidden;
 * Draw then copies a FightView into them, including whether the panel itself shows. Buttons,
 * captions and overlays share one index: 0 to 2 are the attacks, 3 to 5 the heroic actions. A
 * click changes no widget here, so its result appears only when Draw is called with the new state.
 */
#include "dungeon/screens/combat_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "context/game.h"
#include "dungeon/combat.h"
#include "kit/flat_button.h"
#include "kit/look.h"

namespace varnholt::ui {
namespace {

constexpr QSize kButtonSize{96, 62};

// The hidden corner of the opponent's box.
class KillCheatSpot : public QWidget {
public:
    KillCheatSpot(QWidget* parent, Game& game) : QWidget(parent), game_(game) {}

protected:
    // The base handler is not called, so a press of another mouse button ends here without effect.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) KillCheat(game_);
    }

private:
    Game& game_;
};

QLabel* Caption(QWidget* parent, const QString& text, QRect geometry, int pixelSize, const QColor& colour = Qt::white) {
    auto* label = new QLabel(text, parent);
    StyleCaption(label, pixelSize, colour);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

CombatPanel::CombatPanel(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("CombatPanel"));
    // The same size as DungeonGrid, 7 * 80 + 2 = 562 by 5 * 75 = 375, so the panel covers the
    // floor exactly. The 80 and 75 repeat the grid's cell size and must change with it.
    resize(kRoomColumns * 80 + 2, kRoomRows * 75);
    setAttribute(Qt::WA_StyledBackground);

    // The opponent's box on the left.
    name_ = Caption(this, QString(), QRect(14, 10, 230, 26), 18, kGold.lighter(130));
    name_->setObjectName(QStringLiteral("OpponentName"));
    picture_ = PictureLabel(this, QStringLiteral("OpponentPicture"), QRect(34, 40, 190, 190));
    picture_->setStyleSheet(QStringLiteral("border: 2px solid rgb(122, 24, 24);"));
    // Created after the name label, whose top left corner it shares, so it lies above that label
    // and receives the press. It paints nothing of its own.
    auto* cheat = new KillCheatSpot(this, game);
    cheat->setObjectName(QStringLiteral("KillCheat"));
    cheat->setGeometry(14, 10, 9, 9);
    Caption(this, QStringLiteral("Level:"), QRect(24, 240, 90, 22), 14);
    level_ = Caption(this, QString(), QRect(24, 262, 90, 56), 40);
    level_->setObjectName(QStringLiteral("OpponentLevel"));
    explain(level_, DungeonControl::OpponentLevel);
    health_ = PictureLabel(this, QStringLiteral("OpponentHealth"), QRect(144, 238, 70, 110));
    explain(health_, DungeonControl::OpponentHealth);

    message_ = Caption(this, QStringLiteral(" "), QRect(262, 14, 286, 60), 34, kGold.lighter(140));
    message_->setObjectName(QStringLiteral("FightMessage"));

    Caption(this, QStringLiteral("Actions:"), QRect(262, 86, 286, 22), 16, kGold.lighter(120));
    auto* heroicTitle = Caption(this, QStringLiteral("Heroic:"), QRect(262, 222, 286, 22), 16, kGold.lighter(120));
    explain(heroicTitle, DungeonControl::HeroicTitle);
    // Every action is a picture with its name below it.
    struct Action {
        const char* name;
        const char* picture;
        DungeonControl control;
    };
    // The order fixes the index used by the connections below and by Draw, which treats entries
    // from 3 on as heroic.
    const std::array<Action, 6> actions{{{"Thrust", "attack_thrust.jpg", DungeonControl::Thrust},
                                         {"Slash", "attack_slash.jpg", DungeonControl::Slash},
                                         {"Smash", "attack_smash.jpg", DungeonControl::Smash},
                                         {"Strike", "m1_action_charge.jpg", DungeonControl::Strike},
                                         {"Heal", "m1_action_divine.jpg", DungeonControl::Heal},
                                         {"Retreat", "m1_action_retreat.jpg", DungeonControl::Retreat}}};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Three columns 98 apart in two rows: Heal, index 4, gets column 4 % 3 = 1, so left is 360
        // and top is 248.
        const int left = 262 + static_cast<int>(i % 3) * 98;
        const int top = i < 3 ? 112 : 248;
        FlatButton* button = new IconButton(this, ScaledPicture(pictures_, actions[i].picture, QSize(54, 54)));
        button->setObjectName(QString::fromLatin1(actions[i].name));
        button->setGeometry(QRect(QPoint(left, top), kButtonSize));
        explain(button, actions[i].control);
        buttons_[i] = button;
        captions_[i] = Caption(this, QString::fromLatin1(actions[i].name), QRect(left, top + 64, 96, 20), 13);
        // Made after its button and with the same geometry, so it lies on top. It lets mouse
        // events through, so the overlay blocks no click; the button's enabled state does that.
        overlays_[i] = PictureLabel(this, QStringLiteral("Cooldown%1").arg(actions[i].name),
                                    QRect(QPoint(left, top), kButtonSize));
        overlays_[i]->setAlignment(Qt::AlignCenter);
        overlays_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        overlays_[i]->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 170);"));
        overlays_[i]->hide();
    }
    // The lambdas hold the Game by reference, so it must outlive the panel.
    connect(buttons_[0], &QPushButton::clicked, this, [&game] { HeroAction(game, Attack::Thrust); });
    connect(buttons_[1], &QPushButton::clicked, this, [&game] { HeroAction(game, Attack::Slash); });
    connect(buttons_[2], &QPushButton::clicked, this, [&game] { HeroAction(game, Attack::Smash); });
    connect(buttons_[3], &QPushButton::clicked, this, [&game] { HeroAction(game, Attack::Strike); });
    connect(buttons_[4], &QPushButton::clicked, this, [&game] { Heal(game); });
    connect(buttons_[5], &QPushButton::clicked, this, [&game] { Retreat(game); });
    // Covers the whole heroic row: 2 * 98 + 96 = 292 wide, and 84 high from the buttons' top to
    // the captions' bottom at 332.
    notAvailable_ = Caption(this, QStringLiteral("N/A"), QRect(262, 248, 292, 84), 30, kStoneLight);
    notAvailable_->setObjectName(QStringLiteral("HeroicNotAvailable"));
    notAvailable_->setStyleSheet(QStringLiteral("border: 2px solid rgb(112, 104, 94);"));
    hide();
}

// Sets every widget from the view, so it can be called at any time and in any order of states. An
// empty picture name hides that picture's label.
void CombatPanel::Draw(const FightView& fight) {
    name_->setText(FromGameText(fight.opponentName));
    ShowPicture(picture_, pictures_, fight.opponentPicture);
    level_->setText(QString::number(fight.opponentLevel));
    ShowPicture(health_, pictures_, fight.opponentHealthPicture);
    message_->setText(FromGameText(fight.message));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool heroic = i >= 3;
        const bool shown = !heroic || fight.heroicShown;
        buttons_[i]->setVisible(shown);
        captions_[i]->setVisible(shown);
        buttons_[i]->setEnabled(fight.buttonsEnabled);
        // Each half of the row has its own overlay flag. Requiring shown keeps an hourglass from
        // lying over the "N/A" box when the heroic actions are hidden.
        const bool overlay = shown && (heroic ? fight.heroicOverlays : fight.attackOverlays);
        // With no hourglass name the overlay keeps its last picture, but it still appears and
        // darkens the button.
        if (overlay && !fight.hourglass.empty()) {
            // Scaled to 44 x 44 rather than to the label as ShowPicture would do, so the dark
            // background stays visible around the hourglass.
            overlays_[i]->setPixmap(ScaledPicture(pictures_, fight.hourglass, QSize(44, 44)));
            overlays_[i]->raise();
        }
        overlays_[i]->setVisible(overlay);
    }
    notAvailable_->setVisible(!fight.heroicShown);
    setVisible(fight.shown);
    if (fight.shown) raise();
}

void CombatPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(14, 10, 8));
    // The pen is 2 wide, so the rectangle is drawn one pixel inside the edge to keep the border
    // from being cut off.
    p.setPen(QPen(kGold.darker(140), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(QPen(kStone, 1));
    p.drawRect(QRect(8, 6, 244, 350));
}

}  // namespace varnholt::ui
