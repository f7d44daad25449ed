// The castle's buildings screen as the player meets it: nine tiles on the plate they share, each
// marked with its own building's emblem, and a building bought through its cost panel greys with
// its tile.

#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>

#include "economy/buildings.h"
#include "economy/screens/buildings_screen.h"
#include "kit/picture_button.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

class BuildingsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void eachTileShowsItsBuildingAndABuiltOneGreys();
};

namespace {

// Finds a tile by its object name, with buildings counted from 1; findChild gives null for a
// number that has no tile.
ui::PictureButton* Tile(QWidget* screen, int building) {
    return screen->findChild<ui::PictureButton*>(QStringLiteral("Building%1").arg(building));
}

// The tile above its caption: where the emblem stands (the caption alone differs from tile to tile).
QImage EmblemArea(ui::PictureButton* tile) {
    // One fixed pixel format lets the images be compared with each other whatever format the grab
    // delivers.
    const QImage shot = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Cuts a 4 pixel border and keeps two fifths of the height: a 100 by 100 tile gives 92 by 40
    // pixels starting at (4, 4).
    return shot.copy(4, 4, shot.width() - 8, shot.height() * 2 / 5);
}

double MeanSaturation(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += image.pixelColor(x, y).hsvSaturation();
    return sum / (image.width() * image.height());
}

}  // namespace

// Queues the player's clicks first, then opens the screen, and checks the results once it has
// closed. A failed check inside a step returns from that lambda only, so the click that follows it
// is skipped.
void BuildingsScreenTest::eachTileShowsItsBuildingAndABuiltOneGreys() {
    QtGame g;
    World& w = g.game.world;
    w.currentLord = 1;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    // Plenty of every resource, so the purchase cannot be refused for its cost.
    for (int p : {lord::kGold, lord::kHonor, lord::kWood, lord::kIron, lord::kStone, lord::kGems}) w.lords[1][p] = 5000;
    auto* screen = g.screen<ui::BuildingsScreen>(Screen::Buildings);

    // Filled while nothing is built yet, because buying building 1 changes its tile.
    std::array<QImage, kBuildingCount> before;
    QStringList emblems;
    QString builtMessage;
    UiDriver driver;
    driver.Then(
        "the buildings", [] { return UiDriver::ModalIs("BuildingsScreen"); },
        [&] {
            for (int b = 1; b <= kBuildingCount; ++b) {
                ui::PictureButton* tile = Tile(screen, b);
                QCOMPARE(tile->pictureName(), std::string(kBuildingPicture));  // the plate the rules name
                const QString emblem = tile->property("emblem").toString();
                QVERIFY2(g.pictures.Has(emblem.toStdString()), qPrintable(emblem));
                emblems << emblem;
                before[static_cast<std::size_t>(b - 1)] = EmblemArea(tile);
            }
            UiDriver::Click(screen, "Building1");
        });
    // The cost panel belongs to the buildings screen itself, so the step waits for the shown
    // building instead of another modal.
    driver.Then(
        "the barracks' cost panel", [&] { return screen->shownBuilding() == 1; },
        [&] { UiDriver::Click(screen, "Build"); });
    // This message is a modal of its own and must be dismissed before the buildings screen is on
    // top again for the last step.
    driver.Then(
        "the builders' message", [] { return UiDriver::ModalIs("PictureMessage"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the buildings again", [] { return UiDriver::ModalIs("BuildingsScreen"); },
        [&] { UiDriver::Click(screen, "Back"); });
    // Start comes before ShowModal because the clicks have to happen while the screen is open; the
    // last one, on Back, closes it.
    driver.Start();
    g.port.ShowModal(Screen::Buildings);
    QVERIFY(driver.Finished());

    // Duplicates are dropped first, so the count stays at nine only if each tile names a different
    // emblem.
    emblems.removeDuplicates();
    QCOMPARE(emblems.size(), kBuildingCount);
    // Compares each pair once, 36 in all. This also catches emblems whose names differ but whose
    // pictures come out the same.
    for (std::size_t a = 0; a < before.size(); ++a)
        for (std::size_t b = a + 1; b < before.size(); ++b)
            QVERIFY2(before[a] != before[b],
                     qPrintable(QStringLiteral("tiles %1 and %2 look alike").arg(a + 1).arg(b + 1)));

    QVERIFY(IsBuilt(w, 1, 1));
    QCOMPARE(Tile(screen, 1)->pictureName(), std::string(kBuildingPictureBuilt));
    const double built = MeanSaturation(EmblemArea(Tile(screen, 1)));
    const double open = MeanSaturation(EmblemArea(Tile(screen, 2)));
    QVERIFY2(built < 0.08 && open > 0.2,
             qPrintable(QStringLiteral("saturation built %1, open %2").arg(built).arg(open)));
}

// The test class is declared in a .cpp file, so its moc output has to be included below the class.
QTEST_MAIN(BuildingsScreenTest)
#include "buildings_screen_test.moc"
