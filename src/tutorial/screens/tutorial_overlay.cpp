/*
 * Draws the tutorial's current view over one host screen, as panels, a "Show tutorial" button and
 * a pointing hand. The constructor builds the widgets once; after that Refresh reads the view from
 * the game, fills in the texts, shows what applies and hides the rest. The place of a panel and
 * that of the hand both rest on AimOf, which works out the hand's rectangle and the part of the
 * target to keep uncovered. Clicks go to the tutorial's rules and change no widget directly, so
 * their result shows at a later Refresh.
 */
#include "tutorial/screens/tutorial_overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "context/game.h"
#include "context/sound.h"
#include "hero/screens/item_detail_panel.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_pointer.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_script.h"
#include "tutorial/tutorial_steps.h"

namespace varnholt::ui {
namespace {

constexpr QSize kPanel = kTutorialPanelSize;
constexpr QSize kHand = TutorialPointer::kSize;
constexpr QSize kTurnedHand = TutorialPointer::kTurnedSize;
constexpr QSize kLarge(500, 330);
constexpr QSize kLargeWithExample(520, 500);
constexpr QSize kExample(470, 230);
constexpr int kLargeTarget = 160;  // a target this wide or high is explained where the pointer aims

// The pointer picture that points the other way when pointsLeft says so.
std::string Mirrored(const std::string& picture, bool pointsLeft) {
    // With pointsLeft set, the first "_right" in the name becomes "_left". A name that already
    // points the wanted way does not contain the searched part and comes back unchanged.
    std::string mirrored = picture;
    const std::string from = pointsLeft ? "_right" : "_left", to = pointsLeft ? "_left" : "_right";
    if (const auto at = mirrored.find(from); at != std::string::npos) mirrored.replace(at, from.size(), to);
    return mirrored;
}

QLabel* Line(QWidget* parent, int pixelSize, bool bold, bool wrap = true) {
    auto* label = new QLabel(parent);
    label->setFont(SerifFont(pixelSize, bold));
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A caption that reads as a link and acts as a button.
FlatButton* LinkButton(const char* caption, QWidget* parent) {
    auto* button = new FlatButton(caption, parent, 12);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    QFont font = SerifFont(12, true);
    font.setUnderline(true);
    button->setFont(font);
    return button;
}

// "Exit" on every panel: asks whether to turn the tutorial off, so no step is a dead end.
FlatButton* ExitButton(QWidget* panel, Game& game) {
    // The panel is the context of the connection below, so the handler goes when the panel does.
    // It holds a reference to the game, which must therefore outlive the panel.
    auto* exit = new FlatButton("Exit", panel, 11);
    exit->setObjectName(QStringLiteral("TutorialExit"));
    QObject::connect(exit, &QPushButton::clicked, panel, [&game] {
        PlayClick(game);
        TurnOffTutorial(game);
    });
    return exit;
}

// Only two of the large panels get their text here; Refresh takes the item screen's text straight
// from the view.
QString LargeText(const TutorialView& view) {
    switch (view.panel) {
    case TutorialPanel::ItemKinds: return CaptionText(view.text);
    case TutorialPanel::BattleOrders:
        return QStringList{CaptionText(kTutorialAttackOrder), CaptionText(kTutorialFlankOrder),
                           CaptionText(kTutorialDefendOrder), CaptionText(kTutorialModifyOrder),
                           CaptionText(kTutorialOrdersHint)}
            .join(QStringLiteral("\n\n"));
    default: return {};
    }
}

}  // namespace

// A negative lowAt.x() means the host names no second place, and panelAt then serves for both.
// host_ and context_ must be set before the body runs, since MakePanel and the item card use them.
TutorialOverlay::TutorialOverlay(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                                 QPoint lowAt)
    : TutorialSlot(host),
      host_(host),
      context_(context),
      screen_(screen),
      panelAt_(panelAt),
      lowAt_(lowAt.x() < 0 ? panelAt : lowAt) {
    Game& game = context_.game;

    do_ = MakePanel("TutorialPanel1");
    auto* doLayout = doLayout_ = new QVBoxLayout(do_);
    doLayout->setContentsMargins(8, 6, 8, 6);
    doLayout->setSpacing(3);
    doHeading_ = Line(do_, 13, true);
    doText_ = Line(do_, 10, false);
    doInstruction_ = Line(do_, 11, true);
    doLayout->addWidget(doHeading_);
    // The stretch gives spare height to the text, which keeps the instruction and the buttons at
    // the bottom edge.
    doLayout->addWidget(doText_, 1);
    doLayout->addWidget(doInstruction_);
    // The row is kept in a member because ShapeDoPanel later moves the instruction between it and
    // the column.
    auto* row = doRow_ = new QHBoxLayout;
    auto* hide = new FlatButton("Hide", do_, 11);
    hide->setObjectName(QStringLiteral("TutorialHide"));
    row->addWidget(hide);
    row->addWidget(ExitButton(do_, game));
    doLayout->addLayout(row);
    connect(hide, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        HideTutorialPanel(game);
    });

