// What every screen does as it opens: it opens centred however it is shown.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/ui_driver.h"

using namespace varnholt;
using varnholt::testing::QtGame;

class ScreenOpeningTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenOpensCentredHoweverItIsShown();
};

void ScreenOpeningTest::everyScreenOpensCentredHoweverItIsShown() {
    QtGame g;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int i = 1; i < kScreenCount; ++i) {
        const auto s = static_cast<Screen>(i);
        ui::ScreenBase* screen = g.registry.screen(s);
        if (!screen) continue;
        g.port.SetVisible(s, true);  // as the campaign is shown behind the theme intro
        const QPoint off = screen->geometry().center() - area.center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(screen->objectName() + QStringLiteral(" opens at %1,%2")
                                                             .arg(screen->x())
                                                             .arg(screen->y())));
        g.port.SetVisible(s, false);
    }
}

QTEST_MAIN(ScreenOpeningTest)
#include "screen_opening_test.moc"
