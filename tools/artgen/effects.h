#pragma once
// Effects that turn a drawn picture into its derived versions: greyed (unavailable), red (hit),
// gold (theme pictures), preview (locked scenario), selected (chosen command) and highlight (map
// fields within reach).

#include <QImage>
#include <QString>

namespace artgen {

bool IsEffect(const QString& name);
// Applies the named effect in place; unknown names leave the picture unchanged.
void ApplyEffect(QImage& image, const QString& name);

}  // namespace artgen
