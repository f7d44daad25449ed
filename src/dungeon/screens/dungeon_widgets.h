#pragma once
// Small pieces shared by the parts of the dungeon screen: pictures scaled to their label, and the
// hook through which a part registers its self-explaining controls with the screen.

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>

#include "dungeon/dungeon_help.h"
#include "kit/flat_button.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {

// Registers a control for right-click help and hover hints.
using ExplainHook = std::function<void(QWidget*, DungeonControl)>;

inline QPixmap ScaledPicture(PictureCache& pictures, const std::string& name, QSize size) {
    QPixmap picture = pictures.Get(name, size);
    return picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Sets a label's picture only when it changes, so redraws stay cheap.
inline void ShowPicture(QLabel* label, PictureCache& pictures, const std::string& name) {
    if (name.empty()) {
        label->hide();
        return;
    }
    const QString key = QString::fromStdString(name);
    if (label->property("picture").toString() != key) {
        label->setPixmap(ScaledPicture(pictures, name, label->size()));
        label->setProperty("picture", key);
    }
    label->show();
}

inline QLabel* PictureLabel(QWidget* parent, const QString& name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// A flat button that shows a picture: the action and heroic buttons. Disabled, it dims.
class IconButton : public FlatButton {
public:
    IconButton(QWidget* parent, const QPixmap& picture) : FlatButton("", parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        FlatButton::paintEvent(event);
        QPainter p(this);
        const QSize side = picture_.size().scaled(size() - QSize(8, 8), Qt::KeepAspectRatio);
        const QRect area(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side);
        if (!isEnabled()) p.setOpacity(0.35);
        p.drawPixmap(area, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace varnholt::ui
