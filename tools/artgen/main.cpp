// artgen: draws every picture the game loads from the recipe files in data/art, using the
// game-icons.net set for icons and portraits. Pictures whose recipe (and this program) did not
// change since the last run are left alone.

#include "icon_library.h"
#include "painters.h"
#include "recipe.h"
#include "render_plan.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace artgen;

namespace {

QByteArray HashOfFile(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
    return hash.result().toHex();
}

void PrintErrors(const QStringList& errors) {
    for (const QString& e : errors) std::fprintf(stderr, "artgen: %s\n", qPrintable(e));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the game's pictures from the art recipes."));
    parser.addHelpOption();
    const QCommandLineOption iconsOption("icons", "The icon set (icons.json).", "file");
    const QCommandLineOption recipesOption("recipes", "Folder of recipe files (*.txt).", "folder");
    const QCommandLineOption outOption("out", "Folder to write the pictures to.", "folder");
    const QCommandLineOption jobsOption("jobs", "Drawing threads (default: all cores).", "n");
    const QCommandLineOption forceOption("force", "Draw every picture even if unchanged.");
    const QCommandLineOption listOption("list", "Print the name of every picture and stop.");
    parser.addOptions({iconsOption, recipesOption, outOption, jobsOption, forceOption, listOption});
    parser.process(app);
    if (!parser.isSet(iconsOption) || !parser.isSet(recipesOption) || (!parser.isSet(outOption) && !parser.isSet(listOption))) {
        std::fprintf(stderr, "artgen: --icons, --recipes and --out are required\n");
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    IconLibrary icons;
    QString error;
    if (!icons.Load(parser.value(iconsOption), error)) {
        PrintErrors({error});
        return 1;
    }
    QStringList errors;
    const QString recipeFolder = parser.value(recipesOption);
    std::vector<Recipe> recipes = ReadRecipes(recipeFolder, errors);
    for (Recipe& recipe : recipes)  // text files are named relative to the recipe folder
        if (recipe.params.contains("textfile"))
            recipe.params["textfile"] = QDir(recipeFolder).filePath(recipe.params.value("textfile"));
    const QByteArray toolHash = HashOfFile(QCoreApplication::applicationFilePath());
    const std::vector<PlannedJob> plan = PlanJobs(recipes, icons, toolHash, errors);
    if (!errors.isEmpty()) {
        PrintErrors(errors);
        return 1;
    }
    if (parser.isSet(listOption)) {
        for (const PlannedJob& job : plan) std::printf("%s\n", qPrintable(job.job.fileName));
        return 0;
    }

    const QDir out(parser.value(outOption));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        PrintErrors({out.path() + ": cannot create the output folder"});
        return 1;
    }
    const QString manifestPath = out.filePath(QStringLiteral(".artgen-manifest"));
    const QHash<QString, QByteArray> previous = parser.isSet(forceOption) ? QHash<QString, QByteArray>{} : ReadManifest(manifestPath);
    std::vector<const PlannedJob*> todo;
    for (const PlannedJob& job : plan)
        if (previous.value(job.job.fileName) != job.hash || !QFileInfo::exists(out.filePath(job.job.fileName)))
            todo.push_back(&job);

    // Largest pictures first, so no big one is left running alone at the end.
    std::stable_sort(todo.begin(), todo.end(), [](const PlannedJob* a, const PlannedJob* b) {
        return qint64(a->job.size.width()) * a->job.size.height() > qint64(b->job.size.width()) * b->job.size.height();
    });
    // Every job draws into its own image, so the threads share nothing but the icon set (read only).
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    auto worker = [&] {
        for (size_t i = next++; i < todo.size(); i = next++) {
            const Job& job = todo[i]->job;
            QString saveError;
            const QString path = out.filePath(job.fileName);
            if (IsVectorFile(job.fileName) ? !SaveVectorJob(job, icons, path, saveError)
                                           : !SavePicture(RenderJob(job, icons), path, saveError)) {
                const std::lock_guard<std::mutex> lock(errorLock);
                errors << saveError;
            }
        }
    };
    const unsigned threads = parser.isSet(jobsOption) ? std::max(1u, parser.value(jobsOption).toUInt())
                                                      : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();
    if (!errors.isEmpty()) {
        PrintErrors(errors);
        return 1;
    }

    QHash<QString, QByteArray> manifest;
    for (const PlannedJob& job : plan) manifest.insert(job.job.fileName, job.hash);
    if (!WriteManifest(manifestPath, manifest)) {
        PrintErrors({manifestPath + ": cannot write"});
        return 1;
    }
    std::printf("artgen: %zu pictures, %zu drawn, %zu unchanged, %.1f s\n", plan.size(), todo.size(), plan.size() - todo.size(),
                clock.elapsed() / 1000.0);
    return 0;
}
