/*
 * Builds the widgets of the lord choice once, empty, and fills them from newGame.showMap when the
 * screen opens. OnOpening sets what stays fixed during a visit: the scenario's texts and pictures,
 * the name boxes and which lords are in play. ShowChoice sets what a click can change, the
 * selected lord and the hero pictures, and runs after each rule call that may alter them. Names
 * typed into the boxes go straight into the same state, row by row. Lords are numbered 1 to 4
 * throughout, and Index turns that into a position in rows_.
 */
#include "program/screens/show_map_screen.h"

#include <QPainter>

#include "context/game.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"
#include "program/lord_choice.h"
#include "world/picture_names.h"
#include "world/scenario_table.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLeft = kFrameWidth + 20;
constexpr QSize kScenarioPicture(168, 168);
constexpr QSize kThemePicture(56, 56);
constexpr QSize kHeroPicture(44, 44);
constexpr int kThemeTop = kFrameWidth + 50 + kScenarioPicture.height() + 12;
constexpr int kRowsTop = 330;
// A row's pictures are 44 high, so 46 leaves 2 pixels between rows; the four rows start at 330,
// 376, 422 and 468 and end at 512.
constexpr int kRowStep = 46;

const char* const kBoxStyle =
    "QLineEdit { background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid rgb(112,104,94); "
    "padding: 1px 5px; }"
    "QLineEdit:disabled { background: rgb(48,44,40); color: rgb(130,124,116); border-color: rgb(58,54,50); }";

// Keeps the proportions, so the result can be smaller than the size in one direction: 200 x 100
// fitted into 168 x 168 becomes 168 x 84. The labels centre their pictures for that reason.
QPixmap Fitted(const QPixmap& picture, QSize size) {
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap Faded(const QPixmap& picture) {
    QPixmap faded(picture.size());
    // A new pixmap has undefined contents, so it is cleared before the picture is drawn over it at
    // 35 percent; parts that were transparent stay so.
    faded.fill(Qt::transparent);
    QPainter p(&faded);
    p.setOpacity(0.35);
    p.drawPixmap(0, 0, picture);
    return faded;
}

}  // namespace

LordChoiceScreen::LordChoiceScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::LordChoice, QSize(kWidth, kHeight), parent) {
    AddTitle(QStringLiteral("Player settings:"), 26);
    BuildScenarioPart();
    BuildLordRows();

    // Kept as a member, unlike "Back", because OnOpening switches it on or off.
    start_ = new FlatButton("Start the game", this, 17);
    start_->setObjectName(QStringLiteral("StartGame"));
    start_->setGeometry(kWidth - kFrameWidth - 24 - 220, kHeight - kFrameWidth - 56, 220, 40);
    // The choice is drawn again after the rule, so the rows match the game state if the screen
    // stays open.
    connect(start_, &QPushButton::clicked, this, [this] {
        StartTheGame(context_.game);
        ShowChoice();
    });
    auto* back = new FlatButton("Back", this, 17);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry(kFrameWidth + 24, kHeight - kFrameWidth - 56, 150, 40);
    connect(back, &QPushButton::clicked, this, [this] { ShowMapBack(context_.game); });
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::ShowMap, QPoint(800 - kFrameWidth - 245, 330));
}

// Makes the labels and leaves them empty, since the scenario is not read before OnOpening.
void LordChoiceScreen::BuildScenarioPart() {
    const int top = kFrameWidth + 50;
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("ScenarioPicture"));
    picture_->setGeometry(kLeft, top, kScenarioPicture.width(), kScenarioPicture.height());
    picture_->setAlignment(Qt::AlignCenter);

    const int textLeft = kLeft + kScenarioPicture.width() + 20;
    const int textWidth = kWidth - kFrameWidth - 20 - textLeft;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("ScenarioTitle"));
    StyleCaption(title_, 20, kGold.lighter(120));
    title_->setGeometry(textLeft, top, textWidth, 28);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("ScenarioDescription"));
    StyleCaption(description_, 13);
    description_->setFont(SerifFont(13, false));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description begins 34 below the title's top and is 168 - 34 = 134 high, so it ends level
    // with the picture.
    description_->setGeometry(textLeft, top + 34, textWidth, kScenarioPicture.height() - 34);

    // Theme boxes in a row below the picture: the dungeon monsters, the theme, and scenario 1's
    // second theme.
    const int boxWidth = (kWidth - 2 * kLeft - 2 * 16) / 3;
    // Three boxes and two gaps of 16 fill the width between the margins. Each box gives 56 to its
    // picture and 8 to a gap, and the text gets the rest.
    for (std::size_t i = 0; i < themePictures_.size(); ++i) {
        const int x = kLeft + static_cast<int>(i) * (boxWidth + 16);
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("ThemePicture%1").arg(i + 1));
        picture->setGeometry(x, kThemeTop, kThemePicture.width(), kThemePicture.height());
        picture->setAlignment(Qt::AlignCenter);
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("ThemeText%1").arg(i + 1));
        StyleCaption(text, 12, kParchment);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setGeometry(x + kThemePicture.width() + 8, kThemeTop, boxWidth - kThemePicture.width() - 8,
                          kThemePicture.height());
        themePictures_[i] = picture;
        themeTexts_[i] = text;
    }
}

