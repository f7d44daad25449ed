/*
 * Shows and edits two groups of settings that live in separate files: the three switches in
 * `data_` and the player settings in `settings_`. The constructor only builds the controls;
 * LoadSettings then reads both files and fills them in, and its result tells whether the window
 * can be used. From then on the controls write straight into the two members, and SaveAndExit puts
 * both on disk before it closes the window. Leaving by any other way drops the changes, and each
 * accepted close ends in the Closed signal.
 */
#include "settings/screens/settings_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSlider>
#include <array>

#include "files/window_scale.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "startup/settings_file.h"

namespace varnholt::settings {
namespace {

using ui::kGold;
using ui::kStoneDark;

// Layout of the 439 x 375 window.
constexpr QRect kTitlePanel(24, 20, 391, 46);
constexpr QRect kText(40, 82, 359, 44);
// The switch rows start at 146, 188 and 230, so the last box ends at 256, above the player
// settings at 290.
constexpr int kFirstRow = 146;
constexpr int kRowStep = 42;
constexpr int kBoxSize = 26;
constexpr int kBoxLeft = 112;
constexpr int kLabelLeft = 152;
constexpr int kLabelWidth = 190;
constexpr QRect kBannerLeft(30, 136, 40, 134);
constexpr QRect kBannerRight(369, 136, 40, 134);
constexpr int kUpperBar = 132;
constexpr int kSettingsTop = 290;  // the settings file's rows, below the three switches
constexpr int kLowerBar = 478;
constexpr QSize kButton(192, 44);
constexpr int kButtonMargin = 22;
constexpr int kButtonsTop = 500;

// The scale list: what each entry writes to the settings file.
constexpr std::array<const char*, 6> kScaleChoices{"auto", "fit", "1", "2", "3", "4"};
// Runs in step with kScaleChoices: the position in the list is the index into both arrays, so an
// entry has to be added or moved in both.
constexpr std::array<const char*, 6> kScaleCaptions{"Automatic", "Fit the screen", "1x", "2x", "3x", "4x"};

const char* const kSliderStyle =
    "QSlider::groove:horizontal { height: 6px; background: rgb(48,44,40); border: 1px solid rgb(112,104,94); }"
    "QSlider::sub-page:horizontal { background: rgb(150,118,52); }"
    "QSlider::handle:horizontal { width: 12px; margin: -6px 0; background: rgb(201,162,74); "
    "border: 1px solid rgb(30,20,10); }";

// Parts of the game's generated hall picture: a stretch of plain wall and one of its banners.
constexpr const char* kHallPicture = "background.jpg";
// Both rectangles are measured in the hall picture, not in the window; drawing scales them to the
// panel and banner areas above.
constexpr QRect kHallWall(300, 470, 430, 52);
constexpr QRect kHallBanner(58, 40, 122, 394);

// A switch drawn as a small stone plate with a gold tick; the whole plate takes the click.
class SwitchBox : public QCheckBox {
public:
    explicit SwitchBox(QWidget* parent) : QCheckBox(parent) {
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the box when the pointer enters or leaves. Without it the highlight,
        // which paintEvent takes from underMouse(), could stay out of date.
        setAttribute(Qt::WA_Hover);
    }

protected:
    // The base class takes clicks only where the style would draw its own box and text, which need
    // not match the plate painted here.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Keyboard focus lights the plate as the pointer does, so the box that the space key would
        // switch can be seen.
        const bool hot = underMouse() || hasFocus();
        // The inset leaves room for the border, whose pen is up to 2 wide and is centred on the
        // edge. A 26 pixel box gives a plate of 23 by 23.
        const QRectF plate = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QLinearGradient stone(plate.topLeft(), plate.bottomRight());
        stone.setColorAt(0, QColor(48, 44, 40));
        stone.setColorAt(1, QColor(18, 16, 14));
        p.setBrush(stone);
        p.setPen(QPen(hot ? kGold.lighter(130) : kGold.darker(130), hot ? 2 : 1.5));
        p.drawRoundedRect(plate, 3, 3);
        if (!isChecked()) return;
        QPainterPath tick;
        // The plate is square, so its width serves for the heights too. At 23 wide the tick starts
        // about 5 pixels in from the left and 12 down.
        const qreal w = plate.width();
        tick.moveTo(plate.left() + w * 0.22, plate.top() + w * 0.52);
        tick.lineTo(plate.left() + w * 0.42, plate.top() + w * 0.74);
        tick.lineTo(plate.left() + w * 0.80, plate.top() + w * 0.24);
        // drawPath also fills the shape with the current brush, so the stone gradient would
        // otherwise show as a wedge inside the tick.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold.lighter(125), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
};

QString Text(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// Builds the window without reading any file; LoadSettings has to run before the controls show
// real values. `pictures_` is made from the member `folders_` and not from the parameter, so
// `folders_` has to stay declared before it.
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

    // Box and label are null until AddSwitch creates them. The last entry says which flag of
    // `data_` the row edits, so the same code can serve all three rows.
    music_ = {nullptr, nullptr, "Music (On)", "Music (Off)", &GeneralData::music};
    sound_ = {nullptr, nullptr, "Sound (On)", "Sound (Off)", &GeneralData::sound};
    tooltips_ = {nullptr, nullptr, "Tool-tips (On)", "Tool-tips (Off)", &GeneralData::tooltips};
    AddSwitch(music_, "Music", kFirstRow);
    AddSwitch(sound_, "Sound", kFirstRow + kRowStep);
    AddSwitch(tooltips_, "Tooltips", kFirstRow + 2 * kRowStep);
    // The sound label carries its longer caption only until the settings are first shown.
    sound_.label->setText(QStringLiteral("Sound effects (On)"));

    AddPlayerSettings();

    auto* exit = new ui::FlatButton("Exit without saving", this, 15);
    exit->setObjectName(QStringLiteral("ExitButton"));
    exit->setGeometry(kButtonMargin, kButtonsTop, kButton.width(), kButton.height());
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    // The doubled ampersand shows as a single one; Qt would take a lone one as the mark of a
    // shortcut key.
    auto* save = new ui::FlatButton("Save changes && Exit", this, 15);
    save->setObjectName(QStringLiteral("SaveButton"));
    save->setGeometry(kWidth - kButtonMargin - kButton.width(), kButtonsTop, kButton.width(), kButton.height());
    connect(save, &QPushButton::clicked, this, &TVarnholtSettingsF::SaveAndExit);
}

// The click handler keeps a reference to `row`, so the row has to live as long as its box. That
// holds for the three members passed in; a local Switch would leave the reference dangling.
void TVarnholtSettingsF::AddSwitch(Switch& row, const char* name, int top) {
    row.box = new SwitchBox(this);
    row.box->setObjectName(Text(name) + QStringLiteral("Check"));
    row.box->setGeometry(kBoxLeft, top, kBoxSize, kBoxSize);
    row.label = new QLabel(this);
    row.label->setObjectName(Text(name) + QStringLiteral("Label"));
    ui::StyleCaption(row.label, 17);
    // Starting 4 pixels higher and being 8 taller gives the label the same middle line as the box.
    row.label->setGeometry(kLabelLeft, top - 4, kLabelWidth, kBoxSize + 8);
    // A click takes effect in memory at once; nothing is written before "Save changes & Exit".
    connect(row.box, &QCheckBox::toggled, this, [this, &row](bool on) {
        // The handler runs on each change of state, also one made by code, which is why
        // ShowSettings blocks the signal while it fills the boxes.
        data_.*row.flag = on;
        ShowSwitch(row);
    });
}

void TVarnholtSettingsF::AddPlayerSettings() {
    // Returns the label so that a caller can move or restyle it, as the autosave caption and the
    // volume figures do.
    auto caption = [this](const char* name, const char* text, int top) {
        auto* label = new QLabel(Text(text), this);
        label->setObjectName(Text(name) + QStringLiteral("Label"));
        ui::StyleCaption(label, 15);
        label->setGeometry(60, top - 2, 150, 30);
        return label;
    };
    int top = kSettingsTop;
    caption("FullScreen", "Full screen", top);
    fullScreen_ = new SwitchBox(this);
    fullScreen_->setObjectName(QStringLiteral("FullScreenCheck"));
    fullScreen_->setGeometry(220, top, kBoxSize, kBoxSize);
    connect(fullScreen_, &QCheckBox::toggled, this, [this](bool on) { settings_.fullScreen = on; });
    // Autosave shares the row with full screen, so its caption is moved from the usual left edge
    // at 60 to 262.
    caption("Autosave", "Autosave", top)->move(262, top - 2);
    autosave_ = new SwitchBox(this);
    autosave_->setObjectName(QStringLiteral("AutosaveCheck"));
    autosave_->setGeometry(360, top, kBoxSize, kBoxSize);
    connect(autosave_, &QCheckBox::toggled, this, [this](bool on) { settings_.autosave = on; });

    // With steps of 44 the rows lie at 290, 334, 378 and 422, which keeps the last one above the
    // lower bar at 478.
    top += 44;
    caption("Scale", "Window scale", top);
    scale_ = new QComboBox(this);
    scale_->setObjectName(QStringLiteral("ScaleList"));
    scale_->setGeometry(220, top, 166, 28);
    scale_->setFont(ui::SerifFont(13));
    scale_->setStyleSheet(ui::LookStyle(
        "QComboBox { background: rgb(48,44,40); color: white; border: 1px solid @gold; padding-left: 6px; }"
        "QComboBox QAbstractItemView { background: rgb(48,44,40); color: white; "
        "selection-background-color: rgb(122,24,24); }"));
    // The entries are added before the handler is connected. The first one added becomes the
    // current entry and signals it, which would otherwise set the scale to "auto".
    for (const char* text : kScaleCaptions) scale_->addItem(Text(text));
    connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Qt reports -1 when no entry is current, and that must not be used as an index.
        if (index < 0 || index >= static_cast<int>(kScaleChoices.size())) return;
        // A text that does not parse leaves the scale as it was.
        if (const auto scale = ParseScaleSetting(kScaleChoices[static_cast<std::size_t>(index)]))
            settings_.scale = *scale;
    });

