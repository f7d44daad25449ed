// Every file the game names must exist in the built data folder and be what its extension says.
// The folder is $VARNHOLT_DATA if set, else the build's data folder; the list is data/assets.txt,
// joined by the monster and item pictures that the folder's compiled .mon and .itm files name.
// Prints each missing or broken file, then "N passed, M failed"; exits non-zero on any failure.

#include "asset_checks.h"
#include "scenario_pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString listPath = args.size() > 1 ? args[1] : QStringLiteral(VARNHOLT_ASSET_LIST);
    const QString dataDir = args.size() > 2                              ? args[2]
                            : qEnvironmentVariableIsSet("VARNHOLT_DATA") ? qEnvironmentVariable("VARNHOLT_DATA")
                                                                         : QStringLiteral(VARNHOLT_DATA_DIR);
    QStringList names = varnholt::assets::ReadAssetList(listPath);
    if (names.isEmpty()) {
        std::fprintf(stderr, "cannot read any names from %s\n", qPrintable(listPath));
        return 2;
    }
    const qsizetype listed = names.size();
    const varnholt::assets::NamedPictures named = varnholt::assets::PicturesNamedByScenarioFiles(dataDir.toStdString());
    for (const std::string& name : named.names)
        if (!names.contains(QString::fromStdString(name))) names << QString::fromStdString(name);
    std::printf("checking %lld files in %s (%lld listed, the rest named by %d monster and item files)\n",
                static_cast<long long>(names.size()), qPrintable(dataDir), static_cast<long long>(listed), named.files);
    const QDir dir(dataDir);
    int passed = 0, failed = 0;
    for (const std::string& problem : named.problems) {
        std::printf("BROKEN  %s\n", problem.c_str());
        ++failed;
    }
    if (named.files == 0) {
        // The game cannot start a scenario without them, so an empty folder is no pass.
        std::printf("MISSING the compiled monster and item files (*.mon, *.itm)\n");
        ++failed;
    }
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("MISSING %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        const QString problem = varnholt::assets::CheckContent(file.readAll(), name);
        if (problem.isEmpty()) {
            ++passed;
        } else {
            std::printf("BROKEN  %s: %s\n", qPrintable(name), qPrintable(problem));
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