// Each column starts from the one before it: the arms at kLeft + 52, the faction at + 108, the
// hero at + 308 and the button at + 508. Moving one shifts all those to its right, and the
// button's width takes up the difference.
void LordChoiceScreen::BuildLordRows() {
    const int armsLeft = kLeft + kHeroPicture.width() + 8;
    const int factionLeft = armsLeft + kHeroPicture.width() + 12;
    const int heroLeft = factionLeft + 200;
    const int choiceLeft = heroLeft + 200;
    const int choiceWidth = kWidth - kFrameWidth - 20 - choiceLeft;
    auto* factionHeader = new QLabel(QStringLiteral("Faction"), this);
    StyleCaption(factionHeader, 13, kStoneLight);
    factionHeader->setGeometry(factionLeft, kRowsTop - 16, 200, 18);
    auto* heroHeader = new QLabel(QStringLiteral("Hero"), this);
    StyleCaption(heroHeader, 13, kStoneLight);
    heroHeader->setGeometry(heroLeft, kRowsTop - 16, 180, 18);

    for (int lord = 1; lord <= 4; ++lord) {
        // A reference, so the widgets made below land in rows_ itself, where OnOpening and
        // ShowChoice expect them without a null check.
        LordRow& row = rows_[Index(lord)];
        const int y = kRowsTop + (lord - 1) * kRowStep;
        row.picture = new QLabel(this);
        row.picture->setObjectName(QStringLiteral("HeroPicture%1").arg(lord));
        row.picture->setGeometry(kLeft, y, kHeroPicture.width(), kHeroPicture.height());
        row.picture->setAlignment(Qt::AlignCenter);
        // The lord's colour, as its army, castle and status panel show it in the game.
        row.arms = new QLabel(this);
        row.arms->setObjectName(QStringLiteral("CoatOfArms%1").arg(lord));
        row.arms->setGeometry(armsLeft, y, kHeroPicture.width(), kHeroPicture.height());
        row.arms->setAlignment(Qt::AlignCenter);

        row.faction = new QLineEdit(this);
        row.faction->setObjectName(QStringLiteral("Faction%1").arg(lord));
        // Centres the box on the 44 pixel pictures: (44 - 30) / 2 = 7. The button, 34 high, is
        // moved down by 5 in the same way.
        row.faction->setGeometry(factionLeft, y + 7, 186, 30);
        row.hero = new QLineEdit(this);
        row.hero->setObjectName(QStringLiteral("Hero%1").arg(lord));
        row.hero->setGeometry(heroLeft, y + 7, 186, 30);
        for (QLineEdit* box : {row.faction, row.hero}) {
            box->setFont(SerifFont(14, false));
            box->setStyleSheet(QString::fromLatin1(kBoxStyle));
        }
        // Runs for typing but not for the setText in OnOpening. The name is kept as Latin-1, one
        // byte per character, so characters outside that set are lost, unlike the custom
        // scenario's file name, which is kept in UTF-8.
        connect(row.faction, &QLineEdit::textEdited, this, [this, lord](const QString& text) {
            context_.game.newGame.showMap.row(lord).faction = text.toLatin1().toStdString();
        });
        connect(row.hero, &QLineEdit::textEdited, this, [this, lord](const QString& text) {
            context_.game.newGame.showMap.row(lord).hero = text.toLatin1().toStdString();
        });

        row.choice = new ChoiceButton(kPlayThisFaction, this, 13);
        row.choice->setObjectName(QStringLiteral("Lord%1Choice").arg(lord));
        row.choice->setGeometry(choiceLeft, y + 5, choiceWidth, 34);
        // The rule decides who is selected; ShowChoice then sets all four buttons from its answer,
        // not from the click itself.
        connect(row.choice, &QPushButton::clicked, this, [this, lord] {
            SelectLord(context_.game, lord);
            ShowChoice();
        });
    }
}

