// The start-up intro IntroScreen on the real screen: the story scrolls with the clock, the flicker
// shapes follow the rules, and one click on the story ends it. The credits: both web addresses open
// on a click anywhere on their label, and "Back" clicks and closes.

#include "program/intro.h"
#include "program/screens/credits_screen.h"
#include "program/screens/intro_screen.h"
#include "program/timers.h"
#include "support/ui_driver.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QUrl>

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

// Both tests queue their driver steps before showing the screen, because the steps must act while
// it is open; the checks follow once it has closed.
class IntroScreenTest : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the desktop's browser.
    void OpenInBrowser(const QUrl& url) { opened_.push_back(url.toString()); }

private slots:
    void scrollsFlickersAndEndsOnAClick();
    void creditsOpenBothAddressesAndGoBack();

private:
    // Filled by OpenInBrowser in the order the links are clicked. The credits test compares the
    // whole list, so a missing, extra or swapped address fails it.
    QStringList opened_;
};

void IntroScreenTest::scrollsFlickersAndEndsOnAClick() {
    QtGame g;
    auto* intro = g.screen<ui::IntroScreen>(Screen::Intro);
    int storyTop = 0;
    bool shapesFollowTheRules = false;

    UiDriver driver;
    driver.Then(
        "the intro", [] { return UiDriver::ModalIs("IntroScreen"); },
        [&] {
            // The test runs the clocks by hand.
            g.port.StopTimer(TimerId::IntroScroll);
            g.port.StopTimer(TimerId::IntroFlicker);
            // With the timer stopped, exactly 150 ticks reach the story, so its top can be
            // compared with -300 to the pixel. A tick from the running clock would shift it.
            for (int i = 0; i < 150; ++i) HandleTick(g.game, TimerId::IntroScroll);
            // Stops at the first tick that shows the circle, so the comparison below usefully
            // covers its position. If 40 ticks never show it, the widget must be hidden as well.
            for (int i = 0; i < 40 && !g.game.intro.circle.visible; ++i) HandleTick(g.game, TimerId::IntroFlicker);
            storyTop = intro->story()->y();
            const IntroView& v = g.game.intro;
            shapesFollowTheRules = intro->shape(2)->isVisibleTo(intro) == v.circle.visible &&
                                   intro->shape(2)->pos() == QPoint(v.circle.left, v.circle.top) &&
                                   intro->shape(3)->isVisibleTo(intro) == v.ellipse.visible;
            if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
                intro->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QStringLiteral("/intro.png"));
            // The point is in the story's own coordinates: with its top at -300, y 500 lies 200
            // below its parent's top edge. The click comes last because it ends the intro.
            QTest::mouseClick(intro->story(), Qt::LeftButton, {}, QPoint(100, 500));
        });
    driver.Start();
    ShowStartUpIntro(g.game);

    QVERIFY(driver.Finished());
    QCOMPARE(storyTop, -300);
    QVERIFY(shapesFollowTheRules);
    QVERIFY(!intro->isVisible());
    QVERIFY(!g.port.TimerRunning(TimerId::IntroScroll));
    QVERIFY(!g.port.TimerRunning(TimerId::IntroFlicker));
}

void IntroScreenTest::creditsOpenBothAddressesAndGoBack() {
    QtGame g;
    // Qt calls the handler by its slot name, so renaming OpenInBrowser without changing these
    // strings would break the redirection. Both schemes are needed: the game's page is a local
    // file, the icon set's is on the web.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenInBrowser");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenInBrowser");
    auto* credits = g.screen<ui::CreditsScreen>(Screen::Credits);

    UiDriver driver;
    driver.Then(
        "the credits", [] { return UiDriver::ModalIs("CreditsScreen"); },
        [&] {
            for (const char* name : {"WebsiteLink", "IconSetLink"}) {
                auto* link = credits->findChild<QLabel*>(QString::fromLatin1(name));
                QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));  // beside the caption
            }
            if (!qEnvironmentVariableIsEmpty("VARNHOLT_SCREENSHOTS"))
                credits->grab().save(qEnvironmentVariable("VARNHOLT_SCREENSHOTS") + QStringLiteral("/credits.png"));
            UiDriver::Click(credits, "Back");
        });
    driver.Start();
    g.port.ShowModal(Screen::Credits);
    // URL handlers apply to the whole process, so they are removed before the checks, which may
    // return early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QVERIFY(driver.Finished());
    // Without --website the game's page is the README that comes with it.
    const QString readme = QString::fromStdString(g.game.website);
    QVERIFY2(readme.endsWith(QStringLiteral("/README.md")), qPrintable(readme));
    QCOMPARE(opened_, (QStringList{QUrl::fromLocalFile(readme).toString(), QStringLiteral("https://game-icons.net/")}));
    // Three mouse clicks were made, two on links and one on "Back", yet the count must be 1.
    QCOMPARE(g.clicks, 1);
    QVERIFY(!credits->isVisible());
}

QTEST_MAIN(IntroScreenTest)
#include "intro_credits_screens_test.moc"
