/*
 * Settings made before the first sound wait in members until Device() opens the backend and
 * replays them.
 */
#include "audio/deferred_audio.h"

namespace varnholt::ui {

void DeferredAudio::SetVolume(SoundKind kind, int percent) {
    // Before opening, the last percent per kind wins: 30, then 70, replays only 70.
    if (device_) device_->SetVolume(kind, percent);
    else volumes_[kind] = percent;
}

void DeferredAudio::SetFinishedListener(FinishedListener listener) {
    listener_ = std::move(listener);
    if (device_) device_->SetFinishedListener(listener_);
}

AudioBackend& DeferredAudio::Device() {
    if (!device_) {
        device_ = open_();
        // A null from the opener becomes silence, so later calls do not retry it.
        if (!device_) device_ = std::make_unique<SilentAudio>();
        for (const auto& [kind, percent] : volumes_) device_->SetVolume(kind, percent);
        if (listener_) device_->SetFinishedListener(listener_);
    }
    return *device_;
}

}  // namespace varnholt::ui