// Looks in the picture cache first, then in the user folder, and falls back to whatever the cache
// returns for the name. A picture from the user folder is loaded from disk at each call, as it is
// not put into the cache here.
QPixmap LordChoiceScreen::ScenarioPicture(const std::string& name, QSize size) {
    // A custom scenario's picture may lie in the user folder, beside its files.
    if (!context_.pictures.Has(name)) {
        const auto path = context_.game.folders.ScenarioFile(name);
        QPixmap own;
        // A missing path or a file that cannot be loaded drops through to the cache's picture
        // below.
        if (!path.empty() && own.load(QString::fromStdString(path.string()))) return Fitted(own, size);
    }
    return Fitted(context_.pictures.Get(name, size), size);
}

void LordChoiceScreen::OnOpening() {
    tutorial_->Refresh();
    const ShowMapState& state = context_.game.newGame.showMap;
    picture_->setPixmap(ScenarioPicture(state.picture, picture_->size()));
    title_->setText(CaptionText(state.title));
    description_->setText(CaptionText(state.description));

    // A number that is no scenario's uses scenario 1's theme, which also brings up the second
    // theme box below.
    const int theme = IsScenarioNumber(state.themeScenario) ? state.themeScenario : 1;
    const ThemeInfo& info = ThemeOf(theme);
    // The first entry borrows the strings of the state without copying them, so the state must not
    // change before the loop is done.
    const std::array<std::pair<const char*, const char*>, 3> boxes{
        {{state.monsterPicture.c_str(), state.monsterText.c_str()},
         {info.themePicture, info.themeText},
         {kSecondThemePicture, kSecondThemeText}}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The first two boxes always show, the third for theme 1 alone: theme 5 shows boxes 0 and
        // 1 and hides 2. Visibility is set both ways because an earlier opening may have left the
        // box in the other state.
        const bool shown = i < 2 || theme == 1;
        themePictures_[i]->setVisible(shown);
        themeTexts_[i]->setVisible(shown);
        if (!shown) continue;
        themePictures_[i]->setPixmap(Fitted(context_.pictures.Get(boxes[i].first, kThemePicture), kThemePicture));
        themeTexts_[i]->setText(CaptionText(boxes[i].second));
    }

    for (int lord = 1; lord <= 4; ++lord) {
        const LordChoiceRow& rowState = state.row(lord);
        LordRow& row = rows_[Index(lord)];
        row.faction->setText(FromGameText(rowState.faction));
        row.hero->setText(FromGameText(rowState.hero));
        // A lord out of play keeps its row, but its boxes and button take no input, so its names
        // cannot be edited here.
        row.faction->setEnabled(rowState.inPlay);
        row.hero->setEnabled(rowState.inPlay);
        row.choice->setEnabled(rowState.inPlay);
        const QPixmap arms = Fitted(context_.pictures.Get(FactionLogoName(lord), kHeroPicture), kHeroPicture);
        row.arms->setPixmap(rowState.inPlay ? arms : Faded(arms));  // out of play: its colour, dimmed
        row.choice->setText(QString::fromLatin1(rowState.inPlay ? kPlayThisFaction : kNotAvailable));
    }
    // Read at opening and not in ShowChoice, so picking a lord leaves the start button as it is.
    start_->setEnabled(state.startEnabled);
    ShowChoice();
}

bool LordChoiceScreen::CanClose() {
    // During the tutorial only "Start the game" closes the screen, as "Back" is refused.
    const Game& game = context_.game;
    // Without a tutorial the first half already answers true and the confirmation does not matter.
    return !game.tutorial.running || game.newGame.showMap.startConfirmed;
}

void LordChoiceScreen::ShowChoice() {
    const Game& game = context_.game;
    for (int lord = 1; lord <= 4; ++lord) {
        LordRow& row = rows_[Index(lord)];
        // Comparing every row with the one selected number checks one button at most; a number
        // outside 1 to 4 checks none.
        row.choice->setChecked(game.newGame.showMap.selectedLord == lord);
        // All four pictures are fetched again, because HeroPictureOf works from the game state,
        // which a selection may have changed.
        row.picture->setPixmap(Fitted(context_.pictures.Get(HeroPictureOf(game, lord), kHeroPicture), kHeroPicture));
    }
}

void LordChoiceScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialShowMap)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
