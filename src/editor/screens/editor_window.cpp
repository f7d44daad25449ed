/*
 * Builds the editor's main window and links its parts through one shared session. The palette,
 * canvas, problem list and panels all receive that session; edits and selections go into it, and
 * its signals bring the title, the hover text and the undo buttons up to date. The status line has
 * two sources: the description of the field under the mouse, and passing messages that cover it
 * until a timer runs out. Picking a problem opens the tab where it can be dealt with. The frame
 * and the backdrop of the caption are painted by hand beneath the child widgets.
 */
#include "editor/screens/editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "display/tile_names.h"
#include "editor/model/map_edits.h"
#include "editor/screens/castle_panel.h"
#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "editor/screens/map_canvas.h"
#include "editor/screens/problem_list.h"
#include "editor/screens/property_panel.h"
#include "editor/screens/scenario_panel.h"
#include "editor/screens/site_panel.h"
#include "editor/screens/tool_palette.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt::editor {
namespace {

constexpr int kMargin = 22;
constexpr int kTopBar = 46;
constexpr int kPaletteWidth = 214;
constexpr int kPanelWidth = 470;
constexpr int kProblemsHeight = 150;
constexpr int kDefaultDifficulty = 4;  // "Medium"

// Parts of the game's generated hall picture behind the top bar, as on the settings window.
constexpr const char* kHallPicture = "background.jpg";
// Source rectangle inside the hall picture, in the pixels of its 1024 x 768 size; it moves if that
// size changes.
constexpr QRect kHallWall(300, 470, 430, 52);

}  // namespace

