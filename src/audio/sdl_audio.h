#pragma once
// The sound device through SDL2_mixer. Every game channel owns one sound and one mixing channel of
// its own, so music, fanfares and effects play at the same time (the mixer's single streamed-music
// slot is not used). MP3 files are decoded as they play: the channel loops a short silence and an
// effect on it replaces the silence with the file's next samples, so the long music never sits in
// memory decoded. Other files (WAV) are decoded whole on a background thread that hands the result
// to the user-interface thread: short sounds first, then those a Start is waiting for. A Start that
// comes before its sound is ready begins playback as soon as the sound is decoded.
//
// Without a sound device the backend stays silent and says so once; a missing or undecodable
// file is reported once by name and leaves its channel silent.
#include <QObject>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio/audio_backend.h"
#include "audio/mp3_stream.h"

struct Mix_Chunk;

namespace varnholt::ui {

class SdlAudio final : public AudioBackend {
public:
    // Receives each problem worth telling the player, one line without the program name.
    using Reporter = std::function<void(const std::string&)>;
    static void ReportToStandardError(const std::string& message);

    static constexpr int kGameChannels = static_cast<int>(Channel::Count);
    static constexpr int kEffectChannels = 16;
    static constexpr std::size_t kEffectCacheSize = 16;

    explicit SdlAudio(std::filesystem::path dataFolder, Reporter report = ReportToStandardError);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no sound device could be opened: every operation then does nothing.
    bool available() const { return available_; }

    void Open(Channel channel, const std::string& file) override;
    // Plays on from where Stop left off; from the start after a Rewind or after the sound ended.
    void Start(Channel channel) override;
    // Pauses at the current position.
    void Stop(Channel channel) override;
    // Ends playback; the next Start plays from the beginning.
    void Rewind(Channel channel) override;
    void Close(Channel channel) override;
    // Plays a file once on any free effect channel; decoded files are kept in a small cache.
    void PlayEffect(const std::string& file) override;
    void SetFinishedListener(FinishedListener listener) override { listener_ = std::move(listener); }
    // Game channels of the kind, and for effects the effect channels too, get the volume at once
    // (SDL2_mixer's 0..128 scale).
    void SetVolume(SoundKind kind, int percent) override;

    // The mixing channel that plays a game channel (the effects use the channels after these).
    static int MixerChannelOf(Channel channel) { return static_cast<int>(channel); }
    // The channel's sound is ready to play (decoded, or open for decoding as it plays).
    bool Loaded(Channel channel) const;
    // The channel is audible now: started, not paused, not yet at its end.
    bool Playing(Channel channel) const;
    std::size_t CachedEffects() const { return effects_.size(); }

private:
    enum class State { Idle, Playing, Paused };
    struct Slot {
        std::string file;
        Mix_Chunk* chunk = nullptr;
        std::unique_ptr<Mp3Stream> stream;  // instead of the chunk, for an MP3 file
        std::uint64_t openId = 0;           // tells a decoded result of an earlier Open from the current one
        bool loading = false;
        bool startWhenLoaded = false;
        State state = State::Idle;
    };
    struct DecodeJob {
        Channel channel = Channel::MediaPlayer1;
        std::uint64_t openId = 0;
        std::filesystem::path path;
        std::uintmax_t bytes = 0;
        bool wanted = false;  // a Start is waiting for it
    };
    struct Decoded {
        Channel channel;
        std::uint64_t openId;
        Mix_Chunk* chunk;
        std::string error;
    };

    bool OpenDevice();
    void PrepareStreaming();
    void PlayStreamFromStart(Channel channel);
    void QueueLocked(DecodeJob job);
    void ReleaseJobsSoon();
    void DecodeLoop();
    void DeliverDecoded();
    void PlayFromStart(Channel channel);
    bool OpenStream(Channel channel, const std::filesystem::path& path);
    void OnMixerChannelFinished(int mixerChannel);
    void OnStreamEnded(int mixerChannel);
    void ReportFileProblem(const std::string& file, const std::string& problem);
    Mix_Chunk* EffectChunk(const std::string& file);
    Slot& slot(Channel channel) { return slots_[static_cast<std::size_t>(channel)]; }
    const Slot& slot(Channel channel) const { return slots_[static_cast<std::size_t>(channel)]; }

    static void FinishedOnAudioThread(int mixerChannel);
    static void StreamOnAudioThread(int mixerChannel, void* samples, int bytes, void* stream);

    std::filesystem::path dataFolder_;
    Reporter report_;
    FinishedListener listener_;
    bool available_ = false;
    bool mp3Missing_ = false;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    // What a streaming channel loops: its samples are replaced on the way to the mix.
    std::vector<std::uint8_t> silence_;
    Mix_Chunk* silenceChunk_ = nullptr;
    std::array<Slot, static_cast<std::size_t>(Channel::Count)> slots_{};
    std::uint64_t nextOpenId_ = 0;
    std::set<std::string> reportedFiles_;
    std::list<std::pair<std::string, Mix_Chunk*>> effects_;  // most recently used first

    // Shared with the decoding thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<DecodeJob> jobs_;
    // Opens come in bursts (every channel at start-up); the decoder waits until the burst is over
    // and the event loop runs, so it starts with the most urgent file rather than the first one.
    bool jobsReleased_ = false;
    bool releaseQueued_ = false;  // user-interface thread only
    std::vector<Decoded> decoded_;
    bool quitting_ = false;
    std::thread decoder_;

    // Queued calls to the user-interface thread are bound to this object, so none arrives once the
    // backend is gone.
    QObject context_;
};

}  // namespace varnholt::ui