    // Describes one volume row, so that a single loop builds both. `slider` points to the window's
    // member that receives the new slider, and `value` names the setting it changes.
    struct Volume {
        const char* name;
        const char* text;
        QSlider** slider;
        int PlayerSettings::*value;
    };
    for (const Volume& v :
         {Volume{"MusicVolume", "Music volume", &musicVolume_, &PlayerSettings::musicVolume},
          Volume{"EffectsVolume", "Effects volume", &effectsVolume_, &PlayerSettings::effectsVolume}}) {
        top += 44;
        caption(v.name, v.text, top);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(Text(v.name));
        slider->setRange(0, kMaxVolume);
        slider->setPageStep(10);
        slider->setStyleSheet(Text(kSliderStyle));
        slider->setGeometry(220, top + 4, 124, 22);
        // The value beside the slider, so that the caption keeps its width.
        QLabel* value = caption(v.name, "100", top);
        // caption() has already given this label the name of the caption beside it, such as
        // "MusicVolumeLabel". The new name keeps the two apart for a search by object name.
        value->setObjectName(Text(v.name) + QStringLiteral("Value"));
        value->setGeometry(350, top - 2, 40, 30);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // `v` is captured by copy, because the list it comes from is gone once the loop ends while
        // the slider goes on calling this handler.
        connect(slider, &QSlider::valueChanged, this, [this, value, v](int percent) {
            settings_.*v.value = percent;
            value->setText(QString::number(percent));
        });
        *v.slider = slider;
    }
}

