#pragma once
// The four lords: whether each takes part, where its castle stands, its faction name in the map file
// and the resources it starts with.

#include <QWidget>
#include <array>

#include "editor/screens/editor_session.h"
#include "kit/picture_cache.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace varnholt::editor {

class NumberBox;

class CastlePanel : public QWidget {
    Q_OBJECT
public:
    CastlePanel(EditorSession& session, ui::PictureCache& pictures, QWidget* parent = nullptr);

    // The starting resources shown for each lord: honor, wood, iron, stone, gems.
    static constexpr int kResources = 5;

private:
    struct LordRow {
        QFrame* frame = nullptr;
        QCheckBox* inPlay = nullptr;
        QLabel* position = nullptr;
        QLineEdit* faction = nullptr;
        std::array<NumberBox*, kResources> resources{};
    };
    void Refresh();

    EditorSession& session_;
    std::array<LordRow, kLordCount + 1> rows_{};
};

}  // namespace varnholt::editor
