#pragma once
// What a run must draw: every job with its change hash, checked against the manifest of the
// previous run so unchanged pictures are not drawn again.

#include "icon_library.h"
#include "recipe.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace artgen {

struct PlannedJob {
    Job job;
    QByteArray hash;  // of the tool binary, the recipe line, the derivation and any text file used
};

// Expands and validates every recipe; problems (unknown painter, icon, colour, effect, duplicate
// output name) are appended to `errors`.
std::vector<PlannedJob> PlanJobs(const std::vector<Recipe>& recipes, const IconLibrary& icons, const QByteArray& toolHash,
                                 QStringList& errors);

// Manifest file: one "name hash" line per picture written by the last run.
QHash<QString, QByteArray> ReadManifest(const QString& path);
bool WriteManifest(const QString& path, const QHash<QString, QByteArray>& entries);

// Draws one job (painter, then effects) and returns the picture; a PNG keeps its transparency.
QImage RenderJob(const Job& job, const IconLibrary& icons);

// Writes the picture in the format its extension names (JPEG at quality 90, PNG, or BMP: 32 bits
// with alpha when the picture has transparent parts, else 24 bits).
bool SavePicture(const QImage& image, const QString& path, QString& error);

// Draws and writes one job whose output is an SVG document (see IsVectorFile).
bool SaveVectorJob(const Job& job, const IconLibrary& icons, const QString& path, QString& error);

}  // namespace artgen
