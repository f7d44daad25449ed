#pragma once
// Every value of a record as a table, so nothing of the scenario format is out of reach: the
// selected field, a lord, a site, the scenario settings, the module values or the module texts.
// Values the game reads are named.

#include <QWidget>

#include "editor/model/record_access.h"
#include "editor/screens/editor_session.h"

class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace varnholt::editor {

class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    explicit PropertyPanel(EditorSession& session, QWidget* parent = nullptr);

    // Shows a record (the selected field follows the selection).
    void ShowRecord(const RecordRef& ref);
    RecordRef Shown() const;

private:
    void Refresh();
    void Commit(QTableWidgetItem* item);

    EditorSession& session_;
    QComboBox* record_;
    QTableWidget* table_;
    bool filling_ = false;
};

}  // namespace varnholt::editor
