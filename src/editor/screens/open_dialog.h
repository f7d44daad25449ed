#pragma once
// "Open...": the author's scenarios and the game's, by title, or any source or module file.

#include <QDialog>

#include "editor/model/scenario_catalogue.h"

class QListWidget;

namespace varnholt::editor {

class OpenScenarioDialog : public QDialog {
    Q_OBJECT
public:
    OpenScenarioDialog(const Folders& folders, QWidget* parent = nullptr);

    // After Accepted: the file to open and the module in it (empty: the file's first or only one).
    QString path() const { return path_; }
    QString module() const { return module_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Choose();
    void ChooseFile();

    std::vector<CatalogueEntry> entries_;
    QListWidget* list_;
    QString path_;
    QString module_;
};

}  // namespace varnholt::editor
