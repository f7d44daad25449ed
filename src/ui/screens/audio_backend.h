#pragma once
// Plays the media channels and effects that the rules ask for. The game's real backend plays
// through the sound device; without one, or in tests, the silent backend stands in.

#include <string>

#include "frame/folders.h"
#include "frame/port.h"

namespace varnholt::ui {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Open(Channel channel, const std::string& file) = 0;
    virtual void Start(Channel channel) = 0;
    virtual void Stop(Channel channel) = 0;
    virtual void Rewind(Channel channel) = 0;
    virtual void Close(Channel channel) = 0;
    virtual void PlayEffect(const std::string& file) = 0;
};

class SilentAudio final : public AudioBackend {
public:
    void Open(Channel, const std::string&) override {}
    void Start(Channel) override {}
    void Stop(Channel) override {}
    void Rewind(Channel) override {}
    void Close(Channel) override {}
    void PlayEffect(const std::string&) override {}
};

}  // namespace varnholt::ui
