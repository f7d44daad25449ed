#pragma once
// Recipe files: one picture a line, "<file name> <painter> key=value ...". Values with spaces are
// quoted ("..."). "also=" lists derived pictures made from the same drawing (greyed, reddened,
// small, highlighted, ...). Lines starting with # are comments.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace artgen {

struct Recipe {
    QString fileName;  // output name with extension, e.g. "m1_orc.jpg"
    QString painter;   // which painter draws it
    QHash<QString, QString> params;
    QString source;  // "recipes/cards.txt:12", for messages
    QString line;    // the whole recipe line, part of the change hash

    QString Param(const QString& key, const QString& fallback = {}) const { return params.value(key, fallback); }
    int IntParam(const QString& key, int fallback) const;
    double RealParam(const QString& key, double fallback) const;
    QSize Size(QSize fallback) const;
};

// One picture to write: the recipe that draws it and the effects applied afterwards.
struct Job {
    QString fileName;
    Recipe recipe;
    QStringList effects;  // applied in order: grey, red, gold, preview, selected, highlight
    QSize size;           // size to draw at (a derived picture may ask for another size)
};

// Splits one recipe line into words, honouring double quotes. Returns false on an open quote.
bool SplitWords(const QString& line, QStringList& words);

// Parses one line; returns false with a message in `error` when it is malformed.
bool ParseRecipeLine(const QString& line, const QString& source, Recipe& recipe, QString& error);

// Reads every *.txt file in `folder` (sorted by name). Errors are collected, not fatal per line.
std::vector<Recipe> ReadRecipes(const QString& folder, QStringList& errors);

// The base picture plus each derived picture named in "also=". A derived entry is either a suffix
// ("_red", "g") appended to the stem, or a template using {name} (the stem) and {tail} (the stem
// after its first "_"), optionally followed by ":effect+effect" or a size ":80x75".
std::vector<Job> ExpandJobs(const Recipe& recipe, QSize defaultSize, QString& error);

}  // namespace artgen
