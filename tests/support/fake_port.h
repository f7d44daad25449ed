#pragma once
// A recording port for rule tests: answers every dialog from a script, fails the test on a dialog the
// script did not expect, and records messages, screens, sounds, refreshes and timers.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "context/port.h"

namespace varnholt::testing {

struct ScriptedAnswer {
    Dialog kind;
    int answer;
};

class FakePort : public Port {
public:
    // Queues the answer to the next dialog, which must be of `kind`.
    void Expect(Dialog kind, int answer = 1) { script_.push_back({kind, answer}); }
    bool ScriptDone() const { return script_.empty(); }

    int ShowDialog(const DialogRequest& request) override {
        dialogs.push_back(request);
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected dialog: \"" << request.title << "\" / \"" << request.text << "\"";
            return 1;
        }
        ScriptedAnswer next = script_.front();
        script_.pop_front();
        EXPECT_EQ(static_cast<int>(next.kind), static_cast<int>(request.kind))
            << "dialog of another kind: \"" << request.text << "\"";
        return next.answer;
    }

    void ShowModal(Screen screen) override {
        modalScreens.push_back(screen);
        if (auto it = onModal.find(screen); it != onModal.end()) it->second();
    }
    void SetVisible(Screen screen, bool visible) override { visibility[screen] = visible; }
    void CloseScreen(Screen screen) override { closedScreens.push_back(screen); }
    void Refresh(Display display) override {
        refreshes.push_back(display);
        if (onRefresh) onRefresh(display);
    }

    void OpenChannel(Channel channel, const std::string& file) override { openChannels[channel] = file; }
    void StartChannel(Channel channel) override { audio.push_back("start " + Name(channel)); }
    void StopChannel(Channel channel) override { audio.push_back("stop " + Name(channel)); }
    void RewindChannel(Channel channel) override { audio.push_back("rewind " + Name(channel)); }
    void CloseChannel(Channel channel) override {
        openChannels.erase(channel);
        audio.push_back("close " + Name(channel));
    }
    void PlayEffect(const std::string& file) override { audio.push_back("effect " + file); }
    void SetVolume(SoundKind kind, int percent) override { volumes[kind] = percent; }

    void StartTimer(TimerId timer, int intervalMs) override { timers[timer] = intervalMs; }
    void StopTimer(TimerId timer) override { timers.erase(timer); }
    bool TimerRunning(TimerId timer) const override { return timers.count(timer) != 0; }

    bool OpenUrl(const std::string& address) override {
        openedUrls.push_back(address);
        return browserOpens;
    }

    std::vector<std::string> DialogTexts() const {
        std::vector<std::string> texts;
        for (const auto& d : dialogs) texts.push_back(d.text);
        return texts;
    }
    static std::string Name(Channel channel) { return "channel" + std::to_string(static_cast<int>(channel)); }

    std::vector<DialogRequest> dialogs;
    std::vector<Screen> modalScreens;
    std::map<Screen, std::function<void()>> onModal;  // what the player does while a screen is open
    std::function<void(Display)> onRefresh;           // looks at what a screen would draw
    std::map<Screen, bool> visibility;
    std::vector<Screen> closedScreens;
    std::vector<Display> refreshes;
    std::map<Channel, std::string> openChannels;
    std::vector<std::string> audio;
    std::map<SoundKind, int> volumes;  // the last volume of each kind
    std::map<TimerId, int> timers;     // running timers and their intervals
    std::vector<std::string> openedUrls;
    bool browserOpens = true;  // what OpenUrl answers

private:
    std::deque<ScriptedAnswer> script_;
};

}  // namespace varnholt::testing
