/*
 * Builds the scenario selection once in the constructor and afterwards only moves data between its
 * widgets and the shared game state. A click goes to a rule function working on context_.game, and
 * ShowState then copies the outcome back into the pages, the page button and the pictures, so the
 * widgets keep no choice of their own. The custom scenario's name has several ways in (typing, the
 * list, the completion), and each of them writes newGame.customName. OnOpening brings the name
 * box, the list of the user folder and the pictures up to date with the game.
 */
#include "program/screens/select_map_screen.h"

#include <QCompleter>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringListModel>

#include "context/game.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"
#include "program/custom_scenarios.h"
#include "program/scenario_choice.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPageTop = 112;
constexpr int kPageHeight = 410;
// Three buttons of 224 and two gaps of 28 make a grid 728 wide; four rows of 76 with gaps of 24,
// starting at 6, end at 382, inside the page height of 410.
constexpr QSize kScenarioButton(224, 76);
constexpr int kColumns = 3;
constexpr int kColumnGap = 28;
constexpr int kRowGap = 24;
constexpr int kCornerSize = 17;

// The invisible corner: a press hands over to the rule, nothing is drawn.
class HiddenCorner : public QWidget {
public:
    HiddenCorner(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Other buttons do nothing here, and since the base handler is not called the press does
        // not travel on to the screen behind.
        if (event->button() == Qt::LeftButton) pressed_();
    }

private:
    std::function<void()> pressed_;
};

QLabel* AddText(QWidget* parent, const std::string& text, int pixelSize, QRect geometry, bool bold = true,
                const QColor& colour = Qt::white) {
    auto* label = new QLabel(CaptionText(text), parent);
    StyleCaption(label, pixelSize, colour);
    // Replaces the font after StyleCaption has run, for running text that should not be bold.
    if (!bold) label->setFont(SerifFont(pixelSize, false));
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

ScenarioChoiceScreen::ScenarioChoiceScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::ScenarioChoice, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kSelectMapTitle), 26);
    BuildLegend();

    // Both pages get the same place below, so ShowState must keep one of them hidden.
    page1_ = new QWidget(this);
    page1_->setObjectName(QStringLiteral("Page1"));
    page2_ = new QWidget(this);
    page2_->setObjectName(QStringLiteral("Page2"));
    for (QWidget* page : {page1_, page2_})
        page->setGeometry(kFrameWidth, kPageTop, kWidth - 2 * kFrameWidth, kPageHeight);

    // Page 1: scenarios 1..12 in three columns; page 2: the bonus scenario above the custom box.
    const int gridWidth = kColumns * kScenarioButton.width() + (kColumns - 1) * kColumnGap;
    // With the frame taken off on both sides and added again by the page's own position, the grid
    // starts 36 pixels from the screen's edge: (800 - 728) / 2.
    const int gridLeft = (page1_->width() - gridWidth) / 2;
    for (int k = 1; k <= kScenarioCount; ++k) {
        const bool bonus = k == kScenarioCount;
        auto* button = new PictureButton(ScenarioAt(k).caption, bonus ? page2_ : page1_, 16);
        button->setObjectName(QStringLiteral("Scenario%1").arg(k));
        if (bonus) {
            button->setGeometry((page2_->width() - kScenarioButton.width()) / 2, 6, kScenarioButton.width(),
                                kScenarioButton.height());
        } else {
            // Scenarios count from 1, columns and rows from 0: scenario 5 gives column 4 % 3 = 1
            // and row 4 / 3 = 1, so it sits at gridLeft + 252 and 6 + 100 = 106.
            const int column = (k - 1) % kColumns;
            const int row = (k - 1) / kColumns;
            button->setGeometry(gridLeft + column * (kScenarioButton.width() + kColumnGap),
                                6 + row * (kScenarioButton.height() + kRowGap), kScenarioButton.width(),
                                kScenarioButton.height());
        }
        // The number is captured by value, because k changes as the loop goes on while the button
        // keeps its own scenario.
        connect(button, &QPushButton::clicked, this, [this, k] {
            ChooseScenario(context_.game, k);
            ShowState();
        });
        // Every slot has to be filled here, as ShowState walks through all of them without
        // checking for null.
        scenarios_[static_cast<std::size_t>(k - 1)] = button;
    }
    BuildCustomBox();

    pageButton_ = new FlatButton(kNextPage, this, 16);
    pageButton_->setObjectName(QStringLiteral("PageButton"));
    // Ends 24 pixels inside the frame at the right and, with 62 - 38 = 24, at the bottom; "Back"
    // mirrors it on the left.
    pageButton_->setGeometry(kWidth - kFrameWidth - 24 - 170, kHeight - kFrameWidth - 62, 170, 38);
    connect(pageButton_, &QPushButton::clicked, this, [this] {
        ToggleScenarioPage(context_.game);
        ShowState();
    });
    auto* back = new FlatButton("Back", this, 16);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry(kFrameWidth + 24, kHeight - kFrameWidth - 62, 170, 38);
    connect(back, &QPushButton::clicked, this, [this] { ScenarioSelectionBack(context_.game); });

    auto* corner = new HiddenCorner(this, [this] {
        HiddenUnlock(context_.game);
        ShowState();
    });
    corner->setObjectName(QStringLiteral("HiddenUnlock"));
    corner->setGeometry(kWidth - kCornerSize, 0, kCornerSize, kCornerSize);
    // Lifts the corner above the widgets made so far, so that none of them takes its press.
    corner->raise();
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::SelectMap, QPoint(800 - kFrameWidth - 245, 330));
}