    look_ = MakePanel("TutorialPanel3");
    auto* lookLayout = new QVBoxLayout(look_);
    lookLayout->setContentsMargins(8, 6, 8, 6);
    lookLayout->setSpacing(3);
    lookHeading_ = Line(look_, 13, true);
    lookText_ = Line(look_, 10, false);
    auto* just = Line(look_, 11, true);
    just->setText(QString::fromLatin1(kTutorialLookLine));
    auto* next = LinkButton(kTutorialContinueLine, look_);
    next->setObjectName(QStringLiteral("TutorialContinue"));
    lookLayout->addWidget(lookHeading_);
    lookLayout->addWidget(lookText_, 1);
    lookLayout->addWidget(just);
    auto* lookRow = new QHBoxLayout;
    lookRow->addWidget(next, 1);
    FlatButton* lookExit = ExitButton(look_, game);
    lookExit->setFixedWidth(56);
    lookRow->addWidget(lookExit);
    lookLayout->addLayout(lookRow);
    connect(next, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        TutorialContinue(game);
    });

    large_ = MakePanel(screen == TutorialScreen::Dungeon ? "TutorialPanel4" : "TutorialPanel5");
    large_->resize(kLarge);
    auto* largeLayout = new QVBoxLayout(large_);
    largeLayout->setContentsMargins(14, 10, 14, 10);
    largeHeading_ = Line(large_, 15, true);
    largeText_ = Line(large_, 12, false);
    auto* cont = new FlatButton("Continue", large_, 13);
    cont->setObjectName(QStringLiteral("TutorialLargeContinue"));
    cont->setFixedSize(130, 30);
    // How a found item reads, shown on a card like the item screen's.
    example_ = new QFrame(large_);
    example_->setObjectName(QStringLiteral("TutorialItemExample"));
    example_->setFixedSize(kExample);
    example_->setStyleSheet(
        LookStyle("QFrame#TutorialItemExample { background: rgb(20,18,16); border: 2px solid @gold; }"));
    // The card's 470 x 230 less 24 x 16 leaves 446 x 214 for the item. Placed at (12, 8), that
    // gives equal margins of 12 at the sides and 8 above and below.
    exampleItem_ = new ItemDetailPanel(context_.pictures, kExample - QSize(24, 16), 110, example_);
    exampleItem_->move(12, 8);
    largeNote_ = Line(large_, 12, false);
    largeLayout->addWidget(largeHeading_);
    largeLayout->addWidget(largeText_);
    largeLayout->addWidget(example_, 0, Qt::AlignHCenter);
    largeLayout->addWidget(largeNote_, 1);
    auto* largeRow = new QHBoxLayout;
    largeRow->addStretch(1);
    largeRow->addWidget(cont);
    largeRow->addStretch(1);
    FlatButton* largeExit = ExitButton(large_, game);
    largeExit->setFixedSize(80, 30);
    largeRow->addWidget(largeExit);
    largeLayout->addLayout(largeRow);
    connect(cont, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        TutorialContinue(game);
    });

    show_ = new FlatButton("Show tutorial", host, 10);
    show_->setObjectName(QStringLiteral("TutorialPanel2"));
    show_->setGeometry(kFrameWidth + 2, kFrameWidth + 2, 85, 24);
    connect(show_, &QPushButton::clicked, this, [&game] {
        PlayClick(game);
        ShowTutorialPanel(game);
    });

    hand_ = new TutorialPointer(host, context_.pictures);

    // This must stay last: Refresh touches the panels, the button and the hand, so they all have
    // to exist by now.
    Refresh();
}

