/*
 * Builds one framed form per lord and keeps it in step with the session's map. The controls do not
 * write to the map directly: each passes a labelled change to EditorSession::Edit, and a click on
 * a frame goes to SelectLord. The session's Changed and SelectionChanged signals lead back to
 * Refresh, which fills every row again from the current state. Refresh uses the widgets stored in
 * rows_, so the constructor creates all rows before it connects those signals and calls Refresh
 * for the first time.
 */
#include "editor/screens/castle_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "kit/look.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

// The position in this list is the resource number given to lord::ResourceProperty, so the order
// must match the one used there. The names also end up in the object names and in the edit labels.
constexpr const char* kResourceNames[CastlePanel::kResources] = {"Honor", "Wood", "Iron", "Stone", "Gems"};
// The upper limit of each resource box; the lower one is 0.
constexpr int kMaxResource = 1000000;

// A lord's frame: a click on it selects the lord (and its castle's field).
class LordFrame : public QFrame {
public:
    LordFrame(std::function<void()> clicked, QWidget* parent) : QFrame(parent), clicked_(std::move(clicked)) {}

protected:
    // A press that a child handles itself, such as one on the checkbox or in a text field, does
    // not arrive here, so using those controls does not select the lord.
    void mousePressEvent(QMouseEvent* event) override {
        clicked_();
        QFrame::mousePressEvent(event);
    }

private:
    std::function<void()> clicked_;
};

}  // namespace

