/*
 * Draws the map from the session's state and turns mouse events into edits of it. The canvas
 * itself keeps only what belongs to the mouse: the field hovered over, the field last painted, and
 * the castle or site being dragged. Changes to the scenario go through the session's Edit, and the
 * session's signals bring the repaint. A press starts a stroke, a drag or a placement; moves
 * extend the stroke or shift the preview; the release ends the stroke or drops what is held. Field
 * coordinates count from 1, so (0, 0) stands for no field, and number 0 for no lord or site.
 */
#include "editor/screens/map_canvas.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "display/map_display.h"
#include "display/tile_names.h"
#include "editor/model/map_edits.h"
#include "editor/screens/editor_look.h"
#include "kit/look.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

constexpr int kIcon = 35;
// The same place measured from the field's corner: for x = 3, 3 * 50 - 43 = 107, which is
// FieldOrigin's 100 plus 7.
constexpr int kIconOffset = 7;  // the game places site icons at x * 50 - 43

// Brushes whose footprint is two by two fields instead of one.
bool IsBlock(char brush) { return brush == '^' || (brush >= 'A' && brush <= 'H'); }

// The fields the check names with an error: marked on the map.
bool HasError(const std::vector<scenario::Finding>& findings, int x, int y) {
    for (const scenario::Finding& f : findings)
        if (f.error && f.x == x && f.y == y) return true;
    return false;
}

}  // namespace

MapCanvas::MapCanvas(EditorSession& session, ui::PictureCache& pictures, QWidget* parent)
    : QWidget(parent), session_(session), pictures_(pictures) {
    setObjectName(QStringLiteral("MapCanvas"));
    setFixedSize(kMapSize * kField, kMapSize * kField);
    // Without tracking, move events come only while a button is held, and the hover preview would
    // stand still.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    connect(&session_, &EditorSession::Changed, this, qOverload<>(&QWidget::update));
    connect(&session_, &EditorSession::SelectionChanged, this, qOverload<>(&QWidget::update));
    connect(&session_, &EditorSession::ToolChanged, this, qOverload<>(&QWidget::update));
}

QPoint MapCanvas::FieldAt(QPoint position) {
    // Pixel 120 gives 120 / 50 + 1 = field 3. Division rounds toward zero, so pixel -10 would give
    // field 1; that is why negative positions are tested on their own below.
    const int x = position.x() / kField + 1, y = position.y() / kField + 1;
    if (position.x() < 0 || position.y() < 0 || !World::OnMap(x, y)) return {};
    return {x, y};
}

QRect MapCanvas::ToolFootprint(QPoint field) const {
    const Tool& tool = session_.tool();
    int size = tool.kind == Tool::Terrain && IsBlock(tool.brush) ? 2 : 1;
    // A block at the last column or row is shifted back by one field, so that its outline stays
    // whole on the map.
    const int x = std::min(field.x(), kMapSize - size + 1), y = std::min(field.y(), kMapSize - size + 1);
    return QRect(FieldOrigin(x, y), QSize(size * kField, size * kField));
}

