/*
 * Shows the hero's state beside and below the floor and passes clicks there to the rules.
 * HeroStatus and BackpackRow build their labels once and refill them in Draw from the same
 * HeroPanelView. ActionRow has no Draw, since its three buttons keep their pictures and captions.
 * A left click on a backpack slot calls the item rule with the slot's number and then asks for a
 * redraw of the hero panel; an action button just calls its rule.
 */
#include "dungeon/screens/hero_status.h"

#include <QMouseEvent>

#include "context/game.h"
#include "display/dungeon_display.h"
#include "dungeon/combat.h"
#include "dungeon/exploration.h"
#include "hero/items.h"
#include "kit/flat_button.h"
#include "kit/look.h"

namespace varnholt::ui {
namespace {

// Text keeps QLabel's default left alignment, so a caller that wants it centred sets that itself.
QLabel* Caption(QWidget* parent, const QString& text, QRect geometry, int pixelSize, const QColor& colour = Qt::white) {
    auto* label = new QLabel(text, parent);
    StyleCaption(label, pixelSize, colour);
    label->setGeometry(geometry);
    return label;
}

// A backpack slot: a left click opens the item, the fight's clocks paused meanwhile.
class SlotPicture : public QLabel {
public:
    SlotPicture(QWidget* parent, Game& game, int slot) : QLabel(parent), game_(game), slot_(slot) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("border: 1px solid rgb(112, 104, 94);"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Other buttons get the label's normal handling.
        if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
        // The pause must come before the item is used and be lifted after it; a return added
        // between the two calls would leave the fight paused. The panel is updated last so that it
        // shows what the item changed. Whether the slot holds anything is not checked here.
        PauseFight(game_);
        UseBackpackSlot(game_, slot_);
        ResumeFight(game_);
        UpdateHeroPanel(game_);
    }

private:
    Game& game_;
    int slot_;
};

}  // namespace

HeroStatus::HeroStatus(QWidget* parent, PictureCache& pictures, const ExplainHook& explain)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("StatusColumn"));
    // The vessels and the provisions stand at the column's left edge, the side of the floor, so that
    // the tutorial's pointer can stand beside each of them without hiding another.
    resize(190, 344);
    name_ = Caption(this, QString(), QRect(0, 0, 190, 24), 16, kGold.lighter(130));
    name_->setObjectName(QStringLiteral("HeroName"));
    name_->setAlignment(Qt::AlignCenter);
    health_ = PictureLabel(this, QStringLiteral("HealthPicture"), QRect(0, 30, 70, 110));
    explain(health_, DungeonControl::Health);
    experience_ = PictureLabel(this, QStringLiteral("ExperiencePicture"), QRect(0, 146, 70, 110));
    explain(experience_, DungeonControl::Experience);
    portrait_ = PictureLabel(this, QStringLiteral("Portrait"), QRect(86, 30, 100, 100));
    portrait_->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    explain(portrait_, DungeonControl::Portrait);
    level_ = Caption(this, QString(), QRect(86, 134, 100, 26), 18);
    level_->setObjectName(QStringLiteral("HeroLevel"));
    level_->setAlignment(Qt::AlignCenter);
    explain(level_, DungeonControl::Level);

    auto* foodIcon = PictureLabel(this, QStringLiteral("FoodIcon"), QRect(0, 264, 36, 36));
    // This picture and the gold icon are fixed, so they are set once here and Draw does not touch
    // them. The label needs its geometry first, because ShowPicture scales to the label's current
    // size.
    ShowPicture(foodIcon, pictures_, "m1_food.jpg");
    rations_ = Caption(this, QString(), QRect(44, 270, 146, 24), 14);
    rations_->setObjectName(QStringLiteral("RationsLabel"));
    auto* goldIcon = PictureLabel(this, QStringLiteral("GoldIcon"), QRect(0, 308, 36, 36));
    ShowPicture(goldIcon, pictures_, "icon_castleupgrade_gold.jpg");
    gold_ = Caption(this, QString(), QRect(44, 314, 146, 24), 14);
    gold_->setObjectName(QStringLiteral("GoldLabel"));
    // Gathered so that Draw can show or hide gold and rations as one group.
    purse_ = {goldIcon, gold_, foodIcon, rations_};
    // The icon and the text beside it are registered for the same control, so pointing at either
    // gives the same help.
    explain(goldIcon, DungeonControl::Gold);
    explain(gold_, DungeonControl::Gold);
    explain(foodIcon, DungeonControl::Food);
    explain(rations_, DungeonControl::Food);
}

