/*
 * Loads pictures by name from the data folder and keeps them in a cache bounded by their size in
 * kilobytes. Get tries the cache, then the file, and on failure returns a drawn placeholder, so
 * callers receive a pixmap instead of an error.
 */
#include "kit/picture_cache.h"

#include <QImageReader>
#include <QPainter>
#include <cstdio>

#include "kit/look.h"

namespace varnholt::ui {

PictureCache::PictureCache(const Folders& folders, int limitKilobytes) : folders_(folders), cache_(limitKilobytes) {}

bool PictureCache::Has(const std::string& name) const { return !FindFileIgnoringCase(folders_.data, name).empty(); }

QPixmap PictureCache::Get(const std::string& name, QSize fallbackSize) {
    const QString key = QString::fromStdString(name);
    // The key is the name as given: spellings that differ in case find the same file but take
    // separate entries.
    if (QPixmap* cached = cache_.object(key)) return *cached;

    QString problem;
    QImage image;
    const auto path = FindFileIgnoringCase(folders_.data, name);
    if (name.empty()) {
        problem = QStringLiteral("no picture named");
    } else if (path.empty()) {
        problem = QStringLiteral("not found in %1").arg(QString::fromStdString(folders_.data.string()));
    } else {
        QImageReader reader(QString::fromStdString(path.string()));
        // Goes by the file's content, so a picture with the wrong extension still loads.
        reader.setDecideFormatFromContent(true);
        if (!reader.read(&image)) problem = reader.errorString();
    }
    if (!problem.isEmpty()) {
        // Complains once per name, however often the picture is asked for.
        if (!reported_.contains(key)) {
            reported_.insert(key);
            std::fprintf(stderr, "varnholt: picture \"%s\": %s; showing a placeholder\n", name.c_str(),
                         problem.toLocal8Bit().constData());
        }
        // The placeholder is not cached, so the next call looks for the file again and may ask for
        // another size.
        return Placeholder(key, fallbackSize);
    }
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    // 640 by 400 pixels at 4 bytes cost 1000; the minimum of 1 keeps tiny pictures from counting
    // as free.
    const int cost = std::max(1, static_cast<int>(static_cast<qint64>(image.sizeInBytes()) / 1024));
    // Copied before insert(), because QCache takes ownership and deletes the object at once if its
    // cost exceeds the limit.
    QPixmap result = *pixmap;
    cache_.insert(key, pixmap, cost);
    return result;
}

QPixmap PictureCache::Placeholder(const QString& name, QSize size) const {
    QPixmap pixmap(size.isValid() ? size : QSize(64, 64));
    pixmap.fill(kDeepRed.darker(200));
    QPainter p(&pixmap);
    p.setPen(QPen(kGold, 2));
    p.drawRect(pixmap.rect().adjusted(1, 1, -2, -2));
    p.drawLine(pixmap.rect().topLeft(), pixmap.rect().bottomRight());
    p.drawLine(pixmap.rect().topRight(), pixmap.rect().bottomLeft());
    p.setPen(Qt::white);
    p.setFont(SerifFont(10));
    p.drawText(pixmap.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    return pixmap;
}

}  // namespace varnholt::ui
