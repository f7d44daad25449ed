#pragma once
// Plays the media channels and effects that the rules ask for. The game's real backend plays
// through the sound device; without one, or in tests, the silent backend stands in.

#include <functional>
#include <string>

#include "context/port.h"
#include "files/folders.h"

namespace varnholt::ui {

class AudioBackend {
public:
    // Called on the user-interface thread when a channel's sound has played to its end (not when it
    // was stopped, rewound or closed).
    using FinishedListener = std::function<void(Channel)>;

    virtual ~AudioBackend() = default;
    virtual void Open(Channel channel, const std::string& file) = 0;
    virtual void Start(Channel channel) = 0;
    virtual void Stop(Channel channel) = 0;
    virtual void Rewind(Channel channel) = 0;
    virtual void Close(Channel channel) = 0;
    virtual void PlayEffect(const std::string& file) = 0;
    // 0..100 for every channel of the kind, including what is playing now.
    virtual void SetVolume(SoundKind kind, int percent) = 0;
    // A backend that never plays to an end has nothing to report and may keep this default.
    virtual void SetFinishedListener(FinishedListener) {}
};

class SilentAudio final : public AudioBackend {
public:
    void Open(Channel, const std::string&) override {}
    void Start(Channel) override {}
    void Stop(Channel) override {}
    void Rewind(Channel) override {}
    void Close(Channel) override {}
    void PlayEffect(const std::string&) override {}
    void SetVolume(SoundKind, int) override {}
};

}  // namespace varnholt::ui