// pictures_ and session_ are built from the member folders_, and members are initialised in the
// order of their declaration, so folders_ has to be declared ahead of both.
EditorWindow::EditorWindow(const Folders& folders, QWidget* parent)
    : QWidget(parent), folders_(folders), pictures_(folders_), session_(folders_) {
    setObjectName(QStringLiteral("EditorWindow"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setFont(EditorFont());
    setStyleSheet(EditorStyleSheet());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin - 4, kMargin, kMargin - 6);
    column->setSpacing(12);
    // Has to run before the connections below, because it creates undo_ and redo_.
    BuildTopBar(column);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    column->addLayout(middle, 1);

    palette_ = new ToolPalette(session_, pictures_, this);
    palette_->setFixedWidth(kPaletteWidth);
    middle->addWidget(palette_);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(6);
    canvas_ = new MapCanvas(session_, pictures_, this);
    centre->addWidget(canvas_);
    problems_ = new ProblemList(session_, this);
    problems_->setMinimumHeight(kProblemsHeight);
    // Reads the canvas's width once, so the canvas must already exist with its final width.
    problems_->setFixedWidth(canvas_->width());
    centre->addWidget(problems_, 1);
    middle->addLayout(centre);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Panels"));
    tabs_->setMinimumWidth(kPanelWidth);
    scenarioPanel_ = new ScenarioPanel(session_, tabs_);
    castlePanel_ = new CastlePanel(session_, pictures_, tabs_);
    sitePanel_ = new SitePanel(session_, pictures_, tabs_);
    propertyPanel_ = new PropertyPanel(session_, tabs_);
    tabs_->addTab(scenarioPanel_, QStringLiteral("Scenario"));
    tabs_->addTab(castlePanel_, QStringLiteral("Castles"));
    tabs_->addTab(sitePanel_, QStringLiteral("Sites"));
    tabs_->addTab(propertyPanel_, QStringLiteral("Properties"));
    middle->addWidget(tabs_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    ui::StyleCaption(status_, 13, ui::kParchment);
    status_->setFixedHeight(22);
    column->addWidget(status_);
    messageTimer_ = new QTimer(this);
    messageTimer_->setSingleShot(true);
    messageTimer_->setInterval(7000);
    // Goes back to the latest hover text, which ShowHover keeps current even while a message
    // covers it.
    connect(messageTimer_, &QTimer::timeout, this, [this] { status_->setText(hoverText_); });

    connect(canvas_, &MapCanvas::Hovered, this, [this](int x, int y) {
        // shownField_ records only what the canvas reports, while hovered_ also follows calls made
        // for a selection. The selection handler below needs that difference.
        shownField_ = QPoint(x, y);
        ShowHover(x, y);
    });
    connect(problems_, &ProblemList::Picked, this, &EditorWindow::ShowFinding);
    connect(&session_, &EditorSession::Message, this, &EditorWindow::ShowMessage);
    connect(&session_, &EditorSession::Changed, this, &EditorWindow::UpdateTitle);
    // An edit or undo can change the field under a resting mouse, so its description is rebuilt
    // without waiting for a move.
    connect(&session_, &EditorSession::Changed, this, [this] { ShowHover(hovered_.x(), hovered_.y()); });
    // Needed besides Changed: on undo and redo the command restores the state, and so emits
    // Changed, before the stack has updated its clean flag. The title drawn then may show the old
    // mark, and this signal corrects it.
    connect(&session_.history(), &QUndoStack::cleanChanged, this, &EditorWindow::UpdateTitle);
    connect(&session_.history(), &QUndoStack::canUndoChanged, undo_, &QWidget::setEnabled);
    connect(&session_.history(), &QUndoStack::canRedoChanged, redo_, &QWidget::setEnabled);
    connect(&session_.history(), &QUndoStack::undoTextChanged, this,
            [this](const QString& text) { undo_->setToolTip(QStringLiteral("Undo: %1").arg(text)); });
    connect(&session_.history(), &QUndoStack::redoTextChanged, this,
            [this](const QString& text) { redo_->setToolTip(QStringLiteral("Redo: %1").arg(text)); });
    // The stack signals only when availability changes, and an empty history has nothing to
    // announce, so the buttons must start disabled by hand.
    undo_->setEnabled(false);
    redo_->setEnabled(false);

    // The map's edits on the panels follow the selection.
    connect(&session_, &EditorSession::SelectionChanged, this, [this] {
        const Selection& s = session_.selection();
        // Describes the selected field only while the canvas reports no field, that is (0, 0), so
        // a selection made in a list does not displace the text for the field under the mouse.
        if (s.x > 0 && shownField_.isNull()) ShowHover(s.x, s.y);
    });
    UpdateTitle();
    // Written directly, not through ShowMessage, so no timer runs and the first hover replaces the
    // hint.
    status_->setText(QStringLiteral("Pick a tool on the left and click the map. Every change can be undone."));
}

void EditorWindow::BuildTopBar(QVBoxLayout* column) {
    auto* bar = new QHBoxLayout;
    bar->setSpacing(6);
    column->addLayout(bar);
    caption_ = Caption(QString(), 20, this, true);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setFixedHeight(kTopBar);
    caption_->setMinimumWidth(300);
    caption_->setContentsMargins(12, 0, 0, 0);
    bar->addWidget(caption_, 1);

    // Makes a button and, if keys are given, a window action running the same slot, so click and
    // shortcut cannot drift apart. The action appears in no menu; addAction on the window is what
    // makes its shortcut work.
    auto button = [&](const char* text, const char* name, QList<QKeySequence> keys, auto slot) {
        auto* b = new ui::FlatButton(text, this, 14);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(b->sizeHint().width() + 22, 36);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        if (!keys.isEmpty()) {
            auto* action = new QAction(this);
            action->setShortcuts(keys);
            connect(action, &QAction::triggered, this, slot);
            addAction(action);
            // Only the first key is shown: Redo displays Ctrl+Y, though Ctrl+Shift+Z works as
            // well. For Undo and Redo this text lasts until the history first reports a step's
            // name.
            b->setToolTip(keys.front().toString(QKeySequence::NativeText));
        }
        return b;
    };
    button("New", "NewButton", {QKeySequence(QStringLiteral("Ctrl+N"))}, [this] { NewScenario(); });
    button("Open...", "OpenButton", {QKeySequence(QStringLiteral("Ctrl+O"))}, [this] { OpenWithDialog(); });
    button("Save", "SaveButton", {QKeySequence(QStringLiteral("Ctrl+S"))}, [this] { Save(); });
    button("Save as...", "SaveAsButton", {QKeySequence(QStringLiteral("Ctrl+Shift+S"))}, [this] { SaveAs(); });
    undo_ =
        button("Undo", "UndoButton", {QKeySequence(QStringLiteral("Ctrl+Z"))}, [this] { session_.history().undo(); });
    redo_ = button("Redo", "RedoButton",
                   {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
                   [this] { session_.history().redo(); });
    bar->addSpacing(14);

    difficulty_ = new QComboBox(this);
    difficulty_->setObjectName(QStringLiteral("Difficulty"));
    for (int level = 1; level <= kDifficultyLevels; ++level)
        difficulty_->addItem(QString::fromLatin1(DifficultyAt(level).caption), level);
    // Levels count from 1 and combo box entries from 0, so level 4 is index 3. The level itself is
    // stored as the item's data.
    difficulty_->setCurrentIndex(kDefaultDifficulty - 1);
    difficulty_->setToolTip(QStringLiteral("The difficulty Test play starts the game with"));
    bar->addWidget(difficulty_);
    button("Test play", "TestPlayButton", {QKeySequence(Qt::Key_F5)}, [this] { TestPlay(); });
}

void EditorWindow::UpdateTitle() {
    const std::string& name = session_.document().name();
    const QString shown = name.empty() ? QStringLiteral("new scenario") : FromGame(name);
    const bool modified = session_.IsModified();
    // Qt shows its modified mark in place of [*]. The title is set before setWindowModified
    // because Qt warns when the flag is set on a title without that placeholder.
    setWindowTitle(QStringLiteral("%1[*] - Varnholt scenario editor").arg(shown));
    setWindowModified(modified);
    const QString title = FromGame(session_.state().module.texts[kModuleTitle]);
    // The window title shows the document's name, but the caption prefers the module's own title
    // and falls back to the name when that is empty.
    const QString text = title.isEmpty() ? shown : title;
    // The 40 pixels held back leave room for the label's left margin and the trailing asterisk: a
    // caption 300 wide elides its text at 260. The tooltip keeps the full text.
    caption_->setText(caption_->fontMetrics().elidedText(text, Qt::ElideRight, caption_->width() - 40) +
                      (modified ? QStringLiteral("  *") : QString()));
    caption_->setToolTip(text);
}

void EditorWindow::ShowHover(int x, int y) {
    hovered_ = QPoint(x, y);
    // Coordinates off the map mean that no field is hovered, and they also keep map.field from
    // being called with a position it does not have.
    if (!World::OnMap(x, y)) {
        hoverText_.clear();
    } else {
        const MapRecords& map = session_.state().map;
        const Record& f = map.field(x, y);
        hoverText_ =
            QStringLiteral("Field (%1, %2): %3, %4, picture %5")
                .arg(x)
                .arg(y)
                .arg(BrushName(GridCharacterAt(map, x, y)))
                .arg(f[field::kTerrainClass] > 0 ? QStringLiteral("enterable") : QStringLiteral("not enterable"))
                .arg(QString::fromStdString(TileFileName(f[field::kTileCode], false)));
        // Castle and site numbers start at 1, so 0 means nothing stands here and the sentence is
        // left out.
        if (const int lord = CastleAt(map, x, y)) hoverText_ += QStringLiteral(".  Castle of lord %1").arg(lord);
        if (const int site = SiteAt(map, x, y))
            hoverText_ += QStringLiteral(".  Site %1: %2").arg(site).arg(SiteKindName(map.sites[site][site::kKind]));
    }
    // A running message keeps the line; the text built here appears when its timer ends.
    if (!messageTimer_->isActive()) status_->setText(hoverText_);
}

void EditorWindow::ShowMessage(const QString& text) {
    status_->setText(text);
    // Starting a running timer begins its interval again, so a second message also gets its full
    // seven seconds.
    messageTimer_->start();
}

// Opens the tab that fits the finding's subject, then points it at the record. Lords and sites go
// through the session, so the other views follow the selection; fields, sets, title and theme are
// handed straight to the panel concerned.
void EditorWindow::ShowFinding(const scenario::Finding& finding) {
    using scenario::Subject;
    switch (finding.subject) {
    case Subject::Lord:
        tabs_->setCurrentWidget(castlePanel_);
        session_.SelectLord(finding.number);
        break;
    case Subject::Site:
        tabs_->setCurrentWidget(sitePanel_);
        session_.SelectSite(finding.number);
        break;
    case Subject::Field:
        tabs_->setCurrentWidget(propertyPanel_);
        propertyPanel_->ShowRecord({RecordKind::Field, 0, finding.x, finding.y});
        break;
    case Subject::Monsters:
    case Subject::Items:
        tabs_->setCurrentWidget(scenarioPanel_);
        // Two subjects share this branch, so the subject is tested again to choose the set.
        scenarioPanel_->FocusSet(finding.subject == Subject::Monsters ? SetKind::Monsters : SetKind::Items);
        break;
    case Subject::Title:
        tabs_->setCurrentWidget(scenarioPanel_);
        scenarioPanel_->FocusTitle();
        break;
    case Subject::Scenario:
        tabs_->setCurrentWidget(scenarioPanel_);
        scenarioPanel_->FocusTheme();
        break;
    }
}

void EditorWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The caption sits on a stretch of the hall's wall, darkened so the gold reads well.
    const QRect panel(caption_->geometry().left(), caption_->geometry().top(), caption_->geometry().width(), kTopBar);
    const QPixmap hall = pictures_.Get(kHallPicture, QSize(1024, 768));
    // kHallWall.right() is 300 + 430 - 1 = 729. A narrower picture, or a null one with width 0, is
    // skipped, and the caption then stands on plain black.
    if (hall.width() >= kHallWall.right()) p.drawPixmap(panel, hall, kHallWall);
    p.fillRect(panel, QColor(0, 0, 0, 120));
    p.setPen(QPen(ui::kGold.darker(140), 1));
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom edges, so it is
    // shrunk to stay on the panel.
    p.drawRect(panel.adjusted(0, 0, -1, -1));

    // An ornamental bar under the top bar.
    const QPixmap bar = pictures_.Get("ornament_hbar.jpg", QSize(96, 12));
    // Indented by 62 pixels on each side, so a window 1280 wide gets a bar of 1280 - 124 = 1156,
    // at most 6 high.
    p.drawTiledPixmap(QRect(kMargin + 40, panel.bottom() + 4, width() - 2 * (kMargin + 40), std::min(6, bar.height())),
                      bar);

    // Painted after the backdrop, with the corner pictures last so that they cover the ends of the
    // frame.
    ui::PaintStoneFrame(p, rect());
    const QPixmap corner = pictures_.Get("ornament_corner.jpg", QSize(24, 24));
    for (QPoint at : {QPoint(0, 0), QPoint(width() - corner.width(), 0), QPoint(0, height() - corner.height()),
                      QPoint(width() - corner.width(), height() - corner.height())})
        p.drawPixmap(at, corner);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A false result from MaybeSave keeps the window open, since Qt drops the close request when
    // the event is ignored.
    if (MaybeSave()) event->accept();
    else event->ignore();
}

}  // namespace varnholt::editor