// Later layers cover earlier ones: terrain, castles, sites with their numbers, error corners, the
// selection, and last the preview under the mouse.
void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const MapRecords& map = session_.state().map;
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            const Record& f = map.field(x, y);
            if (f[field::kTerrainClass] < 0) continue;  // not drawn, as in the game
            p.drawPixmap(FieldOrigin(x, y),
                         pictures_.Get(TileFileName(f[field::kTileCode], false), QSize(kField, kField)));
        }
    for (int l = 1; l <= kLordCount; ++l) {
        const Record& lord = map.lords[l];
        // The castle being dragged is left out here and drawn under the mouse further down. Lords
        // count from 1, so a draggedLord_ of 0 hides none.
        if (lord[lord::kInPlay] <= 0 || !World::OnMap(lord[lord::kCastleX], lord[lord::kCastleY]) || l == draggedLord_)
            continue;
        p.drawPixmap(QRect(FieldOrigin(lord[lord::kCastleX], lord[lord::kCastleY]), QSize(kField, kField)),
                     pictures_.Get(CastlePictureName(l), QSize(kField, kField)));
    }
    p.setFont(ui::SerifFont(10));
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = map.sites[s];
        if (site[site::kActive] <= 0 || !World::OnMap(site[site::kX], site[site::kY]) || s == draggedSite_) continue;
        const QPoint at = FieldOrigin(site[site::kX], site[site::kY]) + QPoint(kIconOffset, kIconOffset);
        p.drawPixmap(QRect(at, QSize(kIcon, kIcon)), pictures_.Get(SiteIconName(site), QSize(kIcon, kIcon)));
        // The site's number, so the map matches the site list.
        const QRect badge(at + QPoint(kIcon - 8, kIcon - 8), QSize(14, 13));
        // The badge starts 7 + 27 = 34 pixels into the field and is 14 wide, so it ends at 48,
        // still inside the field's 50.
        p.fillRect(badge, QColor(0, 0, 0, 190));
        p.setPen(ui::kGold.lighter(130));
        p.drawText(badge, Qt::AlignCenter, QString::number(s));
    }

    p.setRenderHint(QPainter::Antialiasing);
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            // Findings without a field on the map match no x and y here and show only in the
            // problem list.
            if (!HasError(session_.findings(), x, y)) continue;
            const QPoint o = FieldOrigin(x, y);
            const QPointF corner[3] = {QPointF(o.x() + kField - 14, o.y()), QPointF(o.x() + kField, o.y()),
                                       QPointF(o.x() + kField, o.y() + 14)};
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 30, 30));
            p.drawPolygon(corner, 3);
        }

    const Selection& selected = session_.selection();
    if (selected.x > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ui::kGold.lighter(140), 3));
        p.drawRect(QRect(FieldOrigin(selected.x, selected.y), QSize(kField, kField)).adjusted(1, 1, -2, -2));
    }
    if (!hover_.isNull()) {
        const QRect footprint = ToolFootprint(hover_);
        const Tool& tool = session_.tool();
        if (tool.kind == Tool::Terrain) {
            p.setOpacity(0.55);
            p.drawPixmap(footprint, BrushPicture(pictures_, tool.brush, footprint.width()));
            // Back to full opacity, or the dashed outline below would be faded too.
            p.setOpacity(1);
        }
        if (draggedLord_ || draggedSite_) {
            const QPixmap held = draggedLord_
                                     ? pictures_.Get(CastlePictureName(draggedLord_), QSize(kField, kField))
                                     : pictures_.Get(SiteIconName(map.sites[draggedSite_]), QSize(kIcon, kIcon));
            // A castle fills its field; a site icon is smaller and set in, so the held picture
            // sits just where it will be after the drop.
            const int side = draggedLord_ ? kField : kIcon;
            const int inset = draggedLord_ ? 0 : kIconOffset;
            p.drawPixmap(QRect(footprint.topLeft() + QPoint(inset, inset), QSize(side, side)), held);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        p.drawRect(footprint.adjusted(1, 1, -2, -2));
    }
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint field = FieldAt(event->position().toPoint());
    if (field.isNull()) return;
    const Tool& tool = session_.tool();
    if (event->button() == Qt::RightButton) {
        if (tool.kind == Tool::Terrain) {
            Tool picked = tool;
            // The rest of the tool stays as it was; only the brush is taken from the map.
            picked.brush = GridCharacterAt(session_.state().map, field.x(), field.y());
            session_.SetTool(picked);
            session_.Tell(QStringLiteral("Brush: %1").arg(BrushName(picked.brush)));
        } else {
            OfferRemoval(field, event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    switch (tool.kind) {
    case Tool::Terrain:
        session_.BeginStroke();
        // Forgetting the last field lets a new stroke begin on the field where the previous one
        // ended; PaintAt would skip it otherwise.
        lastPainted_ = {};
        PaintAt(field);
        break;
    case Tool::Select:
        session_.SelectField(field.x(), field.y());
        // A site goes before a castle on the same field, so at most one of the two is held.
        draggedSite_ = SiteAt(session_.state().map, field.x(), field.y());
        draggedLord_ = draggedSite_ ? 0 : CastleAt(session_.state().map, field.x(), field.y());
        break;
    case Tool::Castle:
    case Tool::Site: PlaceAt(field); break;
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint field = FieldAt(event->position().toPoint());
    if (field != hover_) {
        hover_ = field;
        emit Hovered(field.x(), field.y());
        update();
    }
    // Only a press with the terrain tool opens a stroke, so a drag of a castle or site does not
    // paint.
    if (!field.isNull() && (event->buttons() & Qt::LeftButton) && session_.InStroke()) PaintAt(field);
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Done before the field is looked at, so that a stroke also ends when the button is released
    // outside the map.
    if (session_.InStroke()) session_.EndStroke(QStringLiteral("Paint %1").arg(BrushName(session_.tool().brush)));
    const QPoint field = FieldAt(event->position().toPoint());
    const int lord = draggedLord_, site = draggedSite_;
    // Cleared before the edit, so that a repaint it causes draws the piece at its place again; the
    // local copies carry the numbers on.
    draggedLord_ = draggedSite_ = 0;
    // A drop outside the map changes nothing, and the final update shows the piece where it was. A
    // plain click on a castle or site takes this path too, which is how it becomes selected.
    if (!field.isNull() && lord) {
        session_.Edit(QStringLiteral("Move the castle of lord %1").arg(lord),
                      [&](ScenarioState& s) { PlaceCastle(s.map, lord, field.x(), field.y()); });
        session_.SelectLord(lord);
    } else if (!field.isNull() && site) {
        session_.Edit(QStringLiteral("Move site %1").arg(site),
                      [&](ScenarioState& s) { MoveSite(s.map, site, field.x(), field.y()); });
        session_.SelectSite(site);
    }
    update();
}

void MapCanvas::leaveEvent(QEvent*) {
    hover_ = {};
    emit Hovered(0, 0);
    update();
}

void MapCanvas::PaintAt(QPoint field) {
    // The mouse sends many moves within one field; only the first of them paints.
    if (field == lastPainted_) return;
    lastPainted_ = field;
    const char brush = session_.tool().brush;
    std::string refused;
    // The edit fills `refused` through a reference, and it is read right afterwards: empty means
    // painted, otherwise it holds the reason for the author.
    session_.Edit(QStringLiteral("Paint %1").arg(BrushName(brush)),
                  [&](ScenarioState& s) { refused = PaintTerrain(s.map, field.x(), field.y(), brush); });
    if (!refused.empty()) session_.Tell(QStringLiteral("Not painted: %1.").arg(QString::fromStdString(refused)));
}

void MapCanvas::PlaceAt(QPoint field) {
    const Tool tool = session_.tool();
    const int x = field.x(), y = field.y();
    if (tool.kind == Tool::Castle) {
        session_.Edit(QStringLiteral("Place the castle of lord %1").arg(tool.lord),
                      [&](ScenarioState& s) { PlaceCastle(s.map, tool.lord, x, y); });
        session_.SelectLord(tool.lord);
        return;
    }
    // A site already on the field takes the tool's kind instead of a second site being placed.
    if (const int existing = SiteAt(session_.state().map, x, y)) {
        // Only the kind is replaced; the site keeps its number and its other values.
        session_.Edit(QStringLiteral("Site %1 becomes a %2").arg(existing).arg(SiteKindName(tool.siteKind)),
                      [&](ScenarioState& s) { s.map.sites[existing][site::kKind] = tool.siteKind; });
        session_.SelectSite(existing);
        return;
    }
    // Stays 0 when no site could be placed, which leads to the message instead of a selection.
    int placed = 0;
    session_.Edit(QStringLiteral("Place a %1").arg(SiteKindName(tool.siteKind)),
                  [&](ScenarioState& s) { placed = PlaceSite(s.map, tool.siteKind, x, y); });
    if (placed) session_.SelectSite(placed);
    else session_.Tell(QStringLiteral("All ten sites are in use: remove one first (right click on it)."));
}

// A field can hold both a site and a castle, and the menu then offers both removals. On a field
// with neither, no menu opens.
void MapCanvas::OfferRemoval(QPoint field, QPoint globalPosition) {
    const int site = SiteAt(session_.state().map, field.x(), field.y());
    const int lord = CastleAt(session_.state().map, field.x(), field.y());
    if (!site && !lord) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("RemoveMenu"));
    if (site)
        menu.addAction(QStringLiteral("Remove site %1 (%2)")
                           .arg(site)
                           .arg(SiteKindName(session_.state().map.sites[site][site::kKind])),
                       [&] {
                           session_.Edit(QStringLiteral("Remove site %1").arg(site),
                                         [&](ScenarioState& s) { RemoveSite(s.map, site); });
                       });
    if (lord)
        menu.addAction(QStringLiteral("Lord %1 (%2) takes no part").arg(lord).arg(LordColour(lord)), [&] {
            // The lord's record stays, with its castle position; clearing this one value is enough
            // for paintEvent to leave the castle out.
            session_.Edit(QStringLiteral("Lord %1 takes no part").arg(lord),
                          [&](ScenarioState& s) { s.map.lords[lord][lord::kInPlay] = 0; });
        });
    // Waits until the menu closes. The actions refer to the local `site` and `lord`, so they must
    // run before this method returns.
    menu.exec(globalPosition);
}

}  // namespace varnholt::editor
