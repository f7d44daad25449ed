#pragma once
// Pictures by file name from the data folder, decoded once and kept in a bounded cache. A picture
// that cannot be found or decoded never stops the game: a visible placeholder is drawn instead and
// the problem is reported once on standard error.

#include <QCache>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <string>

#include "files/folders.h"

namespace varnholt::ui {

class PictureCache {
public:
    explicit PictureCache(const Folders& folders, int limitKilobytes = 128 * 1024);

    // The picture `name` ("hero1.jpg"); a placeholder of `fallbackSize` when it is missing.
    QPixmap Get(const std::string& name, QSize fallbackSize = QSize(64, 64));
    bool Has(const std::string& name) const;

private:
    QPixmap Placeholder(const QString& name, QSize size) const;

    const Folders& folders_;
    QCache<QString, QPixmap> cache_;
    QSet<QString> reported_;
};

}  // namespace varnholt::ui
