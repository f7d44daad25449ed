#include "icon_library.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace artgen {

bool IconLibrary::Load(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": cannot open the icon set";
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        error = path + ": " + parseError.errorString();
        return false;
    }
    const QJsonObject root = doc.object();
    viewBox_ = root.value(QStringLiteral("width")).toInt(512);
    const QJsonObject icons = root.value(QStringLiteral("icons")).toObject();
    for (auto it = icons.begin(); it != icons.end(); ++it)
        bodies_.insert(it.key(), it.value().toObject().value(QStringLiteral("body")).toString().toUtf8());
    const QJsonObject aliases = root.value(QStringLiteral("aliases")).toObject();
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        aliases_.insert(it.key(), it.value().toObject().value(QStringLiteral("parent")).toString());
    if (bodies_.isEmpty()) {
        error = path + ": no icons found";
        return false;
    }
    return true;
}

bool IconLibrary::Has(const QString& name) const { return !Body(name).isEmpty(); }

QByteArray IconLibrary::Body(const QString& name) const {
    QString key = name;
    for (int hops = 0; hops < 4 && !bodies_.contains(key) && aliases_.contains(key); ++hops) key = aliases_.value(key);
    return bodies_.value(key);
}

QImage IconLibrary::Mask(const QString& name, int side) const {
    QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QByteArray body = Body(name);
    if (body.isEmpty()) return mask;
    body.replace("currentColor", "#ffffff");
    const QByteArray box = QByteArray::number(viewBox_);
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + box + "\" height=\"" + box +
                           "\" viewBox=\"0 0 " + box + ' ' + box + "\">" + body + "</svg>";
    QSvgRenderer renderer(svg);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return mask;
}

}  // namespace artgen
