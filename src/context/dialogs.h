#pragma once
// The message dialogs as the rules use them: each fills in the content, shows the dialog modally
// through the port and returns the player's answer.

#include <string>
#include <vector>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kGameLostTitle = "Game lost!";
inline constexpr const char* kGameLostText =
    "With your castle conquered, your men scattered and your head placed on a spear your adventures have "
    "finally come to an end. Next time defend your castle and do not forget to crawl enough dungeons for gold.";

// The picture the dialogs of most events share.
inline constexpr const char* kSharedEventPicture = "m1_book.jpg";

// While it lives, every dialog that shows the shared event picture carries `emblem` (a picture
// file) drawn over it, so each kind of event shows a picture of its own. An inner scope wins until
// it ends; dialogs with a picture of their own are left as they are.
class EventEmblem {
public:
    EventEmblem(Game& game, std::string emblem);
    ~EventEmblem();
    EventEmblem(const EventEmblem&) = delete;
    EventEmblem& operator=(const EventEmblem&) = delete;

private:
    Game& game_;
    std::string outer_;
};

// Shows a dialog the caller filled in itself (for the fields the helpers below do not set).
int ShowRequest(Game& game, DialogRequest request);

// BossMessage: the boss room message.
void ShowBossMessage(Game& game, const std::string& picture, const std::string& title, const std::string& text);
// PictureMessage: the picture message.
void ShowPictureMessage(Game& game, const std::string& picture, const std::string& title, const std::string& text,
                        const std::string& button = kContinue);
// NoticeMessage: a short notice.
void ShowNotice(Game& game, const std::string& text);
// TwoChoiceMessage: 1 first button, 2 second button, -1 the hidden dungeon trigger.
int AskTwoChoice(Game& game, const std::string& title, const std::string& text, const std::string& picture,
                 const std::string& first, const std::string& second);
// QuestionMessage: 1 "Yes" (first), 2 "No" (second).
int AskQuestion(Game& game, const std::string& text, const std::string& yes = "Yes", const std::string& no = "No");
// ChoiceMessage: two or three options; returns 1..3.
int AskChoice(Game& game, const std::string& picture, const std::string& title, const std::string& text,
              const std::vector<std::string>& options);
// HelpMessage.
void ShowHelp(Game& game, const std::string& picture, const std::string& title, const std::string& text,
              const std::string& button = kContinue);
// GameOverScreen with its "Quit" button.
void ShowGameOver(Game& game, const std::string& title = kGameLostTitle, const std::string& picture = "",
                  const std::string& text = kGameLostText);
// The platform error dialog for a file that could not be read or written.
void ShowFileError(Game& game, const std::string& text);

}  // namespace varnholt
