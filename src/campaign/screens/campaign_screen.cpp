/*
 * Shows the campaign from the Game's map view and status, and turns the player's input into calls
 * to the rules. The constructor creates the labels, buttons and markers once; later,
 * RefreshDisplay is told which display has changed and only updates those widgets from the Game.
 * Marker clicks, command buttons and move keys all end in ApplyAction, while hover hints and right
 * clicks are sorted out in eventFilter. DrawMap also notes when the army becomes able to move, and
 * keyPressEvent uses that moment to drop key presses that are too old.
 */
#include "campaign/screens/campaign_screen.h"

#include "campaign/campaign_commands.h"
#include "campaign/scouting.h"
#include "campaign/turn_cycle.h"
#include "context/action.h"
#include "context/game.h"
#include "kit/hover_start.h"
#include "kit/key_file.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"
#include "persist/savegame.h"
#include "world/properties.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

namespace varnholt::ui {
namespace {

// Ten fields of 50 pixels fill the 500 pixel side exactly, so side and field size must change
// together. The map ends at x = 736, just before the troop column at 740.
constexpr int kMapLeft = 236;
constexpr int kMapTop = 16;
constexpr int kMapSide = 500;
constexpr int kFieldSide = 50;
constexpr int kCommandIcon = 48;  // the command pictures are drawn at their own size
// Names, dx and dy share one index order: north, east, south, west. The markers of the map view
// and kMoves in keyPressEvent are read with the same index, so a new order must be applied to all
// of them. Index 2 is south: dx 0, dy 1, as y grows downwards.
constexpr std::array<const char*, 4> kMarkerNames{"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"};
constexpr std::array<int, 4> kMarkerDx{0, 1, 0, -1};
constexpr std::array<int, 4> kMarkerDy{-1, 0, 1, 0};
// An arrow key that arrives this soon after the army could move again was pressed before: it
// waited in the queue while the computer lords moved or a message was answered.
constexpr qint64 kArrowSettleMs = 150;

// A move marker: an invisible click area over the field next to the army.
class MoveMarker : public QWidget {
public:
    MoveMarker(QWidget* parent, Game& game, int dx, int dy) : QWidget(parent), game_(game), dx_(dx), dy_(dy) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // An ignored press is passed on by Qt to the parent, the map widget, where eventFilter looks
    // for the picture under the pointer.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) event->ignore();  // a right click reaches the army or castle underneath
        else ApplyAction(game_, action::Step{dx_, dy_});
    }

private:
    Game& game_;
    int dx_, dy_;
};

// Map pictures let the mouse through, so moves and presses arrive at the map widget itself and
// eventFilter finds the picture by its geometry. Each label stays hidden until a redraw shows it;
// the parent owns it.
QLabel* MakePictureLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setScaledContents(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

// An icon without transparent parts (the treasure pictures are square cards) as a round medallion
// with a gold rim, like the badges, so no square covers the terrain around it.
QPixmap Medallion(const QPixmap& square) {
    QPixmap round(square.size());
    // A new pixmap has undefined content, and the corners outside the disc are never painted, so
    // they must be cleared first.
    round.fill(Qt::transparent);
    QPainter p(&round);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The margin leaves room for the outer half of the rim. At 48 pixels the pen is 48 / 16 = 3
    // wide, so it reaches 1.5 outwards, exactly to the edge of the picture.
    const QRectF disc = QRectF(round.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath clip;
    clip.addEllipse(disc);
    p.setClipPath(clip);
    // The card's frame lies outside the disc; its middle fills it.
    const int inset = square.width() / 10;
    // Cuts a tenth off each side and stretches the rest: of a 50 pixel card, the middle 40 x 40 is
    // drawn over the full 50 x 50.
    p.drawPixmap(round.rect(), square, square.rect().adjusted(inset, inset, -inset, -inset));
    // The rim is centred on the disc's outline, so with the clip still set its outer half would be
    // cut away.
    p.setClipping(false);
    p.setPen(QPen(kGold, std::max(1.5, round.width() / 16.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    return round;
}

}  // namespace

CampaignScreen::CampaignScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Campaign, QSize(800, 600), parent) {
    BuildMap();
    BuildPanels();
    // The tutorial's panels stand over the map's upper right, or its upper left when the pointer or
    // what it explains is there.
    tutorial_ =
        MakeTutorialSlot(this, context_, TutorialScreen::Campaign, QPoint(500, 24), QPoint(kMapLeft + 10, kMapTop + 8));
}

void CampaignScreen::BuildMap() {
    map_ = new QWidget(this);
    map_->setObjectName(QStringLiteral("MapPanel"));
    map_->setGeometry(kMapLeft, kMapTop, kMapSide, kMapSide);
    // The filter sees the map's mouse moves and right clicks before the map does. Mouse tracking
    // is needed on both the map and the screen, because Qt otherwise reports moves only while a
    // button is held.
    map_->installEventFilter(this);
    map_->setMouseTracking(true);
    setMouseTracking(true);
    // Siblings created later lie on top, so the order of these loops is the drawing order: fields,
    // castles, spawns, sites, armies, markers.
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x) {
            // Rows are letters and columns numbers, both counted from 1. For x = 10, y = 3 the
            // name is FieldC10, and the label goes to index 2 * 10 + 9 = 29.
            const QString name = QStringLiteral("Field%1%2").arg(QChar('A' + y - 1)).arg(x);
            QLabel* f = MakePictureLabel(map_, name);
            f->setGeometry((x - 1) * kFieldSide, (y - 1) * kFieldSide, kFieldSide, kFieldSide);
            fields_[static_cast<std::size_t>((y - 1) * kMapSize + (x - 1))] = f;
        }
    // Lords, spawn slots and sites count from 1 and index their arrays directly. Slot 0 stays
    // null, so it must not be dereferenced.
    for (int l = 1; l <= kLordCount; ++l)
        castles_[static_cast<std::size_t>(l)] = MakePictureLabel(map_, QStringLiteral("Castle_Player%1").arg(l));
    for (int s = 1; s <= kSpawnSlots; ++s)
        spawns_[static_cast<std::size_t>(s)] = MakePictureLabel(map_, QStringLiteral("CSpawn%1").arg(s));
    for (int s = 1; s <= kSiteCount; ++s)
        sites_[static_cast<std::size_t>(s)] = MakePictureLabel(map_, QStringLiteral("Mission%1").arg(s));
    for (int l = 1; l <= kLordCount; ++l)
        armies_[static_cast<std::size_t>(l)] = MakePictureLabel(map_, QStringLiteral("P%1Image").arg(l));
    for (std::size_t d = 0; d < markers_.size(); ++d) {
        markers_[d] = new MoveMarker(map_, context_.game, kMarkerDx[d], kMarkerDy[d]);
        markers_[d]->setObjectName(QString::fromLatin1(kMarkerNames[d]));
        markers_[d]->hide();
    }
}

void CampaignScreen::AddExplained(QWidget* widget, CampaignControl control) {
    // The filter finds a control's explanation by the widget's address in this table; a widget
    // with the filter but no entry here would get neither hint nor help.
    explained_.insert(widget, control);
    widget->installEventFilter(this);
    HoverStart::Watch(widget);
}

void CampaignScreen::changeEvent(QEvent* event) {
    ScreenBase::changeEvent(event);
    // Keys pressed while a message was over the screen went to the message; those that wait in
    // the queue as the screen becomes active again are as old.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && armyCanMove_) armyMovableSince_.start();
    // A game loaded inside a dungeon goes back there once the campaign is the active window; later,
    // so that the dungeon's modal loop does not run inside this event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && context_.game.world.dungeonActive == 1)
        QTimer::singleShot(0, this, [this] {
            // The call runs only when control is back in the event loop, by which time the screen
            // may be hidden, hence the second check. With this as the timer's context, Qt drops
            // the call if the screen has been destroyed.
            if (isVisible()) ResumeLoadedDungeon(context_.game);
        });
}

void CampaignScreen::mouseMoveEvent(QMouseEvent* event) {
    OnHoverBackground(context_.game);
    ScreenBase::mouseMoveEvent(event);
}

// Hover handling comes first, as it needs events of several types; below it only mouse presses
// matter. Returning true stops an event here, false lets the watched widget have it as well.
bool CampaignScreen::eventFilter(QObject* watched, QEvent* event) {
    if (auto control = explained_.find(watched); control != explained_.end()) {
        if (hoverStart_.Starts(watched, event)) ShowHoverHint(context_.game, control.value());
        if (HoverStart::KeepsFromBackground(event)) return true;
    }
    if (event->type() == QEvent::MouseMove && watched == map_) {
        HideHelpPanels(context_.game);
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress) return ScreenBase::eventFilter(watched, event);
    auto* press = static_cast<QMouseEvent*>(event);
    // Other buttons pass through, so a left click still works a command button whose right click
    // shows help.
    if (press->button() != Qt::RightButton) return false;
    if (auto control = explained_.find(watched); control != explained_.end()) {
        ShowControlHelp(context_.game, control.value());
        return true;
    }
    if (watched != map_) return false;
    // The position is relative to the map, as are the geometries of its child labels, so the two
    // can be compared directly.
    const QPoint at = press->position().toPoint();
    // The army drawn in front answers first, then the other armies, then the castles.
    std::vector<int> order{context_.game.map.frontArmy};
    // With army 3 in front the order is 3, 1, 2, 4. The front entry need not be a lord, which is
    // why the loop below tests IsLord before it uses the number as an index.
    for (int l = 1; l <= kLordCount; ++l)
        if (l != order.front()) order.push_back(l);
    for (int l : order)
        if (World::IsLord(l) && armies_[static_cast<std::size_t>(l)]->isVisible() &&
            armies_[static_cast<std::size_t>(l)]->geometry().contains(at)) {
            RightClickArmy(context_.game, l);
            return true;
        }
    for (int l = 1; l <= kLordCount; ++l)
        if (castles_[static_cast<std::size_t>(l)]->isVisible() &&
            castles_[static_cast<std::size_t>(l)]->geometry().contains(at)) {
            RightClickCastle(context_.game, l);
            return true;
        }
    return false;
}

void CampaignScreen::BuildPanels() {
    hoverPanel_ = new QLabel(this);
    hoverPanel_->setObjectName(QStringLiteral("HoverPanel"));
    hoverPanel_->setWordWrap(true);
    hoverPanel_->setFixedSize(170, 80);
    hoverPanel_->setMargin(6);
    hoverPanel_->setFont(SerifFont(12));
    hoverPanel_->setStyleSheet(
        LookStyle("background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid @gold;"));
    // The panel may appear under the pointer. If it took mouse events, the control below would
    // lose the hover that brought the panel up.
    hoverPanel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hoverPanel_->hide();

    hero_ = new QLabel(this);
    hero_->setGeometry(kFrameWidth + 8, kFrameWidth + 8, 100, 100);
    hero_->setObjectName(QStringLiteral("HeroPicture"));
    hero_->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    heroLevel_ = new QLabel(this);
    StyleCaption(heroLevel_, 15, kGold.lighter(130));
    heroLevel_->setGeometry(kFrameWidth + 8, 124, 100, 22);
    heroLevel_->setAlignment(Qt::AlignCenter);
    logo_ = new QLabel(this);
    logo_->setGeometry(128, kFrameWidth + 8, 92, 92);
    hourglass_ = new QLabel(this);
    hourglass_->setGeometry(150, 124, 48, 48);
    AddExplained(hero_, CampaignControl::HeroPicture);
    AddExplained(heroLevel_, CampaignControl::HeroLevel);
    AddExplained(hourglass_, CampaignControl::Time);

    struct Command {
        const char* name;
        const char* caption;
        const char* picture;
        int left, top;
        Action action;
        CampaignControl control;
    };
    // Two rows of three buttons: 66 wide and 72 wide steps leave a 6 pixel gap across, and rows at
    // 328 and 416 with a height of 72 leave 16 between them. A new command needs an action, an
    // explanation and a free place in this grid.
    for (const Command& c :
         {Command{"Hire", "Hire", "icon_buytroops.jpg", 16, 328, action::Hire{}, CampaignControl::Hire},
          Command{"Build", "Build", "icon_castleupgrade.jpg", 88, 328, action::Build{}, CampaignControl::Build},
          Command{"Portal", "Portal", "m1_action_divine.jpg", 160, 328, action::Portal{}, CampaignControl::Portal},
          Command{"Options", "Options", "m1_action_options.jpg", 16, 416, action::Options{}, CampaignControl::Options},
          Command{"Move", "Move", "icon_move.jpg", 88, 416, action::MoveHelp{}, CampaignControl::Move},
          Command{"SkipTurn", "Skip turn", "hourglass_0of100_sm.jpg", 160, 416, action::SkipTurn{},
                  CampaignControl::SkipTurn}}) {
        auto* button = new FlatButton(c.caption, this, 12);
        button->setObjectName(QString::fromLatin1(c.name));
        button->setGeometry(c.left, c.top, 66, 72);
        button->SetIcon(Scaled(c.picture, QSize(kCommandIcon, kCommandIcon)));
        // The action is copied into the handler because the table is a temporary that is gone
        // after the loop, long before a click.
        connect(button, &QPushButton::clicked, this, [this, action = c.action] { ApplyAction(context_.game, action); });
        AddExplained(button, c.control);
        // DrawStatus changes this button's caption and picture later, so it is kept. The
        // string_view makes this a comparison of text; two plain pointers would be compared by
        // address.
        if (std::string_view(c.name) == "Move") move_ = button;
    }

    const std::array<const char*, 7> resourceNames{"", "Gold", "Honor", "Wood", "Iron", "Stone", "Gems"};
    // Resources count from 1, as in the status panel's array, so slot 0 has no label. Columns are
    // 110 apart: Wood, number 3, stands at 40 + 2 * 110 = 260.
    for (std::size_t i = 1; i < resources_.size(); ++i) {
        auto* caption = new QLabel(QString::fromLatin1(resourceNames[i]), this);
        StyleCaption(caption, 11, kStoneLight);
        caption->setGeometry(40 + static_cast<int>(i - 1) * 110, 524, 100, 18);
        resources_[i] = new QLabel(this);
        resources_[i]->setObjectName(QStringLiteral("Resource%1").arg(i));
        StyleCaption(resources_[i], 17);
        resources_[i]->setGeometry(40 + static_cast<int>(i - 1) * 110, 542, 100, 26);
        // The explanation is computed from Gold, so the CampaignControl values must follow one
        // another in the order of resourceNames: Wood is Gold + 2.
        AddExplained(resources_[i],
                     static_cast<CampaignControl>(static_cast<int>(CampaignControl::Gold) + static_cast<int>(i - 1)));
    }
    const std::array<const char*, 4> troopNames{"Soldiers", "Knights", "Archers", "Catapults"};
    // Troops count from 0, unlike the resources. Their explanations are computed from Soldiers in
    // the same way, so the order of troopNames must match the CampaignControl values.
    for (std::size_t i = 0; i < troops_.size(); ++i) {
        auto* caption = new QLabel(QString::fromLatin1(troopNames[i]), this);
        StyleCaption(caption, 10, kStoneLight);
        caption->setGeometry(740, 24 + static_cast<int>(i) * 80, 56, 16);
        troops_[i] = new QLabel(this);
        troops_[i]->setObjectName(QString::fromLatin1(troopNames[i]));
        StyleCaption(troops_[i], 18);
        troops_[i]->setGeometry(740, 42 + static_cast<int>(i) * 80, 56, 26);
        AddExplained(troops_[i],
                     static_cast<CampaignControl>(static_cast<int>(CampaignControl::Soldiers) + static_cast<int>(i)));
    }
    themeColumn_ = new ThemeColumn(context_, this, QRect(740, 360, 56, 152), QRect(748, 314, 40, 40));
    battlePanel_ = new BattlePanel(context_, this);
}

QPixmap CampaignScreen::Scaled(const std::string& name, QSize size) {
    // The cache is asked for this size but may return another. Only then is the picture scaled,
    // and without regard to its proportions, so callers get exactly the size they asked for.
    QPixmap picture = context_.pictures.Get(name, size);
    return picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CampaignScreen::Place(QLabel* label, const PlacedPicture& placed) {
    // A hidden picture returns before its place and name are read, so these matter only while it
    // is visible.
    label->setVisible(placed.visible);
    if (!placed.visible) return;
    label->setGeometry(placed.left, placed.top, placed.size, placed.size);
    label->setPixmap(Scaled(placed.picture, QSize(placed.size, placed.size)));
}

void CampaignScreen::PlaceIcon(QLabel* label, const PlacedPicture& placed) {
    // Place sets the picture afresh at each redraw, so the test below looks at the original and
    // not at a medallion made earlier. Pictures with an alpha channel are taken to have their own
    // shape and stay as they are.
    Place(label, placed);
    if (placed.visible && !label->pixmap().hasAlphaChannel()) label->setPixmap(Medallion(label->pixmap()));
}

void CampaignScreen::DrawMap() {
    const MapView& view = context_.game.map;
    for (int y = 1; y <= kMapSize; ++y)
        for (int x = 1; x <= kMapSize; ++x) {
            QLabel* f = fields_[static_cast<std::size_t>((y - 1) * kMapSize + (x - 1))];
            const std::string& name = view.field(x, y);
            // An empty name hides the field but leaves its pixmap and the noted name in place, so
            // showing the same picture again needs no new scaling.
            f->setVisible(!name.empty());
            // A field keeps its picture until the rules choose another one.
            if (!name.empty() && f->property("picture").toString().toStdString() != name) {
                f->setPixmap(Scaled(name, QSize(kFieldSide, kFieldSide)));
                f->setProperty("picture", QString::fromStdString(name));
            }
        }
    for (int l = 1; l <= kLordCount; ++l)
        Place(castles_[static_cast<std::size_t>(l)], view.castles[static_cast<std::size_t>(l)]);
    for (int s = 1; s <= kSpawnSlots; ++s)
        PlaceIcon(spawns_[static_cast<std::size_t>(s)], view.spawnIcons[static_cast<std::size_t>(s)]);
    for (int s = 1; s <= kSiteCount; ++s)
        PlaceIcon(sites_[static_cast<std::size_t>(s)], view.siteIcons[static_cast<std::size_t>(s)]);
    for (int l = 1; l <= kLordCount; ++l)
        Place(armies_[static_cast<std::size_t>(l)], view.armies[static_cast<std::size_t>(l)]);
    // Where armies overlap, this one must lie on top, matching eventFilter, which lets it answer
    // first. The markers are raised afterwards and so end up above it.
    if (World::IsLord(view.frontArmy)) armies_[static_cast<std::size_t>(view.frontArmy)]->raise();
    for (std::size_t d = 0; d < markers_.size(); ++d) {
        const PlacedPicture& m = view.markers[d];
        markers_[d]->setGeometry(m.left, m.top, kFieldSide, kFieldSide);
        markers_[d]->setVisible(m.visible);
        markers_[d]->raise();
    }
    // Comes after the redraw and runs at each one, so a change in moves, markers or battle is
    // noticed only when the map display is refreshed.
    NoteWhetherTheArmyCanMove();
}

void CampaignScreen::NoteWhetherTheArmyCanMove() {
    const Game& game = context_.game;
    // Three things must hold: no battle panel, at least one move left, and at least one visible
    // marker to step to.
    bool canMove = !game.battlePanelShowing && game.world.armies.get(game.world.currentLord, army::kMovesLeft) >= 1;
    canMove = canMove && std::any_of(game.map.markers.begin(), game.map.markers.end(),
                                     [](const PlacedPicture& m) { return m.visible; });
    // The clock starts only on the change from unable to able. Going from 3 moves to 2 with
    // markers still showing does not restart it, so quick separate presses are not held back.
    if (canMove && !armyCanMove_) armyMovableSince_.start();
    armyCanMove_ = canMove;
}

void CampaignScreen::DrawStatus() {
    const Game& game = context_.game;
    const StatusPanel& status = game.map.status;
    // Without a status to show, the labels keep what they showed last.
    if (!status.shown) return;
    // The label is 100 x 100 with a 2 pixel border, which leaves 96 x 96 for the portrait.
    hero_->setPixmap(Scaled(status.heroPortrait, QSize(96, 96)));
    heroLevel_->setText(QStringLiteral("Level %1").arg(status.heroLevel));
    logo_->setPixmap(Scaled(status.factionLogo, QSize(92, 92)));
    hourglass_->setPixmap(Scaled(status.hourglass, QSize(48, 48)));
    move_->SetCaption(status.moveCaption);
    move_->SetIcon(Scaled(status.movePicture, QSize(kCommandIcon, kCommandIcon)));
    for (std::size_t i = 1; i < resources_.size(); ++i) resources_[i]->setText(QString::number(status.resources[i]));
    for (std::size_t i = 0; i < troops_.size(); ++i) troops_[i]->setText(QString::number(status.troops[i]));
}

void CampaignScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialCampaign)) return tutorial_->Refresh();
    if (display == static_cast<int>(Display::HoverHelp)) {
        const HoverHelp& hover = context_.game.hover;
        hoverPanel_->setText(QString::fromStdString(hover.text));
        hoverPanel_->move(hover.left, hover.top);
        hoverPanel_->setVisible(hover.visible);
        // Raised at each refresh, because panels and buttons created after it would otherwise
        // cover it.
        hoverPanel_->raise();
    }
    if (display == static_cast<int>(Display::Map)) DrawMap();
    if (display == static_cast<int>(Display::StatusPanel)) DrawStatus();
    if (display == static_cast<int>(Display::ThemeColumn)) themeColumn_->Refresh();
    if (display == static_cast<int>(Display::BattlePanel)) {
        battlePanel_->Refresh();
        // The battle panel was created later and lies above the hover panel, so a hint must be
        // lifted over it again.
        hoverPanel_->raise();
    }
}

bool CampaignScreen::CanClose() { return CampaignMayClose(context_.game); }

void CampaignScreen::keyPressEvent(QKeyEvent* event) {
    // The move keys of the key file (by default the arrow keys and the keypad's 8, 6, 2 and 4) move
    // the army as a click on the matching move marker would.
    constexpr std::array kMoves{KeyCommand::North, KeyCommand::East, KeyCommand::South, KeyCommand::West};
    int direction = -1;
    // The first matching direction wins, in the order of kMoves. A key that matches none goes to
    // the base class; a matching one is used up here even if the checks below drop it.
    for (std::size_t d = 0; d < kMoves.size() && direction < 0; ++d)
        if (KeyMatches(context_.game.keys, kMoves[d], *event)) direction = static_cast<int>(d);
    if (direction < 0) {
        ScreenBase::keyPressEvent(event);
        return;
    }
    const auto d = static_cast<std::size_t>(direction);
    if (context_.game.battlePanelShowing) return;
    // One step per press: a held key does not walk on, and a key pressed while the army could not
    // move is dropped rather than carried into the next turn. Keys the program sends itself carry no
    // time and are taken as they come.
    if (event->isAutoRepeat()) return;
    // A press 100 ms after the army became movable is dropped, one at 150 ms counts. The clock is
    // invalid until it has first been started, and then this check does not apply.
    if (event->timestamp() != 0 && armyMovableSince_.isValid() && armyMovableSince_.elapsed() < kArrowSettleMs) return;
    // The visible marker is the permission to step, so the keys offer the same moves as the mouse.
    if (context_.game.map.markers[d].visible) ApplyAction(context_.game, action::Step{kMarkerDx[d], kMarkerDy[d]});
}

}  // namespace varnholt::ui
