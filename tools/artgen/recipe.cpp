#include "recipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace artgen {

int Recipe::IntParam(const QString& key, int fallback) const {
    bool ok = false;
    const int v = params.value(key).toInt(&ok);
    return ok ? v : fallback;
}

double Recipe::RealParam(const QString& key, double fallback) const {
    bool ok = false;
    const double v = params.value(key).toDouble(&ok);
    return ok ? v : fallback;
}

static bool ParseSize(const QString& text, QSize& size) {
    static const QRegularExpression re(QStringLiteral("^(\\d+)x(\\d+)$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return false;
    size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size.width() > 0 && size.height() > 0;
}

QSize Recipe::Size(QSize fallback) const {
    QSize size;
    return ParseSize(params.value(QStringLiteral("size")), size) ? size : fallback;
}

bool SplitWords(const QString& line, QStringList& words) {
    words.clear();
    QString word;
    bool quoted = false, any = false;
    for (QChar c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && c.isSpace()) {
            if (any) words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words << word;
    return !quoted;
}

bool ParseRecipeLine(const QString& line, const QString& source, Recipe& recipe, QString& error) {
    QStringList words;
    if (!SplitWords(line, words)) {
        error = source + ": unclosed quote";
        return false;
    }
    if (words.size() < 2) {
        error = source + ": expected \"<file name> <painter> key=value ...\"";
        return false;
    }
    recipe = Recipe{};
    recipe.fileName = words[0];
    recipe.painter = words[1];
    recipe.source = source;
    recipe.line = line.simplified();
    static const QStringList kinds{".jpg", ".bmp", ".png", ".svg"};
    if (std::none_of(kinds.begin(), kinds.end(), [&](const QString& kind) { return recipe.fileName.endsWith(kind); })) {
        error = source + ": picture names end in .jpg, .bmp, .png or .svg: " + recipe.fileName;
        return false;
    }
    for (int i = 2; i < words.size(); ++i) {
        const qsizetype eq = words[i].indexOf('=');
        if (eq <= 0) {
            error = source + ": expected key=value, got " + words[i];
            return false;
        }
        recipe.params.insert(words[i].left(eq), words[i].mid(eq + 1));
    }
    return true;
}

std::vector<Recipe> ReadRecipes(const QString& folder, QStringList& errors) {
    std::vector<Recipe> recipes;
    const QDir dir(folder);
    const auto files = dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) errors << folder + ": no recipe files (*.txt)";
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            errors << info.filePath() + ": cannot open";
            continue;
        }
        QTextStream in(&file);
        int number = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++number;
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
            Recipe recipe;
            QString error;
            if (ParseRecipeLine(trimmed, info.fileName() + ':' + QString::number(number), recipe, error))
                recipes.push_back(std::move(recipe));
            else
                errors << error;
        }
    }
    return recipes;
}

// Effects a derived name implies when the recipe does not spell them out.
static QStringList DefaultEffects(const QString& stem) {
    QStringList effects;
    if (stem.startsWith(QLatin1String("m1blue_"))) effects << QStringLiteral("highlight");
    if (stem.endsWith(QLatin1String("_red")) || stem.endsWith(QLatin1String("_r"))) effects << QStringLiteral("red");
    else if (stem.endsWith(QLatin1String("_g")) || stem.endsWith('g')) effects << QStringLiteral("grey");
    else if (stem.endsWith(QLatin1String("_y")) || stem.endsWith(QLatin1String("_gold"))) effects << QStringLiteral("gold");
    else if (stem.endsWith(QLatin1String("_selected"))) effects << QStringLiteral("selected");
    if (stem.startsWith(QLatin1String("prev_"))) effects << QStringLiteral("preview");
    return effects;
}

std::vector<Job> ExpandJobs(const Recipe& recipe, QSize defaultSize, QString& error) {
    const QSize baseSize = recipe.Size(defaultSize);
    // "fx=" applies effects to the base picture itself (a picture that exists only as a variant).
    std::vector<Job> jobs{{recipe.fileName, recipe, recipe.Param(QStringLiteral("fx")).split('+', Qt::SkipEmptyParts), baseSize}};
    const QString also = recipe.Param(QStringLiteral("also"));
    if (also.isEmpty()) return jobs;

    const qsizetype dot = recipe.fileName.lastIndexOf('.');
    const QString stem = recipe.fileName.left(dot), ext = recipe.fileName.mid(dot);
    const qsizetype underscore = stem.indexOf('_');
    const QString tail = underscore >= 0 ? stem.mid(underscore + 1) : stem;

    for (const QString& entry : also.split(',', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(':');
        const QString pattern = colon >= 0 ? entry.left(colon) : entry;
        QString derived = pattern.contains('{') ? pattern : QStringLiteral("{name}") + pattern;
        derived.replace(QLatin1String("{name}"), stem).replace(QLatin1String("{tail}"), tail);
        Job job{derived + ext, recipe, {}, baseSize};
        if (colon >= 0) {
            for (const QString& part : entry.mid(colon + 1).split('+', Qt::SkipEmptyParts)) {
                QSize size;
                if (ParseSize(part, size)) job.size = size;
                else job.effects << part;
            }
        }
        if (job.effects.isEmpty()) job.effects = DefaultEffects(derived);
        if (job.effects.isEmpty() && job.size == baseSize) {
            error = recipe.source + ": derived picture " + job.fileName + " needs an effect or a size";
            return {};
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace artgen
