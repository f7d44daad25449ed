/*
 * Builds the widgets of the save and load screen and binds them to the slot rules, which keep
 * their state in game.saveScreen. A click calls a rule first and then ShowRows, which copies the
 * changed state back into the widgets. Typed text takes the opposite way at once, so a description
 * is already in the state when "Save" is pressed. Opening the screen only draws the state, so
 * RefreshSaveScreen must have filled it before.
 */
#include "persist/screens/save_load_screen.h"

#include "context/game.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "persist/savegame_files.h"
#include "persist/savegame_slots.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;
constexpr int kRowsTop = 78;
constexpr int kRowStep = 74;
constexpr int kLeft = kFrameWidth + 24;
constexpr int kMaxDescription = 255;  // what a slot description keeps

const char* const kBoxStyle =
    "QLineEdit { background: rgb(226,210,172); color: rgb(30,20,10); border: 2px solid rgb(112,104,94); "
    "padding: 1px 5px; }";

}  // namespace

// Each widget gets this screen as its parent and is deleted with it by Qt; the pointers in rows_
// and autosaves_ own nothing.
SaveLoadScreen::SaveLoadScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::SaveLoad, QSize(kWidth, kHeight), parent) {
    AddTitle(QStringLiteral("Save / Load"), 26);

    auto* book = new QLabel(this);
    book->setObjectName(QStringLiteral("Book"));
    book->setGeometry(kLeft, kFrameWidth + 6, 44, 44);
    book->setPixmap(context_.pictures.Get("m1_book.jpg", book->size())
                        .scaled(book->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Slots count from 1 and rows_ from 0, which Index converts; rows_ has five entries, so
    // kSaveSlots must not exceed 5.
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        Row& row = rows_[Index(slot)];
        // Slot 1 starts at 78 and slot 5 at 78 + 4 * 74 = 374, where its 32 pixel high controls
        // end at 426.
        const int y = kRowsTop + (slot - 1) * kRowStep;

        auto* number = new QLabel(QStringLiteral("Slot: %1").arg(slot), this);
        number->setObjectName(QStringLiteral("Slot%1").arg(slot));
        StyleCaption(number, 16, kGold.lighter(120));
        number->setGeometry(kLeft, y + 22, 70, 30);

        auto* hint = new QLabel(QStringLiteral("Enter a description for the savegame here:"), this);
        StyleCaption(hint, 12, kStoneLight);
        hint->setFont(SerifFont(12, false));
        hint->setGeometry(kLeft + 80, y, 340, 18);

        row.description = new QLineEdit(this);
        row.description->setObjectName(QStringLiteral("Description%1").arg(slot));
        row.description->setGeometry(kLeft + 80, y + 20, 300, 32);
        row.description->setFont(SerifFont(14, false));
        row.description->setStyleSheet(QString::fromLatin1(kBoxStyle));
        row.description->setMaxLength(kMaxDescription);
        // textEdited reports only the player's typing, not setText, so a redraw by ShowRows does
        // not write back into the state. toLatin1 gives one byte per character, which keeps the
        // 255 characters allowed above within 255 bytes.
        connect(row.description, &QLineEdit::textEdited, this, [this, slot](const QString& text) {
            EditSlotDescription(context_.game, slot, text.toLatin1().toStdString());
        });

        row.save = new FlatButton("Save", this);
        row.save->setObjectName(QStringLiteral("Save%1").arg(slot));
        row.save->setGeometry(kLeft + 396, y + 20, 80, 32);
        // The slot is captured by value because the loop variable is gone when the click comes. A
        // completed or failed save rereads the descriptions and "Load" flags of all slots, hence
        // the redraw of every row.
        connect(row.save, &QPushButton::clicked, this, [this, slot] {
            SaveLoadSave(context_.game, slot);
            ShowRows();
        });

        row.load = new FlatButton("Load", this);
        row.load->setObjectName(QStringLiteral("Load%1").arg(slot));
        row.load->setGeometry(kLeft + 486, y + 20, 80, 32);
        connect(row.load, &QPushButton::clicked, this, [this, slot] {
            SaveLoadLoad(context_.game, slot);
            ShowRows();
        });
    }

    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((kWidth - 150) / 2, kHeight - kFrameWidth - 50, 150, 34);

    // The autosaves, written at the start of each of the player's turns, beside the slots.
    struct AutosaveButton {
        const char* name;
        const char* caption;
        Autosave which;
        // Left edge of the button; kWidth - kLeft - 200 gives the 200 pixel wide second one the
        // same margin on the right as the first has on the left.
        int left;
    };
    for (const AutosaveButton& a :
         {AutosaveButton{"LoadAutosave", "Load autosave", Autosave::Newest, kLeft},
          AutosaveButton{"LoadPreviousAutosave", "Load previous autosave", Autosave::Previous, kWidth - kLeft - 200}}) {
        auto* button = new FlatButton(a.caption, this, 13);
        button->setObjectName(QString::fromLatin1(a.name));
        button->setGeometry(a.left, kHeight - kFrameWidth - 50, 200, 34);
        // Copies the enum value, since `a` refers to an element of a temporary list that ends with
        // the loop.
        connect(button, &QPushButton::clicked, this, [this, which = a.which] {
            SaveLoadLoadAutosave(context_.game, which);
            ShowRows();
        });
        // ShowRows relies on this order: the newest at 0, the previous at 1.
        autosaves_[a.which == Autosave::Newest ? 0 : 1] = button;
    }
    connect(back, &QPushButton::clicked, this, [this] { SaveLoadBack(context_.game); });
}

void SaveLoadScreen::OnOpening() { ShowRows(); }

void SaveLoadScreen::ShowRows() {
    const SaveScreenState& state = context_.game.saveScreen;
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        Row& row = rows_[Index(slot)];
        const QString text = FromGameText(state.row(slot).description);
        // setText moves the cursor to the end and clears the undo history, so an unchanged field
        // is left alone.
        if (row.description->text() != text) row.description->setText(text);
        row.save->setEnabled(state.saveEnabled);
        row.load->setEnabled(state.row(slot).loadEnabled);
    }
    // The autosaves have no flag in the screen state, so their existence is asked for at each
    // redraw.
    autosaves_[0]->setEnabled(AutosaveExists(context_.game, Autosave::Newest));
    autosaves_[1]->setEnabled(AutosaveExists(context_.game, Autosave::Previous));
}

}  // namespace varnholt::ui
