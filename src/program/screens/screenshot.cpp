/*
 * Saves a picture of the game's windows and tells the player how it went. TakeScreenshot picks the
 * folder, has SaveScreenshot compose and write the file, and shows the notice only afterwards. An
 * empty path means failure all the way up, with the reason in the error string.
 */
#include "program/screens/screenshot.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "kit/look.h"
#include "kit/screen_base.h"

namespace varnholt::ui {
namespace {

constexpr int kNoticeMs = 4000;

// A short line over the bottom of the window that goes by itself; it takes no focus and no clicks,
// so the game goes on under it.
void ShowNotice(QWidget& background, const QString& text) {
    // It has no parent, so closing it is what frees it. Being no ScreenBase, it is also left out
    // by WindowPicture, and a second screenshot taken while it is up does not show it.
    auto* notice = new QLabel(text, nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setStyleSheet(LookStyle("background: rgb(20,18,16); color: @gold; border: 1px solid @gold; padding: 6px;"));
    notice->setFont(SerifFont(14));
    // The label needs its final size first, since the move below centres it by its width and lifts
    // it by its height.
    notice->adjustSize();
    const QRect window = background.geometry();
    notice->move(window.center().x() - notice->width() / 2, window.bottom() - notice->height() - 24);
    notice->show();
    // With the notice as the receiver, the timer does nothing if the label is already gone.
    QTimer::singleShot(kNoticeMs, notice, &QWidget::close);
}

}  // namespace

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Only the path is worked out here; SaveScreenshot makes the folder.
    const std::filesystem::path base = pictures.isEmpty() ? fallback : std::filesystem::path(pictures.toStdString());
    return base / "Varnholt";
}

QPixmap WindowPicture(QWidget& background) {
    // This draws the background and the widgets inside it, but not the separate windows over it,
    // which are added one by one below.
    QPixmap picture = background.grab();
    QPainter painter(&picture);
    std::vector<QWidget*> screens;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &background && window->isVisible() && qobject_cast<ScreenBase*>(window))
            screens.push_back(window);
    // The modal screens open one over the other; the active one is the last opened.
    QWidget* active = QApplication::activeModalWidget();
    // Moves the active screen to the end and keeps the others in order: A, B, C with A active
    // becomes B, C, A. With no active modal window nothing moves.
    std::stable_partition(screens.begin(), screens.end(), [active](QWidget* w) { return w != active; });
    // Screen positions are made relative to the background: a screen at (560, 240) over a
    // background at (100, 50) is drawn at (460, 190).
    for (QWidget* screen : screens)
        painter.drawPixmap(screen->geometry().topLeft() - background.geometry().topLeft(), screen->grab());
    return picture;
}

std::filesystem::path SaveScreenshot(QWidget& background, const std::filesystem::path& folder, QString& error) {
    const QString folderName = QString::fromStdString(folder.string());
    // Succeeds as well when the folder already exists.
    if (!QDir().mkpath(folderName)) {
        error = QStringLiteral("the folder %1 cannot be made").arg(folderName);
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = QStringLiteral("varnholt_%1.png").arg(stamp);
    // The stamp is exact only to the second, so further pictures in the same second get _2, _3 and
    // so on instead of overwriting the first.
    for (int n = 2; QFileInfo::exists(QDir(folderName).filePath(name)); ++n)
        name = QStringLiteral("varnholt_%1_%2.png").arg(stamp).arg(n);
    const QString file = QDir(folderName).filePath(name);
    if (!WindowPicture(background).save(file, "PNG")) {
        error = QStringLiteral("%1 cannot be written").arg(file);
        return {};
    }
    return file.toStdString();
}

std::filesystem::path TakeScreenshot(QWidget& background, const std::filesystem::path& fallbackFolder) {
    QString error;
    const std::filesystem::path file = SaveScreenshot(background, ScreenshotFolder(fallbackFolder), error);
    if (file.empty()) {
        qWarning("varnholt: no screenshot: %s", qPrintable(error));
        ShowNotice(background, QStringLiteral("No screenshot: %1").arg(error));
        return {};
    }
    ShowNotice(background, QStringLiteral("Screenshot saved: %1").arg(QString::fromStdString(file.string())));
    return file;
}

}  // namespace varnholt::ui
