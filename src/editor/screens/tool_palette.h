#pragma once
// The tools of the map: select and move, the terrain brushes (with the map's own pictures), the four
// lords' castles and the site kinds. The chosen tool is the session's.

#include <QWidget>

#include "editor/screens/editor_session.h"
#include "kit/picture_cache.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;

namespace varnholt::editor {

class ToolPalette : public QWidget {
    Q_OBJECT
public:
    ToolPalette(EditorSession& session, ui::PictureCache& pictures, QWidget* parent = nullptr);

    // The terrain brushes in palette order.
    static const char* Brushes();

private:
    QAbstractButton* AddTool(QWidget* parent, const Tool& tool, const QPixmap& picture, const QString& name);
    void ShowTool();

    EditorSession& session_;
    QButtonGroup* group_;
    std::vector<std::pair<QAbstractButton*, Tool>> tools_;
    QString hint_;  // what the current tool does, told on the status line
};

}  // namespace varnholt::editor
