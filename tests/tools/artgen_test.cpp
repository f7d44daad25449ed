// The picture generator's transparency: badges and emblems are drawn over other pictures (the map's
// terrain, a dialog picture, a building plate), so what lies outside their disc must stay
// transparent from the painter through the effects into the BMP file the game reads.
#include "artgen/bitmap_file.h"
#include "artgen/icon_library.h"
#include "artgen/painters.h"
#include "artgen/recipe.h"
#include "artgen/render_plan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

using namespace artgen;

namespace {

const IconLibrary& Icons() {
    static IconLibrary icons;
    static const bool loaded = [] {
        QString error;
        return icons.Load(QStringLiteral(ARTGEN_ICONS), error);
    }();
    EXPECT_TRUE(loaded) << "icon set missing: " << ARTGEN_ICONS;
    return icons;
}

// The jobs of one recipe line, as a run expands them.
std::vector<Job> JobsOf(const QString& line) {
    Recipe recipe;
    QString error;
    EXPECT_TRUE(ParseRecipeLine(line, QStringLiteral("test"), recipe, error)) << error.toStdString();
    const PainterInfo* painter = FindPainter(recipe.painter);
    EXPECT_NE(painter, nullptr);
    std::vector<Job> jobs = painter ? ExpandJobs(recipe, painter->defaultSize, error) : std::vector<Job>{};
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return jobs;
}

// Draws a job and reads it back from the file a run writes.
QImage WrittenAndRead(const Job& job) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(job.fileName);
    QString error;
    EXPECT_TRUE(SavePicture(RenderJob(job, Icons()), path, error)) << error.toStdString();
    QImage read(path);
    EXPECT_FALSE(read.isNull()) << job.fileName.toStdString();
    return read;
}

TEST(ArtgenTransparency, AlphaBitmapsDecodeWithTheirTransparency) {
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(0, 0, qRgba(200, 30, 10, 255));   // top left: the file stores it in its last row
    image.setPixel(4, 2, qRgba(10, 220, 40, 255));   // bottom right
    image.setPixel(2, 1, qRgba(90, 60, 250, 128));   // half transparent
    QImage read;
    ASSERT_TRUE(read.loadFromData(EncodeBmpWithAlpha(image), "BMP"));
    ASSERT_EQ(read.size(), image.size());
    ASSERT_TRUE(read.hasAlphaChannel());
    read = read.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(read.pixel(x, y), image.pixel(x, y)) << x << "," << y;
}

TEST(ArtgenTransparency, BadgesKeepTransparentCornersThroughEffectsAndFiles) {
    // The map badge and a greyed emblem at the size drawn over dialog pictures.
    for (const QString& line : {QStringLiteral("d2_icon_wood.bmp badge disc=wood icon=wood-pile ink=parchment"),
                               QStringLiteral("emblem.bmp badge size=96x96 disc=deepred icon=castle ink=gold also=_g")}) {
        for (const Job& job : JobsOf(line)) {
            SCOPED_TRACE(job.fileName.toStdString());
            const QImage read = WrittenAndRead(job);
            ASSERT_EQ(read.size(), job.size);
            const int w = read.width(), h = read.height();
            for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                EXPECT_EQ(qAlpha(read.pixel(corner)), 0) << corner.x() << "," << corner.y();
            EXPECT_EQ(qAlpha(read.pixel(w / 2, h / 2)), 255);
            EXPECT_EQ(qAlpha(read.pixel(w / 2, 1)), 255) << "the gold rim reaches the edge";
        }
    }
}

TEST(ArtgenTransparency, OpaquePicturesStayPlainFiles) {
    // Cards and buttons cover their whole square; their files carry no alpha channel.
    for (const QString& line : {QStringLiteral("card.jpg card bg=stone icon=castle"),
                               QStringLiteral("glass.bmp hourglass fill=50")}) {
        const std::vector<Job> jobs = JobsOf(line);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_FALSE(WrittenAndRead(jobs.front()).hasAlphaChannel()) << line.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The pictures are drawn off screen; listing the tests at build time has no display either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