QWidget* TutorialOverlay::doPanel() const { return do_; }
QWidget* TutorialOverlay::lookPanel() const { return look_; }
QWidget* TutorialOverlay::largePanel() const { return large_; }
QWidget* TutorialOverlay::showButton() const { return show_; }
QWidget* TutorialOverlay::hand() const { return hand_; }

// The name serves as object name and as style selector, so the two cannot drift apart. The
// selector keeps the parchment look off frames inside the panel, such as the item card, and the
// child rule colours only labels that sit directly in the panel. Panels start hidden until Refresh
// shows them.
QFrame* TutorialOverlay::MakePanel(const char* name) {
    auto* panel = new QFrame(host_);
    panel->setObjectName(QString::fromLatin1(name));
    panel->resize(kPanel);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(LookStyle("QFrame#%1 { background: rgb(226,210,172); border: 2px solid @gold; }"
                                   "QFrame#%1 > QLabel { color: rgb(30,20,10); background: transparent; }")
                             .arg(QString::fromLatin1(name)));
    panel->hide();
    return panel;
}

// Finds the widget by object name at any depth below the host and gives its rectangle in the
// host's coordinates, in which the panels and the hand are placed too. A null rectangle means no
// such widget; a hidden widget is still found.
QRect TutorialOverlay::TargetRect(const std::string& target) const {
    if (target.empty()) return {};
    auto* widget = host_->findChild<QWidget*>(QString::fromStdString(target));
    if (!widget) return {};
    return QRect(widget->mapTo(host_, QPoint(0, 0)), widget->size());
}

// Three ways to stand, in order of precedence: at the offset the view gives, turned above the
// target, or beside it. The result is then pushed inside the host, and only after that is the
// explained part worked out, because it may depend on where the hand ended up.
TutorialOverlay::Aim TutorialOverlay::AimOf(const TutorialView& view) const {
    Aim aim;
    const QRect target = TargetRect(view.pointerTarget);
    if (view.pointer.empty() || target.isNull()) return aim;
    aim.picture = view.pointer;
    if (view.pointerPlaced) {
        // The offset counts from the target's top left corner, and the picture is used as named,
        // without mirroring.
        aim.hand = QRect(target.topLeft() + QPoint(view.pointerLeft, view.pointerTop), kHand);
    } else if (view.pointerAbove) {
        aim.down = true;
        aim.hand = QRect(0, 0, kTurnedHand.width(), kTurnedHand.height());
        aim.hand.moveBottomLeft(QPoint(target.center().x() - kTurnedHand.width() / 2, target.top() - 4));
    } else {
        // A "left" picture points left and stands right of its target; a "right" one the reverse. Where
        // that side has no room, the pointer stands on the other side with the other picture.
        bool pointsLeft = view.pointer.find("_left") != std::string::npos;
        // QRect::right() is the last column inside the target: one at x 100 and 50 wide has
        // right() 149, so the hand starts at 153.
        const int rightOf = target.right() + 4, leftOf = target.left() - 4 - kHand.width();
        // The hand changes sides only if the other side has room. With no room on either it keeps
        // its side, and the clamp below pushes it into the host, where it may cover the target.
        if (pointsLeft && rightOf + kHand.width() > host_->width() && leftOf >= 0) pointsLeft = false;
        else if (!pointsLeft && leftOf < 0 && rightOf + kHand.width() <= host_->width()) pointsLeft = true;
        aim.picture = Mirrored(view.pointer, pointsLeft);
        aim.hand = QRect(QPoint(pointsLeft ? rightOf : leftOf, target.center().y() - kHand.height() / 2), kHand);
    }
    // std::clamp needs its lower bound no higher than its upper one, so the host must be at least
    // as large as the hand.
    aim.hand.moveLeft(std::clamp(aim.hand.left(), 0, host_->width() - aim.hand.width()));
    aim.hand.moveTop(std::clamp(aim.hand.top(), 0, host_->height() - aim.hand.height()));
    // What the pointer explains stays in view: the control, or the part of a large one it aims at.
    aim.explained = target;
    // A target of 160 x 160 is still kept in view whole; at 161 either way only an 80 x 80 square
    // counts. Its centre lies 40 beyond the hand's edge, so the square begins about where the hand
    // ends. Without this, a target filling most of the screen would rule out nearly every place
    // for the panel.
    if (target.width() > kLargeTarget || target.height() > kLargeTarget) {
        // Read from the aim's picture and not the view's, because the hand may have been mirrored
        // above.
        const bool pointsLeft = aim.picture.find("_left") != std::string::npos;
        const int reach = kLargeTarget / 4;
        aim.explained = QRect(0, 0, kLargeTarget / 2, kLargeTarget / 2);
        aim.explained.moveCenter(aim.down     ? QPoint(aim.hand.center().x(), aim.hand.bottom() + reach)
                                 : pointsLeft ? QPoint(aim.hand.left() - reach, aim.hand.center().y())
                                              : QPoint(aim.hand.right() + reach, aim.hand.center().y()));
    }
    return aim;
}