ActionRow::ActionRow(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ActionRow"));
    resize(190, 110);
    Caption(this, QStringLiteral("Actions:"), QRect(0, 0, 190, 22), 15, kGold.lighter(120));
    struct Action {
        const char* name;
        const char* picture;
        // Each button carries its rule as a plain function taking the Game, so one loop can
        // connect all three.
        void (*rule)(Game&);
        DungeonControl control;
    };
    // Eat first, at the screen's bottom left; Leave at the row's end.
    int left = 4;
    for (const Action& a : {Action{"Eat", "m1_food.jpg", &Eat, DungeonControl::Eat},
                            Action{"Options", "m1_action_options.jpg", &DungeonOptions, DungeonControl::Options},
                            Action{"Leave", "m1_action_exit.jpg", &Leave, DungeonControl::Leave}}) {
        auto* button = new IconButton(this, ScaledPicture(pictures, a.picture, QSize(50, 50)));
        button->setObjectName(QString::fromLatin1(a.name));
        button->setGeometry(left, 26, 58, 58);
        // The rule's pointer is copied into the lambda, because the list behind a is gone once the
        // loop ends, long before a click. The Game is held by reference and must outlive the row.
        connect(button, &QPushButton::clicked, this, [&game, rule = a.rule] { rule(game); });
        explain(button, a.control);
        // Starting 4 to the left and 66 wide, the caption has the same centre as its 58 wide
        // button.
        auto* caption = Caption(this, QString::fromLatin1(a.name), QRect(left - 4, 86, 66, 20), 13);
        caption->setAlignment(Qt::AlignCenter);
        // The buttons stand at 4, 66 and 128; the last caption ends at 124 + 66 = 190, the row's
        // full width.
        left += 62;
    }
}

// An empty name for the portrait or a vessel hides that picture until a later call names one.
void HeroStatus::Draw(const HeroPanelView& panel) {
    name_->setText(FromGameText(panel.name));
    ShowPicture(portrait_, pictures_, panel.portrait);
    level_->setText(QStringLiteral("Level %1").arg(panel.level));
    ShowPicture(health_, pictures_, panel.healthPicture);
    ShowPicture(experience_, pictures_, panel.experiencePicture);
    gold_->setText(FromGameText(panel.gold));
    rations_->setText(FromGameText(panel.rations));
    for (QWidget* w : purse_) w->setVisible(panel.purseShown);
}

BackpackRow::BackpackRow(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("BackpackRow"));
    resize(kWidth, 150);
    Caption(this, QStringLiteral("Your backpack:"), QRect(0, 0, 300, 22), 15, kGold.lighter(120));
    // Slots count from 1 as UseBackpackSlot receives them, so entry 0 of both arrays stays null.
    for (int s = 1; s <= 5; ++s) {
        // Columns are 92 wide: slot 5 starts at 4 + 4 * 92 = 372 and ends at 464, which is kWidth.
        // The 64 wide picture has 14 free on either side.
        const int left = 4 + (s - 1) * 92;
        auto* slot = new SlotPicture(this, game, s);
        slot->setObjectName(QStringLiteral("BackpackSlot%1").arg(s));
        slot->setGeometry(left + 14, 26, 64, 64);
        explain(slot, DungeonControl::Backpack);
        slots_[static_cast<std::size_t>(s)] = slot;
        QLabel* name = Caption(this, QString(), QRect(left, 92, 92, 36), 11);
        // Long item names wrap, and the alignment to the top keeps a short name close under its
        // picture.
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        names_[static_cast<std::size_t>(s)] = name;
    }
}

void BackpackRow::Draw(const HeroPanelView& panel) {
    // Starts at 1 because entry 0 is null and ShowPicture would use it as a label.
    for (std::size_t s = 1; s < slots_.size(); ++s) {
        ShowPicture(slots_[s], pictures_,
                    panel.backpack[s].picture.empty() ? "blackroom_sm.jpg" : panel.backpack[s].picture);
        names_[s]->setText(FromGameText(panel.backpack[s].name));
        names_[s]->setVisible(!panel.backpack[s].name.empty());
    }
}

}  // namespace varnholt::ui
