/*
 * Builds the main menu: a column of buttons that each run a plain function on the game, and beside
 * it an emblem that gives way to a tutorial panel. The tutorial's buttons change the game's
 * tutorial state and do not touch the widgets. RefreshDisplay copies the flags in
 * tutorial.mainMenu to the widgets when the display number for this tutorial arrives, and the
 * constructor calls it once to set the first state.
 */
#include "program/screens/main_menu_screen.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "context/game.h"
#include "context/sound.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "program/program_start.h"
#include "tutorial/tutorial.h"

namespace varnholt::ui {
namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kButtonLeft = 40;
constexpr int kButtonWidth = 240;
constexpr int kButtonTop = 110;
constexpr int kButtonStep = 50;
constexpr int kPanelLeft = 382;
constexpr int kPanelTop = 120;
// The last of the six buttons ends at 110 + 5 * 50 + 38 = 398, and so does the emblem, at 110 +
// 288. Changing the step or the number of rows needs a new height here.
constexpr QRect kEmblemArea(378, kButtonTop, 240, 288);  // right of the buttons, level with them
}  // namespace

MainMenuScreen::MainMenuScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::MainMenu, QSize(kWidth, kHeight), parent) {
    AddTitle(QStringLiteral("Varnholt"), 34);
    auto* subtitle = new QLabel(QStringLiteral("Lords, castles and dungeons"), this);
    StyleCaption(subtitle, 13, kStoneLight);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setGeometry(kFrameWidth, 66, kWidth - 2 * kFrameWidth, 20);

    AddMenuButton("StartTutorial", "Start the tutorial", 0, &MainMenuStartTutorial);
    AddMenuButton("NewGame", "Start a new game", 1, &MainMenuNewGame);
    AddMenuButton("LoadGame", "Load a game", 2, &MainMenuLoadGame);
    AddMenuButton("Credits", "Credits", 3, &MainMenuCredits);
    AddMenuButton("Website", "Visit our website", 4, &MainMenuWebsite);
    AddMenuButton("Quit", "Quit", 5, &MainMenuQuit);
    // The game's emblem fills the right half; the tutorial's panel takes its place while it shows.
    emblem_ = new QLabel(this);
    emblem_->setObjectName(QStringLiteral("MenuEmblem"));
    emblem_->setGeometry(kEmblemArea);
    // Keeping the proportions can leave the picture smaller than the label in one direction.
    emblem_->setPixmap(context_.pictures.Get("main_menu_emblem.jpg", kEmblemArea.size())
                           .scaled(kEmblemArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    BuildTutorialPanel();
    // Has to come last: RefreshDisplay uses the emblem, the panel, the show button and the pointer
    // without checking for null.
    RefreshDisplay(static_cast<int>(Display::MainMenuTutorial));
}

FlatButton* MainMenuScreen::AddMenuButton(const char* name, const std::string& caption, int row,
                                          void (*action)(Game&)) {
    auto* button = new FlatButton(caption, this, 17);
    button->setObjectName(QString::fromLatin1(name));
    // Rows count from 0; a step of 50 with a height of 38 leaves 12 pixels between buttons.
    button->setGeometry(kButtonLeft, kButtonTop + row * kButtonStep, kButtonWidth, 38);
    // The function pointer is captured by value, so one connection serves whatever action the row
    // was given.
    connect(button, &QPushButton::clicked, this, [this, action] { action(context_.game); });
    return button;
}

void MainMenuScreen::BuildTutorialPanel() {
    tutorialPanel_ = new QWidget(this);
    tutorialPanel_->setObjectName(QStringLiteral("TutorialPanel1"));
    tutorialPanel_->setGeometry(kPanelLeft, kPanelTop, 233, 177);
    tutorialPanel_->setAutoFillBackground(true);
    // The rule finds the panel by its object name, which must stay the same in both places. The
    // sheet goes through LookStyle because @gold is not something Qt's style sheets understand.
    tutorialPanel_->setStyleSheet(
        LookStyle("#TutorialPanel1 { background: rgb(226,210,172); border: 2px solid @gold; }"
                  "QLabel { color: rgb(30,20,10); }"));
    auto* layout = new QVBoxLayout(tutorialPanel_);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    auto* heading = new QLabel(QStringLiteral("Tutorial:"), tutorialPanel_);
    heading->setFont(SerifFont(13));
    auto* text = new QLabel(QString::fromLatin1(kTutorialWelcome), tutorialPanel_);
    text->setWordWrap(true);
    text->setFont(SerifFont(10, false));
    auto* instruction = new QLabel(QString::fromLatin1(kTutorialWelcomeInstruction), tutorialPanel_);
    instruction->setFont(SerifFont(11));
    layout->addWidget(heading);
    // The stretch of 1 gives the text the spare height, which keeps the instruction and the
    // buttons at the bottom.
    layout->addWidget(text, 1);
    layout->addWidget(instruction);
    // Created without a parent; addLayout below hands it over to the panel's layout.
    auto* row = new QHBoxLayout;
    auto* hide = new FlatButton("Hide", tutorialPanel_, 11);
    hide->setObjectName(QStringLiteral("TutorialHide"));
    auto* exit = new FlatButton("Exit", tutorialPanel_, 11);
    exit->setObjectName(QStringLiteral("TutorialExit"));
    row->addWidget(hide);
    row->addWidget(exit);
    layout->addLayout(row);
    connect(hide, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        HideMainMenuTutorial(context_.game);
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        TurnOffTutorial(context_.game);
    });

    // A child of the screen and not of the panel, so that it can be shown while the panel is
    // hidden.
    showTutorial_ = new FlatButton("Show tutorial", this, 10);
    showTutorial_->setObjectName(QStringLiteral("TutorialPanel2"));
    showTutorial_->setGeometry(kFrameWidth + 2, kFrameWidth + 2, 85, 24);
    connect(showTutorial_, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        ShowMainMenuTutorial(context_.game);
    });

    // The pointer stands right of "Start the tutorial" and points left at it.
    hand_ = new TutorialPointer(this, context_.pictures);
    // This puts the pointer at (284, 109), 4 pixels beyond the button's right edge at 280.
    hand_->move(kButtonLeft + kButtonWidth + 4, kButtonTop - 1);
    hand_->SetPicture("tutorialclick_left.jpg");
    // This is the object name given to the button in row 0; renaming that button means changing it
    // here as well.
    hand_->SetTarget("StartTutorial");
}

void MainMenuScreen::keyPressEvent(QKeyEvent* event) {
    // Handled before the base class and not passed on, so Escape does not take the base class's
    // usual path here; other keys do.
    if (event->key() == Qt::Key_Escape) {
        MainMenuEscape(context_.game);
        return;
    }
    ScreenBase::keyPressEvent(event);
}

void MainMenuScreen::RefreshDisplay(int display) {
    if (display != static_cast<int>(Display::MainMenuTutorial)) return;
    const TutorialWidgets& widgets = context_.game.tutorial.mainMenu;
    tutorialPanel_->setVisible(widgets.panel);
    // The panel lies within the emblem's area, so exactly one of the two is shown.
    emblem_->setVisible(!widgets.panel);
    showTutorial_->setVisible(widgets.showButton);
    hand_->setVisible(widgets.pointer);
}

}  // namespace varnholt::ui