// The do panel at its size: one lower than usual puts its instruction beside "Hide" and "Exit".
void TutorialOverlay::ShapeDoPanel(QSize size) {
    // The layout itself tells where the instruction is now, as indexOf gives -1 when it is not in
    // the row. Repeated refreshes at the same shape therefore leave the layouts alone.
    do_->resize(size);
    const bool wide = size.height() < kPanel.height();
    const bool inRow = doRow_->indexOf(doInstruction_) >= 0;
    if (wide == inRow) return;
    (inRow ? static_cast<QLayout*>(doRow_) : doLayout_)->removeWidget(doInstruction_);
    if (wide) doRow_->insertWidget(0, doInstruction_, 1);
    else doLayout_->insertWidget(2, doInstruction_);
}

// The step's own fixed place wins, then an offset from the target given by the view, then a search
// for a spot clear of the hand. The panel is resized before any of this, because the bounds and
// overlap tests use its size.
void TutorialOverlay::PlacePanel(QWidget* panel, const TutorialView& view) {
    // A step that names its panel's place stands there (see TutorialPanelPlace).
    const TutorialPanelPlace& place = TutorialStepAt(context_.game.tutorial.step).place;
    // The step's place counts only while the view is on that step's screen; shown on another
    // screen, the panel is placed by the general rules.
    const bool placed = place.width > 0 && view.screen == TutorialStepAt(context_.game.tutorial.step).screen;
    const QSize size = placed ? QSize(place.width, place.height) : kPanel;
    if (panel == do_) ShapeDoPanel(size);
    else panel->resize(size);
    if (placed) {
        panel->move(place.left, place.top);
        panel->show();
        panel->raise();
        return;
    }
    // The inner max keeps the clamp's bounds in order when the panel is larger than the host; the
    // panel then starts at 0.
    auto inside = [&](QPoint at) {
        at.setX(std::clamp(at.x(), 0, std::max(0, host_->width() - panel->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, host_->height() - panel->height())));
        return at;
    };
    QPoint at = inside(view.panelLow ? lowAt_ : panelAt_);
    if (view.panelPlaced) {
        const QRect target = TargetRect(view.pointerTarget);
        // If the target is not found, its null rectangle has its corner at (0, 0), and the offset
        // counts from the host's corner.
        at = inside(target.topLeft() + QPoint(view.panelLeft, view.panelTop));
    } else if (const Aim aim = AimOf(view); !aim.hand.isNull()) {
        // The screen's places in its order, then its corners: the first that leaves the pointer and
        // what it explains in view.
        const int margin = kFrameWidth + 4;
        const int right = host_->width() - margin - panel->width(), bottom = host_->height() - margin - panel->height();
        const QPoint places[] = {at,
                                 inside(view.panelLow ? panelAt_ : lowAt_),
                                 QPoint(right, margin),
                                 QPoint(right, bottom),
                                 QPoint(margin, bottom),
                                 QPoint(margin, margin)};
        // A 233 x 177 panel at (10, 10) covers x 10 to 242 and y 10 to 186, so a hand with its
        // corner at (200, 100) rules that place out and the next is tried. When all six are ruled
        // out, the panel stays at the first.
        for (const QPoint& place : places) {
            const QRect area(inside(place), panel->size());
            if (area.intersects(aim.hand) || area.intersects(aim.explained)) continue;
            at = area.topLeft();
            break;
        }
    }
    panel->move(at);
    panel->show();
    panel->raise();
}