// Fills the controls from `settings_` with their signals on, so the handlers write into
// `settings_` while this runs. The order of the steps and the copy below keep the values that were
// read.
void TVarnholtSettingsF::ShowPlayerSettings() {
    fullScreen_->setChecked(settings_.fullScreen);
    autosave_->setChecked(settings_.autosave);
    // The list is matched by the text that would stand in the file. If no entry matches, the list
    // is not moved and its handler does not touch the scale.
    const std::string scale = ScaleSettingText(settings_.scale);
    for (std::size_t i = 0; i < kScaleChoices.size(); ++i)
        if (scale == kScaleChoices[i]) scale_->setCurrentIndex(static_cast<int>(i));
    // A whole scale above the list's largest is kept as it is until another entry is chosen.
    const PlayerSettings read = settings_;
    // A slider forces its value into 0 to kMaxVolume, and the handler stores that figure in
    // `settings_`. Both sliders are therefore set from the copy, which is put back afterwards.
    musicVolume_->setValue(read.musicVolume);
    effectsVolume_->setValue(read.effectsVolume);
    settings_ = read;
}

std::filesystem::path TVarnholtSettingsF::settingsFile() const { return folders_.ConfigFile(kSettingsFileName); }

std::filesystem::path TVarnholtSettingsF::file() const { return folders_.UserFile(kGeneralDataFileName); }

// Returns false only when the switches' file cannot be read; the controls are then left unfilled
// and nothing is written. Problems in the player settings are shown to the user but do not stop
// the window.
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
    // Reached even when the write just above failed: the error has been shown by then, and the
    // switches still work from memory.
    ShowSettings();
    // The settings file: a value that cannot be used shows its default, and the file is only
    // rewritten by "Save changes & Exit".
    const ui::SettingsRead read = ui::ReadSettingsFile(settingsFile());
    settings_ = read.settings;
    // All problems are gathered into one message, so several bad values do not open one box after
    // another.
    QString problems;
    for (const std::string& problem : read.problems) problems += QString::fromStdString(problem) + QLatin1Char('\n');
    if (!problems.isEmpty()) ShowError(problems);
    ShowPlayerSettings();
    return true;
}

void TVarnholtSettingsF::ShowSettings() {
    for (Switch* row : {&music_, &sound_, &tooltips_}) {
        // Blocks the box for one pass of the loop only. With the handler silent the label would
        // keep its old text, hence the explicit ShowSwitch call.
        const QSignalBlocker quiet(row->box);
        row->box->setChecked(data_.*row->flag);
        ShowSwitch(*row);
    }
}

