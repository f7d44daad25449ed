/*
 * Shows the command editor as three formation buttons above three order lists. Clicks and choices
 * go straight to the editor functions, which change the game state and ask for a refresh; Redraw
 * then sets the widgets from that state. The screen keeps no copy of the orders, so there is
 * nothing to save on closing.
 */
#include "battle/screens/battle_commands_screen.h"

#include <QLabel>

#include "battle/command_editor.h"
#include "context/game.h"
#include "context/sound.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kFormationSide = 96;

// The label belongs to its parent widget, which deletes it.
QLabel* Line(QWidget* parent, const char* text, QRect geometry, int pixelSize = 14) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    StyleCaption(label, pixelSize);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

CommandEditorScreen::CommandEditorScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::CommandEditor, QSize(440, 400), parent) {
    AddTitle(QStringLiteral("Modify:"));
    Line(this, "First select a formation to modify:", QRect(32, 60, 380, 20));
    const std::array<const char*, 3> formationNames{"Attack", "Flank", "Defend"};
    for (std::size_t i = 0; i < formations_.size(); ++i) {
        auto* button = new PictureButton(formationNames[i], this, 15);
        button->setObjectName(QString::fromLatin1(formationNames[i]));
        button->setGeometry(44 + static_cast<int>(i) * 128, 88, kFormationSide, kFormationSide);
        // The command number is captured by value, as the loop variable is gone by the time of a
        // click. Button 0 selects command 1.
        connect(button, &QPushButton::clicked, this, [this, command = static_cast<int>(i) + 1] {
            PlayClick(context_.game);
            SelectEditorCommand(context_.game, command);
        });
        formations_[i] = button;
    }

    Line(this, "Apply new orders to the different units:", QRect(32, 204, 380, 20));
    const std::array<const char*, 3> listNames{"Melee", "Fast melee", "Range"};
    const std::array<const char*, 3> objectNames{"Melee", "FastMelee", "Range"};
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        const int left = 30 + static_cast<int>(i) * 130;
        Line(this, listNames[i], QRect(left, 234, 120, 18), 13)->setAlignment(Qt::AlignCenter);
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(objectNames[i]));
        list->setGeometry(left, 256, 120, 28);
        list->setFont(SerifFont(13));
        list->setStyleSheet(LookStyle(
            "QComboBox { background: rgb(48,44,40); color: white; border: 1px solid @gold; padding-left: 6px; }"
            "QComboBox:disabled { color: rgb(120,120,120); border-color: rgb(112,104,94); }"
            "QComboBox QAbstractItemView { background: rgb(48,44,40); color: white; "
            "selection-background-color: rgb(122,24,24); }"));
        // Items are added in the order of their numbers, so list index 0 is item 1. The handler
        // below and Redraw both depend on this offset.
        for (int item = 1; item <= EditorItemCount(column); ++item)
            list->addItem(QString::fromStdString(EditorItemName(column, item)));
        // Qt sends this signal for a choice by the user, not for setCurrentIndex, and the
        // redrawing_ test also keeps a redraw from being written back as a choice.
        connect(list, &QComboBox::activated, this, [this, column](int index) {
            if (!redrawing_) ChooseEditorItem(context_.game, column, index + 1);
        });
        orders_[i] = list;
    }

    auto* done = new FlatButton("Continue", this);
    done->setObjectName(QStringLiteral("Continue"));
    done->setGeometry((width() - 150) / 2, height() - kFrameWidth - 56, 150, 34);
    // Closing is enough, because each choice is already in the player's table.
    connect(done, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

// The selection may date from an earlier visit, so the widgets are brought up to date before the
// screen appears.
void CommandEditorScreen::OnOpening() { Redraw(); }

void CommandEditorScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::CommandEditor)) Redraw();
}

// Brings the buttons and lists in line with the game state and writes nothing back to it.
void CommandEditorScreen::Redraw() {
    const Game& game = context_.game;
    redrawing_ = true;
    for (std::size_t i = 0; i < formations_.size(); ++i) {
        const int command = static_cast<int>(i) + 1;
        const std::string picture = EditorCommandPicture(command, game.battle.editorSelection == command);
        // Scaling is done only for a button whose picture changes: moving from command 1 to
        // command 2 repaints those two and leaves the third alone.
        if (formations_[i]->pictureName() != picture) {
            formations_[i]->SetPictureName(picture);
            formations_[i]->SetPicture(
                context_.pictures.Get(picture, QSize(kFormationSide, kFormationSide))
                    .scaled(kFormationSide, kFormationSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    const bool enabled = EditorListsEnabled(game);
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        // With no formation selected the lists are greyed out, and each shows its first item.
        orders_[i]->setEnabled(enabled);
        orders_[i]->setCurrentIndex(EditorShownItem(game, static_cast<int>(i) + 1) - 1);
    }
    redrawing_ = false;
}

}  // namespace varnholt::ui