CastlePanel::CastlePanel(EditorSession& session, ui::PictureCache& pictures, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("CastlePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    for (int l = 1; l <= kLordCount; ++l) {
        // Lords count from 1, so the array has one slot more than there are lords and slot 0 stays
        // unused.
        LordRow& row = rows_[static_cast<std::size_t>(l)];
        // The lambdas in this loop capture `l` by value, since they run long after the loop
        // variable is gone.
        row.frame = new LordFrame([this, l] { session_.SelectLord(l); }, this);
        // Refresh addresses the frame by this name in its style sheet, so the two must change
        // together.
        row.frame->setObjectName(QStringLiteral("Lord%1").arg(l));
        auto* grid = new QGridLayout(row.frame);
        grid->setContentsMargins(6, 4, 6, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);

        auto* castle = new QLabel(row.frame);
        castle->setPixmap(pictures.Get(CastlePictureName(l), QSize(50, 50))
                              .scaled(34, 34, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The picture covers the first two rows of column 0; the caption, the checkbox and the
        // castle position share the columns to its right.
        grid->addWidget(castle, 0, 0, 2, 1);
        grid->addWidget(Caption(QStringLiteral("Lord %1 (%2)").arg(l).arg(LordColour(l)), 14, row.frame, true), 0, 1, 1,
                        2);

        row.inPlay = new QCheckBox(QStringLiteral("In play"), row.frame);
        row.inPlay->setObjectName(QStringLiteral("InPlay%1").arg(l));
        grid->addWidget(row.inPlay, 0, 3, 1, 2);
        // `clicked` is emitted for the user's action but not for setChecked, so Refresh cannot
        // start an edit through it.
        connect(row.inPlay, &QCheckBox::clicked, this, [this, l](bool on) {
            session_.Edit(
                on ? QStringLiteral("Lord %1 takes part").arg(l) : QStringLiteral("Lord %1 takes no part").arg(l),
                [&](ScenarioState& s) { s.map.lords[l][lord::kInPlay] = on ? 1 : 0; });
        });

        row.position = new QLabel(row.frame);
        ui::StyleCaption(row.position, 12, ui::kParchment);
        grid->addWidget(row.position, 1, 1, 1, 4);

        grid->addWidget(new QLabel(QStringLiteral("Faction:"), row.frame), 2, 0, 1, 1);
        row.faction = new QLineEdit(row.frame);
        row.faction->setObjectName(QStringLiteral("Faction%1").arg(l));
        row.faction->setMaxLength(255);
        grid->addWidget(row.faction, 2, 1, 1, 4);
        // Follows editingFinished rather than each key press, so typing a whole name makes one
        // edit instead of one per letter. The text is read and converted before Edit is called,
        // and the change function only stores it.
        connect(row.faction, &QLineEdit::editingFinished, this, [this, l] {
            const std::string name = ToGame(rows_[static_cast<std::size_t>(l)].faction->text());
            session_.Edit(QStringLiteral("Faction name of lord %1").arg(l),
                          [&](ScenarioState& s) { s.map.factionNames[static_cast<std::size_t>(l)] = name; });
        });

        for (int r = 0; r < kResources; ++r) {
            auto* name = new QLabel(QString::fromLatin1(kResourceNames[r]), row.frame);
            ui::StyleCaption(name, 11, ui::kParchment);
            // Each resource has its own column, with the name in row 3 and its box in row 4: Honor
            // in column 0, Gems in column 4.
            grid->addWidget(name, 3, r, Qt::AlignBottom);
            auto* box = new NumberBox(0, kMaxResource, row.frame);
            box->setObjectName(QStringLiteral("Lord%1%2").arg(l).arg(QString::fromLatin1(kResourceNames[r])));
            box->setFixedWidth(64);
            grid->addWidget(box, 4, r);
            row.resources[static_cast<std::size_t>(r)] = box;
            // Refresh reads the same property, so a box shows the value it edits.
            const int property = lord::ResourceProperty(r);
            connect(box, &NumberBox::Committed, this, [this, l, r, property](int value) {
                session_.Edit(QStringLiteral("%1 of lord %2").arg(QString::fromLatin1(kResourceNames[r])).arg(l),
                              [&](ScenarioState& s) { s.map.lords[l][property] = value; });
            });
        }
        column->addWidget(row.frame);
    }
    auto* note = new QLabel(
        QStringLiteral("A new game names the houses and their heroes itself, and the player may rename them when "
                       "choosing a lord: the faction names here stay in the map file only. Gold, castle range and "
                       "hero level are set by a new game too; the resources above are kept. Further values (starting "
                       "buildings, ...) are in the Properties tab."),
        this);
    note->setWordWrap(true);
    ui::StyleCaption(note, 11, ui::kParchment);
    column->addWidget(note);
    column->addStretch(1);

    connect(&session_, &EditorSession::Changed, this, &CastlePanel::Refresh);
    connect(&session_, &EditorSession::SelectionChanged, this, &CastlePanel::Refresh);
    Refresh();
}

// Runs after edits and after changes of selection alike, and sets every row again without working
// out what changed.
void CastlePanel::Refresh() {
    const scenario::MapRecords& map = session_.state().map;
    for (int l = 1; l <= kLordCount; ++l) {
        LordRow& row = rows_[static_cast<std::size_t>(l)];
        const Record& lordRecord = map.lords[l];
        const bool inPlay = lordRecord[lord::kInPlay] > 0;
        {
            const QSignalBlocker quiet(row.inPlay);
            row.inPlay->setChecked(inPlay);
        }
        const int x = lordRecord[lord::kCastleX], y = lordRecord[lord::kCastleY];
        // A lord without a castle has coordinates off the map, so the test for a valid field also
        // tells whether a castle stands.
        row.position->setText(World::OnMap(x, y) ? QStringLiteral("Castle at (%1, %2)").arg(x).arg(y)
                                                 : QStringLiteral("No castle yet: place it with the castle tool."));
        // While the author is typing in the field its text is left alone; otherwise an edit made
        // elsewhere would overwrite the unfinished name.
        if (!row.faction->hasFocus()) row.faction->setText(FromGame(map.factionNames[static_cast<std::size_t>(l)]));
        for (int r = 0; r < kResources; ++r)
            row.resources[static_cast<std::size_t>(r)]->Show(lordRecord[lord::ResourceProperty(r)]);
        const bool selected = session_.selection().lord == l;
        // The selector by object name limits border and background to the frame itself, so its
        // labels and boxes do not inherit them. For lord 2, selected and in play, the text starts
        // with "#Lord2 { border: 2px solid" and takes the lighter background.
        const QString style =
            QStringLiteral("#Lord%1 { border: %2; border-radius: 4px; background: %3; }")
                .arg(l)
                .arg(selected ? QStringLiteral("2px solid rgb(201,162,74)") : QStringLiteral("1px solid rgb(58,54,50)"))
                .arg(inPlay ? QStringLiteral("rgb(24,21,18)") : QStringLiteral("rgb(10,9,8)"));
        // Setting a style sheet makes Qt restyle the frame and its children, so it is done only
        // when the text differs.
        if (row.frame->styleSheet() != style) row.frame->setStyleSheet(style);
    }
}

}  // namespace varnholt::editor
