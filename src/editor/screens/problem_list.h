#pragma once
// The live check under the map: what `varnholt-scenario check` reports of the scenario as it is now,
// errors first. A click on a finding emits it, so the window can show what it is about.

#include <QIcon>
#include <QWidget>

#include "editor/screens/editor_session.h"

class QLabel;
class QListWidget;

namespace varnholt::editor {

class ProblemList : public QWidget {
    Q_OBJECT
public:
    explicit ProblemList(EditorSession& session, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }

signals:
    void Picked(const scenario::Finding& finding);

private:
    void Refresh();

    EditorSession& session_;
    QLabel* heading_;
    QListWidget* list_;
    std::vector<scenario::Finding> shown_;
    QIcon errorIcon_;
    QIcon warningIcon_;
};

}  // namespace varnholt::editor