// Each label gets its geometry before its picture, because the picture is requested at the label's
// size.
void ScenarioChoiceScreen::BuildLegend() {
    const int top = kFrameWidth + 48;
    auto* available = new QLabel(this);
    available->setGeometry(240, top, 40, 22);
    available->setScaledContents(true);
    available->setPixmap(context_.pictures.Get(kPlayablePicture, available->size()));
    AddText(this, "Available", 14, QRect(288, top, 120, 22));
    auto* locked = new QLabel(this);
    locked->setGeometry(430, top, 40, 22);
    locked->setScaledContents(true);
    locked->setPixmap(context_.pictures.Get(kLockedPicture, locked->size()));
    AddText(this, "Not available:", 14, QRect(478, top, 140, 22));
}

// Lays the box out downwards with a running y, from 76 + 40 = 116, below the bonus button that
// ends at 82. It reads the size of page2_, so the constructor has to place the pages first.
void ScenarioChoiceScreen::BuildCustomBox() {
    const int left = 90;
    const int width = page2_->width() - 2 * left;
    int y = kScenarioButton.height() + 40;
    AddText(page2_, "Play custom made scenario:", 18, QRect(left, y, width, 26), true, kGold.lighter(120));
    y += 34;
    AddText(page2_,
            "There are official game editors available from our website that allow you to create your own "
            "scenarios. To play custom scenarios enter their filename below and click on \"Play\".",
            14, QRect(left, y, width, 62), false);
    y += 74;
    customName_ = new QLineEdit(page2_);
    customName_->setObjectName(QStringLiteral("CustomName"));
    customName_->setFont(SerifFont(15, false));
    customName_->setGeometry(left, y, width - 150, 32);
    customName_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid rgb(112,104,94); "
        "padding: 2px 6px; }"));
    // textEdited reports the user's typing but not setText, so filling the box from code does not
    // come back through here. Code that sets the text must store the name itself if it is a new
    // one.
    connect(customName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The name becomes a file name, which the system spells in UTF-8.
        context_.game.newGame.customName = text.toUtf8().toStdString();
    });
    auto* play = new FlatButton("Play!", page2_, 16);
    play->setObjectName(QStringLiteral("PlayCustom"));
    play->setGeometry(left + width - 136, y - 2, 136, 36);
    connect(play, &QPushButton::clicked, this, [this] {
        PlayCustomScenario(context_.game);
        ShowState();
    });
    y += 44;
    AddText(page2_, "Please enter the filename without any file extensions and click the \"Play!\" button.", 13,
            QRect(left, y, width, 40), false, kStoneLight);

    // The scenarios in the user folder (the scenario editor saves there): the box completes their
    // names, and a click in the list puts one into the box, a double click plays it.
    y += 42;
    customList_ = new QListWidget(page2_);
    customList_->setObjectName(QStringLiteral("CustomScenarios"));
    // The list takes what is left of the page: y has reached 310, so its height is 410 - 310 - 4 =
    // 96.
    customList_->setGeometry(left, y, width, page2_->height() - y - 4);
    customList_->setFont(SerifFont(13, false));
    customList_->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(16,14,12); color: white; border: 2px solid rgb(112,104,94); }"
                       "QListWidget::item { padding: 2px 6px; }"
                       "QListWidget::item:hover { color: rgb(231,196,110); }"
                       "QListWidget::item:selected { background: rgb(122,24,24); color: white; }"));
    // Takes the name from the item's data, since the visible text may have the title behind it.
    // The game's copy is written here because setText does not emit textEdited.
    auto choose = [this](QListWidgetItem* item) {
        const QString name = item->data(Qt::UserRole).toString();
        customName_->setText(name);
        context_.game.newGame.customName = name.toUtf8().toStdString();
    };
    connect(customList_, &QListWidget::itemClicked, this, choose);
    connect(customList_, &QListWidget::itemDoubleClicked, this, [this, choose](QListWidgetItem* item) {
        // The name is stored before the rule runs, so playing does not depend on an earlier single
        // click having been handled.
        choose(item);
        PlayCustomScenario(context_.game);
        ShowState();
    });
    // The completer reads this model, so ListCustomScenarios can exchange the names without
    // building a new completer.
    customNames_ = new QStringListModel(this);
    auto* completer = new QCompleter(customNames_, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    customName_->setCompleter(completer);
    // The completer puts its pick into the box without a textEdited signal, so the name is stored
    // here as well.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { context_.game.newGame.customName = name.toUtf8().toStdString(); });
}

