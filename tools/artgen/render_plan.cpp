#include "render_plan.h"

#include "bitmap_file.h"
#include "effects.h"
#include "painters.h"
#include "style.h"

#include <QCryptographicHash>
#include <QFile>
#include <QBuffer>
#include <QSet>
#include <QTextStream>

namespace artgen {

static QByteArray TextFileContent(const Recipe& recipe) {
    const QString path = recipe.Param("textfile");
    if (path.isEmpty()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

std::vector<PlannedJob> PlanJobs(const std::vector<Recipe>& recipes, const IconLibrary& icons, const QByteArray& toolHash,
                                 QStringList& errors) {
    std::vector<PlannedJob> planned;
    QHash<QString, QString> seen;  // output name -> recipe source, to catch duplicates
    for (const Recipe& recipe : recipes) {
        errors << CheckRecipe(recipe, icons);
        const PainterInfo* painter = FindPainter(recipe.painter);
        if (!painter) continue;
        if (!recipe.Param("textfile").isEmpty() && !QFile::exists(recipe.Param("textfile")))
            errors << recipe.source + ": text file not found: " + recipe.Param("textfile");
        QString error;
        std::vector<Job> jobs = ExpandJobs(recipe, painter->defaultSize, error);
        if (!error.isEmpty()) errors << error;
        for (Job& job : jobs) {
            for (const QString& effect : job.effects)
                if (!IsEffect(effect)) errors << recipe.source + ": unknown effect " + effect;
            if (seen.contains(job.fileName)) {
                errors << recipe.source + ": " + job.fileName + " is also made by " + seen.value(job.fileName);
                continue;
            }
            seen.insert(job.fileName, recipe.source);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(toolHash);
            hash.addData(job.fileName.toUtf8());
            hash.addData(recipe.line.toUtf8());
            hash.addData(job.effects.join('+').toUtf8());
            hash.addData(QByteArray::number(job.size.width()) + 'x' + QByteArray::number(job.size.height()));
            hash.addData(TextFileContent(recipe));
            planned.push_back({std::move(job), hash.result().toHex()});
        }
    }
    return planned;
}

QHash<QString, QByteArray> ReadManifest(const QString& path) {
    QHash<QString, QByteArray> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
    while (!file.atEnd()) {
        const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
        if (parts.size() == 2) entries.insert(QString::fromUtf8(parts[0]), parts[1]);
    }
    return entries;
}

// Writes `bytes` to a temporary file beside `path` and renames it into place.
static bool WriteReplacing(const QString& path, const QByteArray& bytes, QString& error) {
    const QString temporary = path + QStringLiteral(".part");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        error = path + ": " + file.errorString();
        return false;
    }
    file.close();
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        error = path + ": cannot move the new file into place";
        return false;
    }
    return true;
}

bool WriteManifest(const QString& path, const QHash<QString, QByteArray>& entries) {
    QStringList names = entries.keys();
    names.sort();
    QByteArray text;
    for (const QString& name : names) text += name.toUtf8() + ' ' + entries.value(name) + '\n';
    QString error;
    return WriteReplacing(path, text, error);
}

QImage RenderJob(const Job& job, const IconLibrary& icons) {
    const PainterInfo* painter = FindPainter(job.recipe.painter);
    const QString stem = job.recipe.fileName.left(job.recipe.fileName.lastIndexOf('.'));
    const PaintRequest request{job.recipe, icons, job.size, HashText(stem)};
    // A painter that leaves parts of its picture transparent keeps them so through the effects; a PNG
    // always has an alpha channel.
    QImage image = painter->paint(request);
    const bool transparent = image.hasAlphaChannel() || job.fileName.endsWith(QLatin1String(".png"));
    image = image.convertToFormat(transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (const QString& effect : job.effects) ApplyEffect(image, effect);
    return image;
}

bool SavePicture(const QImage& image, const QString& path, QString& error) {
    // Encode in memory, then write a temporary file and rename it over the old picture: a run that
    // is interrupted never leaves a half-written picture behind. No sync to disk: these are build
    // outputs, and syncing hundreds of small files dominates the run time.
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    const bool png = path.endsWith(QLatin1String(".png"));
    if (!jpeg && !png && image.hasAlphaChannel()) return WriteReplacing(path, EncodeBmpWithAlpha(image), error);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage out = png ? image : image.convertToFormat(jpeg ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (!out.save(&buffer, jpeg ? "JPEG" : png ? "PNG" : "BMP", jpeg ? 90 : -1)) {
        error = path + ": could not encode the picture";
        return false;
    }
    return WriteReplacing(path, bytes, error);
}

bool SaveVectorJob(const Job& job, const IconLibrary& icons, const QString& path, QString& error) {
    const PainterInfo* painter = FindPainter(job.recipe.painter);
    const QString stem = job.recipe.fileName.left(job.recipe.fileName.lastIndexOf('.'));
    return WriteReplacing(path, painter->vector({job.recipe, icons, job.size, HashText(stem)}), error);
}

}  // namespace artgen