// Takes the state from the box and not from `data_`, so the box has to be set first.
void TVarnholtSettingsF::ShowSwitch(Switch& row) {
    row.label->setText(Text(row.box->isChecked() ? row.onText : row.offText));
}

// Writes the switches first and the player settings second, and closes only when both writes
// succeed. After either failure the values stay in memory, so pressing the button again repeats
// both writes.
void TVarnholtSettingsF::SaveAndExit() {
    for (Switch* row : {&music_, &sound_, &tooltips_}) {
        // Reads the boxes once more, so that what is written matches what the window shows.
        data_.*row->flag = row->box->isChecked();
        ShowSwitch(*row);
    }
    // A failed write keeps the window open: the old file is intact and the player may try again.
    if (!Write(QStringLiteral("The previous file is unchanged and your changes are not saved yet."))) return;
    // An empty string means success, here as in Write.
    if (const std::string error = ui::WriteSettingsFile(settingsFile(), settings_); !error.empty()) {
        ShowError(QStringLiteral("The settings could not be saved: %1.\nYour changes are not saved yet.")
                      .arg(QString::fromStdString(error)));
        return;
    }
    close();
}

// Writes `data_` and returns whether it worked. The caller supplies the closing sentence of the
// error message, since what a failure means differs between loading and saving.
bool TVarnholtSettingsF::Write(const QString& afterFailure) {
    const auto path = file();
    const std::string error = WriteGeneralDataFile(path, data_);
    if (error.empty()) return true;
    // Passing the three texts in one arg call fills all places at once, so a "%1" inside a path or
    // an error text is not taken for a place to fill.
    ShowError(QStringLiteral("The settings file \"%1\" could not be written: %2.\n%3")
                  .arg(QString::fromStdString(path.string()), QString::fromStdString(error), afterFailure));
    return false;
}

// exec() returns only when the box is dismissed, so callers carry on after the player has seen the
// message.
void TVarnholtSettingsF::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnholt settings"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

void TVarnholtSettingsF::CentreOnScreen() {
    // Without a primary screen the window stays where it is. The available area leaves out space
    // taken by task bars and docks.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Paints from back to front: black ground, title panel, banners, bars, stone frame, corners and
// last a thin outline. Moving a step can hide what was drawn before it.
void TVarnholtSettingsF::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The title panel: a stretch of the hall's wall, darkened so the gold caption reads well.
    const QPixmap hall = pictures_.Get(kHallPicture, QSize(1024, 768));
    // The parts are cut from fixed places, so a picture that is too small is not used. The title
    // panel then shows only its dark tint and border, and the banners are left out.
    const bool hallFound = hall.width() >= kHallWall.right() && hall.height() >= kHallBanner.bottom();
    if (hallFound) p.drawPixmap(kTitlePanel, hall, kHallWall);
    p.fillRect(kTitlePanel, QColor(0, 0, 0, 110));
    p.setPen(QPen(kGold.darker(140), 1));
    // A pen 1 wide draws the right and bottom edges one pixel outside the rectangle, so it is made
    // one smaller to stay within the panel.
    p.drawRect(kTitlePanel.adjusted(0, 0, -1, -1));

    // The hall's banners hang on either side of the switches.
    if (hallFound) {
        p.drawPixmap(kBannerLeft, hall, kHallBanner);
        p.drawPixmap(kBannerRight, hall, kHallBanner);
    }

    // Ornamental bars above the switches and above the buttons.
    const QPixmap bar = pictures_.Get("ornament_hbar.jpg", QSize(96, 12));
    // The bar is repeated between margins of 96 on both sides and takes its height from the
    // picture, so it is not cut or stretched vertically.
    for (int y : {kUpperBar, kLowerBar}) p.drawTiledPixmap(QRect(96, y, kWidth - 2 * 96, bar.height()), bar);

    ui::PaintStoneFrame(p, rect());
    const QPixmap corner = pictures_.Get("ornament_corner.jpg", QSize(24, 24));
    // Worked out from the size the picture really has, so the right and bottom corners sit flush
    // with the edges whatever size that is.
    const int far = kWidth - corner.width();
    const int low = kHeight - corner.height();
    for (QPoint at : {QPoint(0, 0), QPoint(far, 0), QPoint(0, low), QPoint(far, low)}) p.drawPixmap(at, corner);
    p.setPen(QPen(kStoneDark, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The exit button, Escape, a successful save and a close request from the system all end here. The
// close is accepted without asking about unsaved changes.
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
    // Other keys go on to the base class, which keeps Qt's usual handling for them.
    QWidget::keyPressEvent(event);
}

}  // namespace varnholt::settings
