/*
 * Lays out the dungeon screen and links its parts to the game's state. Each part registers its
 * controls through the explain hook while it is being built. After that, RefreshDisplay redraws
 * the part that belongs to a display number from Game::dungeon. The event filter turns pointer
 * events on registered controls into hover and help calls, and DrawHover places the hint beside
 * the control last entered.
 */
#include "dungeon/screens/dungeon_screen.h"

#include <QLabel>
#include <QMouseEvent>

#include "context/game.h"
#include "dungeon/exploration.h"
#include "dungeon/screens/combat_panel.h"
#include "dungeon/screens/dungeon_grid.h"
#include "dungeon/screens/hero_status.h"
#include "kit/hover_start.h"
#include "kit/look.h"
#include "kit/tutorial_slot.h"

namespace varnholt::ui {
namespace {

constexpr QSize kScreen{792, 565};
// Shared by the grid and the combat panel, so that the panel lies exactly over the floor.
constexpr QPoint kGridAt{kFrameWidth + 6, 16};

}  // namespace

// The floor at the left with the combat panel over it, the hero's status column at the right, and
// below them the actions at the bottom left and the backpack beside them (room is left at the
// backpack's right for the tutorial's pointer).
DungeonScreen::DungeonScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Dungeon, kScreen, parent) {
    // Lets mouseMoveEvent see moves with no button held, which close the hover box.
    setMouseTracking(true);
    const ExplainHook explain = [this](QWidget* w, DungeonControl c) { Explain(w, c); };
    grid_ = new DungeonGrid(this, context_.game, context_.pictures, explain);
    grid_->move(kGridAt);
    grid_->installEventFilter(this);
    // Built after the grid, so it is stacked above it from the start.
    combat_ = new CombatPanel(this, context_.game, context_.pictures, explain);
    combat_->move(kGridAt);
    status_ = new HeroStatus(this, context_.pictures, explain);
    status_->move(kScreen.width() - kFrameWidth - 6 - status_->width(), kFrameWidth + 6);
    // 16 + 375 + 10 = 401, just below the floor.
    const int bottomRow = kGridAt.y() + grid_->height() + 10;
    auto* actions = new ActionRow(this, context_.game, context_.pictures, explain);
    actions->move(kGridAt.x(), bottomRow);
    backpack_ = new BackpackRow(this, context_.game, context_.pictures, explain);
    backpack_->move(actions->geometry().right() + 8, bottomRow);

    hoverPanel_ = new QLabel(this);
    hoverPanel_->setObjectName(QStringLiteral("DungeonHoverPanel"));
    hoverPanel_->setWordWrap(true);
    hoverPanel_->setFixedSize(190, 84);
    hoverPanel_->setMargin(6);
    hoverPanel_->setFont(SerifFont(12));
    hoverPanel_->setStyleSheet(
        LookStyle("background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid @gold;"));
    hoverPanel_->installEventFilter(this);
    hoverPanel_->hide();
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::Dungeon, QPoint(kGridAt.x() + 320, kGridAt.y() + 190),
                                 QPoint(540, 388));
}

void DungeonScreen::Explain(QWidget* widget, DungeonControl control) {
    // Keyed by widget, so several widgets may share one control, as the gold icon and its label
    // do.
    explained_.insert(widget, control);
    widget->installEventFilter(this);
    HoverStart::Watch(widget);
}

// The order matters: hover first, then the moves that close it, then right-click help. Whatever is
// not taken goes on to ScreenBase.
bool DungeonScreen::eventFilter(QObject* watched, QEvent* event) {
    Game& game = context_.game;
    if (auto c = explained_.find(watched); c != explained_.end()) {
        if (hoverStart_.Starts(watched, event)) {
            // Set before the hover call, since DrawHover needs it to place the box. The cast holds
            // because Explain puts only widgets into the table.
            hovered_ = static_cast<QWidget*>(watched);
            ShowDungeonHover(game, c.value());
        }
        // Returning true here keeps the event from the control and also skips the checks below.
        if (HoverStart::KeepsFromBackground(event)) return true;
    }
    if (event->type() == QEvent::MouseMove && (watched == grid_ || watched == hoverPanel_)) {
        HideDungeonHover(game);
        // Returning false lets the grid or the box still receive the move.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (auto c = explained_.find(watched); c != explained_.end()) {
            ShowDungeonHelp(game, c.value());
            // The press is used up, so the control's own handler does not see it.
            return true;
        }
    }
    return ScreenBase::eventFilter(watched, event);
}

// Reached by moves over the screen itself, between its parts.
void DungeonScreen::mouseMoveEvent(QMouseEvent* event) {
    HideDungeonHover(context_.game);
    ScreenBase::mouseMoveEvent(event);
}

void DungeonScreen::DrawHover() {
    const DungeonHover& hover = context_.game.dungeon.hover;
    hoverPanel_->setText(FromGameText(hover.text));
    if (hover.visible && hovered_) {
        // Next to the control, kept inside the screen.
        const QRect at(hovered_->mapTo(this, QPoint(0, 0)), hovered_->size());
        int left = at.right() + 8;
        // When the right side has no room, the box goes to the left. With a width of 792 and f for
        // kFrameWidth, the portrait's right edge is at 781 - f; the box would start at 789 - f and
        // pass the limit of 792 - f, so it starts at 682 - f - 190 - 8 = 484 - f.
        if (left + hoverPanel_->width() > width() - kFrameWidth) left = at.left() - hoverPanel_->width() - 8;
        const int top = std::clamp(at.top(), kFrameWidth, height() - kFrameWidth - hoverPanel_->height());
        hoverPanel_->move(std::max(kFrameWidth, left), top);
        hoverPanel_->raise();
    }
    // Shown only after the move, so it does not appear at its former place first.
    hoverPanel_->setVisible(hover.visible);
}

void DungeonScreen::RefreshDisplay(int display) {
    // The tutorial has its own slot and needs nothing from the dungeon view, so it is handled
    // before the switch.
    if (display == static_cast<int>(Display::TutorialDungeon)) return tutorial_->Refresh();
    const DungeonView& view = context_.game.dungeon;
    switch (static_cast<Display>(display)) {
    case Display::DungeonFloor: grid_->Draw(view); break;
    case Display::DungeonHeroPanel:
        status_->Draw(view.panel);
        backpack_->Draw(view.panel);
        // The marker on the floor repeats the panel's portrait, so both must change together.
        grid_->DrawHeroPortrait(view.panel.portrait);
        break;
    case Display::DungeonFight: combat_->Draw(view.fight); break;
    case Display::DungeonHover: DrawHover(); break;
    default: break;
    }
}

void DungeonScreen::OnOpening() {
    tutorial_->Refresh();
    // Hover comes last, so a visible hint is raised above the combat panel, which raises itself in
    // a fight.
    for (Display d : {Display::DungeonFloor, Display::DungeonHeroPanel, Display::DungeonFight, Display::DungeonHover})
        RefreshDisplay(static_cast<int>(d));
}

bool DungeonScreen::CanClose() { return DungeonMayClose(context_.game); }

}  // namespace varnholt::ui