void ScenarioChoiceScreen::ListCustomScenarios() {
    // Clearing deletes the old items, which the list owns; without it each opening would add the
    // same scenarios again.
    customList_->clear();
    QStringList names;
    for (const ScenarioListing& listing : ListScenarios(context_.game.folders.user)) {
        // A file name, which the system spells in UTF-8; the title is a text of the game's own.
        const QString name = QString::fromStdString(listing.name);
        names << name;
        const QString title = FromGameText(listing.title);
        // An item made with the list as parent adds itself to it. A scenario "isles" titled "The
        // Isles" reads "isles  -  The Isles", one without a title just "isles". Passing both texts
        // in one arg call keeps a "%2" within a name from being replaced.
        auto* item =
            new QListWidgetItem(title.isEmpty() ? name : QStringLiteral("%1  -  %2").arg(name, title), customList_);
        item->setData(Qt::UserRole, name);
    }
    customNames_->setStringList(names);
    customList_->setVisible(!names.isEmpty());
}

// The folder is read anew here, so scenarios saved since the last opening appear in the list and
// in the completion.
void ScenarioChoiceScreen::OnOpening() {
    tutorial_->Refresh();
    customName_->setText(QString::fromStdString(context_.game.newGame.customName));
    ListCustomScenarios();
    ShowState();
}

bool ScenarioChoiceScreen::CanClose() {
    // During the tutorial only the chosen scenario closes the selection, as "Back" is refused.
    const Game& game = context_.game;
    return !game.tutorial.running || game.world.moduleLoaded();
}

// Can be called after any rule, whether or not it changed something, because it derives everything
// from the game state.
void ScenarioChoiceScreen::ShowState() {
    const Game& game = context_.game;
    // Page 1 needs exactly the value 1 and any other value shows page 2, so one page is always
    // visible and never both.
    page1_->setVisible(game.newGame.selectPage == 1);
    page2_->setVisible(game.newGame.selectPage != 1);
    pageButton_->SetCaption(PageButtonCaption(game));
    for (int k = 1; k <= kScenarioCount; ++k) {
        PictureButton* button = scenarioButton(k);
        const std::string name = ScenarioButtonPicture(game, k);
        // The lock is set before the early continue, so it is renewed even when the picture stays
        // the same.
        button->SetLocked(name == kLockedPicture);
        // The picture's name serves as the mark of what is shown; an unchanged one saves fetching
        // and setting the picture again.
        if (button->pictureName() == name) continue;
        button->SetPictureName(name);
        button->SetPicture(context_.pictures.Get(name, button->size()));
    }
}

// The other display numbers are ignored, as rule results reach this screen through ShowState.
void ScenarioChoiceScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialSelectMap)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
