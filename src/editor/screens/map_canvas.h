#pragma once
// The map as the game draws it (the same tile, castle and site pictures, 50 x 50 pixels a field),
// where the current tool paints terrain, places castles and sites, or selects and drags them.
// Left button: the tool; right button: picks the terrain under the mouse (terrain tool) or offers to
// remove the castle or site there (other tools).

#include <QWidget>

#include "editor/screens/editor_session.h"
#include "kit/picture_cache.h"

namespace varnholt::editor {

class MapCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kField = 50;

    MapCanvas(EditorSession& session, ui::PictureCache& pictures, QWidget* parent = nullptr);

    // The field under a point of the widget, or (0, 0).
    static QPoint FieldAt(QPoint position);
    // The top left pixel of a field.
    static QPoint FieldOrigin(int x, int y) { return {(x - 1) * kField, (y - 1) * kField}; }

signals:
    void Hovered(int x, int y);  // (0, 0) when the mouse leaves the map

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintAt(QPoint field);
    void PlaceAt(QPoint field);
    void OfferRemoval(QPoint field, QPoint globalPosition);
    QRect ToolFootprint(QPoint field) const;

    EditorSession& session_;
    ui::PictureCache& pictures_;
    QPoint hover_;
    QPoint lastPainted_;
    int draggedLord_ = 0;  // a castle or site held by the mouse in the select tool
    int draggedSite_ = 0;
};

}  // namespace varnholt::editor
