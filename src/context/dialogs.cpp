/*
 * Turns the rules' messages and questions into dialog requests for the port. The helpers hand
 * their content to Show, which packs it into a request for ShowRequest; that fills in the shared
 * emblem, and the port's answer travels back the same way. The emblem itself waits in
 * game.messages, where EventEmblem puts it for the length of a scope.
 */
#include "context/dialogs.h"

namespace varnholt {
namespace {

int Show(Game& game, Dialog kind, std::string picture, std::string title, std::string text,
         std::vector<std::string> buttons) {
    return ShowRequest(game,
                       DialogRequest{kind, std::move(picture), std::move(title), std::move(text), std::move(buttons)});
}

}  // namespace

// The old emblem moves into outer_ before the body stores the new one, so scopes nest: with "a"
// set and "b" opened inside it, the end of "b" brings "a" back. Scopes must therefore end in
// reverse order.
EventEmblem::EventEmblem(Game& game, std::string emblem) : game_(game), outer_(std::move(game.messages.eventEmblem)) {
    game_.messages.eventEmblem = std::move(emblem);
}

EventEmblem::~EventEmblem() { game_.messages.eventEmblem = std::move(outer_); }

int ShowRequest(Game& game, DialogRequest request) {
    // A request that already names an emblem keeps it. The game's emblem is copied, not moved, so
    // the scope's next dialog finds it too.
    if (request.emblem.empty() && request.picture == kSharedEventPicture) request.emblem = game.messages.eventEmblem;
    return game.port.ShowDialog(request);
}

void ShowBossMessage(Game& game, const std::string& picture, const std::string& title, const std::string& text) {
    Show(game, Dialog::BossMessage, picture, title, text, {kContinue});
}

void ShowPictureMessage(Game& game, const std::string& picture, const std::string& title, const std::string& text,
                        const std::string& button) {
    Show(game, Dialog::PictureMessage, picture, title, text, {button});
}

void ShowNotice(Game& game, const std::string& text) { Show(game, Dialog::Notice, "", "", text, {kContinue}); }

// The picture comes third here but first in Show.
int AskTwoChoice(Game& game, const std::string& title, const std::string& text, const std::string& picture,
                 const std::string& first, const std::string& second) {
    return Show(game, Dialog::TwoChoice, picture, title, text, {first, second});
}

int AskQuestion(Game& game, const std::string& text, const std::string& yes, const std::string& no) {
    return Show(game, Dialog::Question, "", "", text, {yes, no});
}

int AskChoice(Game& game, const std::string& picture, const std::string& title, const std::string& text,
              const std::vector<std::string>& options) {
    return Show(game, Dialog::Choice, picture, title, text, options);
}

void ShowHelp(Game& game, const std::string& picture, const std::string& title, const std::string& text,
              const std::string& button) {
    Show(game, Dialog::Help, picture, title, text, {button});
}

void ShowGameOver(Game& game, const std::string& title, const std::string& picture, const std::string& text) {
    Show(game, Dialog::GameOver, picture, title, text, {"Quit"});
}

void ShowFileError(Game& game, const std::string& text) { Show(game, Dialog::Error, "", "Error", text, {"OK"}); }

}  // namespace varnholt
