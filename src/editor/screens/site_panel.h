#pragma once
// The ten map sites: a list of the slots, and the selected site's kind, field, city level, owner and
// timer. Everything else of a site is in the property table.

#include <QWidget>

#include "editor/screens/editor_session.h"
#include "kit/picture_cache.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace varnholt::editor {

class NumberBox;

class SitePanel : public QWidget {
    Q_OBJECT
public:
    SitePanel(EditorSession& session, ui::PictureCache& pictures, QWidget* parent = nullptr);

private:
    void Refresh();
    int Current() const;  // the site the form shows, 1..10
    void Set(int property, int32_t value, const QString& what);

    EditorSession& session_;
    ui::PictureCache& pictures_;
    QListWidget* list_;
    QLabel* heading_;
    QCheckBox* active_;
    QComboBox* kind_;
    NumberBox* x_;
    NumberBox* y_;
    NumberBox* level_;
    QComboBox* owner_;
    NumberBox* timer_;
    QPushButton* remove_;
};

}  // namespace varnholt::editor
