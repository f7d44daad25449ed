// Every file the game names must exist in the built data folder and be what its extension says.
// The folder is $VARNHOLT_DATA if set, else the build's data folder; the list is data/assets.txt.
// Prints each missing or broken file, then "N passed, M failed"; exits non-zero on any failure.

#include "asset_checks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString listPath = args.size() > 1 ? args[1] : QStringLiteral(VARNHOLT_ASSET_LIST);
    const QString dataDir = args.size() > 2 ? args[2]
                            : qEnvironmentVariableIsSet("VARNHOLT_DATA") ? qEnvironmentVariable("VARNHOLT_DATA")
                                                                         : QStringLiteral(VARNHOLT_DATA_DIR);
    const QStringList names = varnholt::assets::ReadAssetList(listPath);
    if (names.isEmpty()) {
        std::fprintf(stderr, "cannot read any names from %s\n", qPrintable(listPath));
        return 2;
    }
    std::printf("checking %lld files in %s\n", static_cast<long long>(names.size()), qPrintable(dataDir));
    const QDir dir(dataDir);
    int passed = 0, failed = 0;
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
