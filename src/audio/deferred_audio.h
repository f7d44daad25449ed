#pragma once
// Opens the sound device with the first sound instead of at start: opening it (the sound library and
// its server connections) takes longer than the first window should wait, and the first sound comes
// only after that window is up. Volumes and the end listener set before then reach the device as it
// opens.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/audio_backend.h"

namespace varnholt::ui {

class DeferredAudio final : public AudioBackend {
public:
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;
    explicit DeferredAudio(Opener open) : open_(std::move(open)) {}

    void Open(Channel channel, const std::string& file) override { Device().Open(channel, file); }
    void Start(Channel channel) override { Device().Start(channel); }
    void Stop(Channel channel) override { Device().Stop(channel); }
    void Rewind(Channel channel) override { Device().Rewind(channel); }
    void Close(Channel channel) override { Device().Close(channel); }
    void PlayEffect(const std::string& file) override { Device().PlayEffect(file); }
    void SetVolume(SoundKind kind, int percent) override;
    void SetFinishedListener(FinishedListener listener) override;

    bool opened() const { return device_ != nullptr; }

private:
    AudioBackend& Device();

    Opener open_;
    std::unique_ptr<AudioBackend> device_;
    std::map<SoundKind, int> volumes_;
    FinishedListener listener_;
};

}  // namespace varnholt::ui