// The on and off state of the hand is tested here and not in AimOf. PlacePanel thus sees the same
// aim in both states, and the panel does not jump as the hand comes and goes.
void TutorialOverlay::PlaceHand(const TutorialView& view) {
    const Aim aim = AimOf(view);
    if (aim.hand.isNull() || !view.pointerOn) {
        hand_->hide();
        return;
    }
    hand_->SetPicture(aim.picture, aim.down);
    hand_->SetTarget(view.pointerTarget);
    hand_->move(aim.hand.topLeft());
    hand_->show();
    hand_->raise();
}

void TutorialOverlay::Refresh() {
    const Game& game = context_.game;
    const TutorialView& view = game.tutorial.view;
    // For a view that belongs to another screen, or with the tutorial off, the panel becomes None
    // and each branch below hides its widgets.
    const bool mine = game.tutorial.running && view.screen == screen_;
    const TutorialPanel panel = mine ? view.panel : TutorialPanel::None;

    const bool doShown = panel == TutorialPanel::Do && !view.panelHidden;
    show_->setVisible(panel == TutorialPanel::Do && view.panelHidden);
    if (show_->isVisible()) show_->raise();
    if (doShown) {
        doHeading_->setText(CaptionText(view.heading));
        doText_->setText(CaptionText(view.text));
        doInstruction_->setText(CaptionText(view.instruction));
        PlacePanel(do_, view);
    } else {
        do_->hide();
    }
    if (panel == TutorialPanel::Look) {
        lookHeading_->setText(CaptionText(view.heading));
        lookText_->setText(CaptionText(view.text));
        PlacePanel(look_, view);
    } else {
        look_->hide();
    }
    const bool large =
        panel == TutorialPanel::ItemKinds || panel == TutorialPanel::ItemScreen || panel == TutorialPanel::BattleOrders;
    if (large) {
        // The item screen's panel shows the item the tutorial gives as its example.
        const bool example = panel == TutorialPanel::ItemScreen;
        if (example) exampleItem_->ShowItem(game, kTutorialItem);
        example_->setVisible(example);
        largeNote_->setVisible(example);
        largeHeading_->setText(CaptionText(view.heading));
        largeText_->setText(example ? CaptionText(view.text) : LargeText(view));
        largeNote_->setText(CaptionText(kTutorialItemScreenText));
        large_->resize(example ? kLargeWithExample : kLarge);
        // The size has to be set first, since centring uses it: the 520 x 500 panel in an 800 x
        // 600 host lands at (140, 50).
        large_->move((host_->width() - large_->width()) / 2, (host_->height() - large_->height()) / 2);
        large_->show();
        large_->raise();
    } else {
        large_->hide();
    }
    // Placed after the panels, so that its raise() puts the hand on top of them.
    if (mine) PlaceHand(view);
    else hand_->hide();
}

TutorialSlot* NewTutorialOverlay(QWidget* host, ScreenContext context, TutorialScreen screen, QPoint panelAt,
                                 QPoint lowAt) {
    return new TutorialOverlay(host, context, screen, panelAt, lowAt);
}

}  // namespace varnholt::ui
