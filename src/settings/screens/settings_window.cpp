#include "settings/screens/settings_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "core/screens/flat_button.h"
#include "core/screens/look.h"

namespace varnholt::settings {
namespace {

using ui::kGold;
using ui::kStoneDark;

// Layout of the 439 x 375 window.
constexpr QRect kTitlePanel(24, 20, 391, 46);
constexpr QRect kText(40, 82, 359, 44);
constexpr int kFirstRow = 146;
constexpr int kRowStep = 42;
constexpr int kBoxSize = 26;
constexpr int kBoxLeft = 112;
constexpr int kLabelLeft = 152;
constexpr int kLabelWidth = 190;
constexpr QRect kBannerLeft(30, 136, 40, 134);
constexpr QRect kBannerRight(369, 136, 40, 134);
constexpr int kUpperBar = 132;
constexpr int kLowerBar = 278;
constexpr QSize kButton(192, 44);
constexpr int kButtonMargin = 22;
constexpr int kButtonsTop = 300;

// Parts of the game's generated hall picture: a stretch of plain wall and one of its banners.
constexpr const char* kHallPicture = "background.jpg";
constexpr QRect kHallWall(300, 470, 430, 52);
constexpr QRect kHallBanner(58, 40, 122, 394);

// A switch drawn as a small stone plate with a gold tick; the whole plate takes the click.
class SwitchBox : public QCheckBox {
public:
    explicit SwitchBox(QWidget* parent) : QCheckBox(parent) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool hot = underMouse() || hasFocus();
        const QRectF plate = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QLinearGradient stone(plate.topLeft(), plate.bottomRight());
        stone.setColorAt(0, QColor(48, 44, 40));
        stone.setColorAt(1, QColor(18, 16, 14));
        p.setBrush(stone);
        p.setPen(QPen(hot ? kGold.lighter(130) : kGold.darker(130), hot ? 2 : 1.5));
        p.drawRoundedRect(plate, 3, 3);
        if (!isChecked()) return;
        QPainterPath tick;
        const qreal w = plate.width();
        tick.moveTo(plate.left() + w * 0.22, plate.top() + w * 0.52);
        tick.lineTo(plate.left() + w * 0.42, plate.top() + w * 0.74);
        tick.lineTo(plate.left() + w * 0.80, plate.top() + w * 0.24);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold.lighter(125), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
};

QString Text(const char* text) { return QString::fromLatin1(text); }

}  // namespace

TVarnholtSettingsF::TVarnholtSettingsF(const Folders& folders, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), folders_(folders), pictures_(folders_) {
    setObjectName(QStringLiteral("TVarnholtSettingsF"));
    setWindowTitle(QStringLiteral("VarnholtSettingsF"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* title = new QLabel(QStringLiteral("Game settings:"), this);
    title->setObjectName(QStringLiteral("TitlePanel"));
    ui::StyleCaption(title, 24, kGold.lighter(125));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(kTitlePanel);

    auto* text = new QLabel(QStringLiteral("With this program you can change some of the settings of Varnholt:"), this);
    text->setObjectName(QStringLiteral("Text"));
    ui::StyleCaption(text, 15);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setGeometry(kText);

    music_ = {nullptr, nullptr, "Music (On)", "Music (Off)", &GeneralData::music};
    sound_ = {nullptr, nullptr, "Sound (On)", "Sound (Off)", &GeneralData::sound};
    tooltips_ = {nullptr, nullptr, "Tool-tips (On)", "Tool-tips (Off)", &GeneralData::tooltips};
    AddSwitch(music_, "Music", kFirstRow);
    AddSwitch(sound_, "Sound", kFirstRow + kRowStep);
    AddSwitch(tooltips_, "Tooltips", kFirstRow + 2 * kRowStep);
    // The sound label carries its longer caption only until the settings are first shown.
    sound_.label->setText(QStringLiteral("Sound effects (On)"));

    auto* exit = new ui::FlatButton("Exit without saving", this, 15);
    exit->setObjectName(QStringLiteral("ExitButton"));
    exit->setGeometry(kButtonMargin, kButtonsTop, kButton.width(), kButton.height());
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    auto* save = new ui::FlatButton("Save changes && Exit", this, 15);
    save->setObjectName(QStringLiteral("SaveButton"));
    save->setGeometry(kWidth - kButtonMargin - kButton.width(), kButtonsTop, kButton.width(), kButton.height());
    connect(save, &QPushButton::clicked, this, &TVarnholtSettingsF::SaveAndExit);
}

void TVarnholtSettingsF::AddSwitch(Switch& row, const char* name, int top) {
    row.box = new SwitchBox(this);
    row.box->setObjectName(Text(name) + QStringLiteral("Check"));
    row.box->setGeometry(kBoxLeft, top, kBoxSize, kBoxSize);
    row.label = new QLabel(this);
    row.label->setObjectName(Text(name) + QStringLiteral("Label"));
    ui::StyleCaption(row.label, 17);
    row.label->setGeometry(kLabelLeft, top - 4, kLabelWidth, kBoxSize + 8);
    // A click takes effect in memory at once; nothing is written before "Save changes & Exit".
    connect(row.box, &QCheckBox::toggled, this, [this, &row](bool on) {
        data_.*row.flag = on;
        ShowSwitch(row);
    });
}

std::filesystem::path TVarnholtSettingsF::file() const { return folders_.UserFile(kGeneralDataFileName); }

bool TVarnholtSettingsF::LoadSettings() {
    const auto path = file();
    GeneralDataReadResult result = ReadGeneralDataFile(path);
    if (result.status == GeneralDataStatus::Failed) {
        ShowError(QStringLiteral("The settings file \"%1\" could not be read: %2.\n"
                                 "The settings program leaves that file as it is and ends.")
                      .arg(QString::fromStdString(path.string()), QString::fromStdString(result.error)));
        return false;
    }
    data_ = result.data;
    // An older file without the switches, or none at all: the switches are on, written at once.
    if (result.status != GeneralDataStatus::Read) Write(QStringLiteral("The previous file, if any, is unchanged."));
    ShowSettings();
    return true;
}

void TVarnholtSettingsF::ShowSettings() {
    for (Switch* row : {&music_, &sound_, &tooltips_}) {
        const QSignalBlocker quiet(row->box);
        row->box->setChecked(data_.*row->flag);
        ShowSwitch(*row);
    }
}

void TVarnholtSettingsF::ShowSwitch(Switch& row) {
    row.label->setText(Text(row.box->isChecked() ? row.onText : row.offText));
}

void TVarnholtSettingsF::SaveAndExit() {
    for (Switch* row : {&music_, &sound_, &tooltips_}) {
        data_.*row->flag = row->box->isChecked();
        ShowSwitch(*row);
    }
    // A failed write keeps the window open: the old file is intact and the player may try again.
    if (Write(QStringLiteral("The previous file is unchanged and your changes are not saved yet."))) close();
}

bool TVarnholtSettingsF::Write(const QString& afterFailure) {
    const auto path = file();
    const std::string error = WriteGeneralDataFile(path, data_);
    if (error.empty()) return true;
    ShowError(QStringLiteral("The settings file \"%1\" could not be written: %2.\n%3")
                  .arg(QString::fromStdString(path.string()), QString::fromStdString(error), afterFailure));
    return false;
}

void TVarnholtSettingsF::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnholt settings"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

void TVarnholtSettingsF::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TVarnholtSettingsF::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The title panel: a stretch of the hall's wall, darkened so the gold caption reads well.
    const QPixmap hall = pictures_.Get(kHallPicture, QSize(1024, 768));
    const bool hallFound = hall.width() >= kHallWall.right() && hall.height() >= kHallBanner.bottom();
    if (hallFound) p.drawPixmap(kTitlePanel, hall, kHallWall);
    p.fillRect(kTitlePanel, QColor(0, 0, 0, 110));
    p.setPen(QPen(kGold.darker(140), 1));
    p.drawRect(kTitlePanel.adjusted(0, 0, -1, -1));

    // The hall's banners hang on either side of the switches.
    if (hallFound) {
        p.drawPixmap(kBannerLeft, hall, kHallBanner);
        p.drawPixmap(kBannerRight, hall, kHallBanner);
    }

    // Ornamental bars above the switches and above the buttons.
    const QPixmap bar = pictures_.Get("ornament_hbar.jpg", QSize(96, 12));
    for (int y : {kUpperBar, kLowerBar}) p.drawTiledPixmap(QRect(96, y, kWidth - 2 * 96, bar.height()), bar);

    ui::PaintStoneFrame(p, rect());
    const QPixmap corner = pictures_.Get("ornament_corner.jpg", QSize(24, 24));
    const int far = kWidth - corner.width();
    const int low = kHeight - corner.height();
    for (QPoint at : {QPoint(0, 0), QPoint(far, 0), QPoint(0, low), QPoint(far, low)}) p.drawPixmap(at, corner);
    p.setPen(QPen(kStoneDark, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TVarnholtSettingsF::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void TVarnholtSettingsF::keyPressEvent(QKeyEvent* event) {
    // Escape leaves without saving, as "Exit without saving" does.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varnholt::settings
