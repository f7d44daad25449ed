#include "audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>

namespace varnholt::ui {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: clicks follow the button press closely
// Up to this size a file is a short effect or jingle: a few milliseconds to decode.
constexpr std::uintmax_t kShortSoundBytes = 256 * 1024;
// The silence a streaming channel loops: its length only sets how often the loop turns over.
constexpr int kSilenceFrames = 8192;

// The mixer reports finished channels through a plain function on its own thread; this is the one
// backend it reports to. Only one device can be open, so a second backend stays silent.
std::atomic<SdlAudio*> g_active{nullptr};

bool IsMp3(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mp3";
}

}  // namespace

void SdlAudio::ReportToStandardError(const std::string& message) {
    std::fprintf(stderr, "varnholt: %s\n", message.c_str());
}

SdlAudio::SdlAudio(std::filesystem::path dataFolder, Reporter report)
    : dataFolder_(std::move(dataFolder)), report_(std::move(report)) {
    SdlAudio* none = nullptr;
    if (!g_active.compare_exchange_strong(none, this)) {
        report_("the sound device is already in use; the game runs silent");
        return;
    }
    available_ = OpenDevice();
    if (!available_) {
        g_active = nullptr;
        return;
    }
    Mix_ChannelFinished(&SdlAudio::FinishedOnAudioThread);
    decoder_ = std::thread([this] { DecodeLoop(); });
}

bool SdlAudio::OpenDevice() {
    // Ctrl+C keeps ending the program; SDL would turn it into an event of a queue nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report_(std::string("no sound device (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        mp3Missing_ = true;
        report_(std::string("cannot decode MP3 (") + Mix_GetError() + "); the music stays silent");
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        report_(std::string("no sound device (") + Mix_GetError() + "); the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer marks a paused channel with SDL's milliseconds since its start: a pause made in the
    // very first millisecond would read as no pause, and the channel would play on.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kGameChannels + kEffectChannels);
    // The game channels are never handed out to effects.
    Mix_ReserveChannels(kGameChannels);
    PrepareStreaming();
    return true;
}

void SdlAudio::PrepareStreaming() {
    Uint16 format = 0;
    // The decoder writes signed 16-bit samples; any other device format keeps decoding files whole.
    if (Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0 || format != AUDIO_S16SYS) return;
    silence_.assign(static_cast<std::size_t>(kSilenceFrames) * static_cast<std::size_t>(deviceChannels_) * 2, 0);
    silenceChunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
}

SdlAudio::~SdlAudio() {
    if (!available_) return;
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    decoder_.join();

    // Once this returns no finished report is running on the audio thread.
    Mix_ChannelFinished(nullptr);
    g_active = nullptr;
    Mix_HaltChannel(-1);
    for (Slot& s : slots_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    for (const Decoded& d : decoded_)
        if (d.chunk) Mix_FreeChunk(d.chunk);
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    if (silenceChunk_) Mix_FreeChunk(silenceChunk_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // When nothing else of SDL is in use, also release what it keeps beyond its subsystems (hints,
    // its own bus connections; Qt's are not touched).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlAudio::Open(Channel channel, const std::string& file) {
    if (!available_) return;
    Close(channel);
    Slot& s = slot(channel);
    s.file = file;
    const std::filesystem::path path = FindFileIgnoringCase(dataFolder_, file);
    if (path.empty()) {
        ReportFileProblem(file, "not found in " + dataFolder_.string());
        return;
    }
    if (silenceChunk_ && IsMp3(file)) {
        std::string error;
        s.stream = Mp3Stream::Open(path, deviceRate_, deviceChannels_, error);
        if (!s.stream) ReportFileProblem(file, "cannot be decoded (" + error + ")");
        return;
    }
    s.openId = ++nextOpenId_;
    s.loading = true;
    std::error_code ec;
    {
        std::lock_guard lock(mutex_);
        QueueLocked({channel, s.openId, path, std::filesystem::file_size(path, ec)});
    }
    ReleaseJobsSoon();
}

void SdlAudio::ReleaseJobsSoon() {
    if (releaseQueued_) return;
    releaseQueued_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            releaseQueued_ = false;
            {
                std::lock_guard lock(mutex_);
                jobsReleased_ = true;
            }
            wake_.notify_one();
        },
        Qt::QueuedConnection);
}

void SdlAudio::QueueLocked(DecodeJob job) {
    const auto rank = [](const DecodeJob& j) {
        const int group = j.bytes <= kShortSoundBytes ? 0 : j.wanted ? 1 : 2;
        return std::make_pair(group, j.bytes);
    };
    const auto later =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const DecodeJob& queued) { return rank(queued) > rank(job); });
    jobs_.insert(later, std::move(job));
}

void SdlAudio::Start(Channel channel) {
    if (!available_) return;
    Slot& s = slot(channel);
    if (s.loading) {
        s.startWhenLoaded = true;
        std::lock_guard lock(mutex_);
        const auto queued = std::find_if(jobs_.begin(), jobs_.end(),
                                         [channel](const DecodeJob& job) { return job.channel == channel; });
        if (queued != jobs_.end() && !queued->wanted) {
            DecodeJob job = std::move(*queued);
            jobs_.erase(queued);
            job.wanted = true;
            QueueLocked(std::move(job));
        }
        return;
    }
    if (!s.chunk && !s.stream) return;
    const int mixer = MixerChannelOf(channel);
    if (s.state == State::Paused && Mix_Playing(mixer)) {
        Mix_Resume(mixer);
        s.state = State::Playing;
        return;
    }
    if (s.state == State::Playing && Mix_Playing(mixer)) return;
    PlayFromStart(channel);
}

void SdlAudio::Stop(Channel channel) {
    if (!available_) return;
    Slot& s = slot(channel);
    s.startWhenLoaded = false;
    if (s.state != State::Playing) return;
    const int mixer = MixerChannelOf(channel);
    if (Mix_Playing(mixer)) {
        Mix_Pause(mixer);
        s.state = State::Paused;
    } else {
        s.state = State::Idle;
    }
}

void SdlAudio::Rewind(Channel channel) {
    if (!available_) return;
    Slot& s = slot(channel);
    s.startWhenLoaded = false;
    if (s.state == State::Idle) return;
    // Set first: the mixer's report of this halt then reads as "stopped", not "played to its end".
    s.state = State::Idle;
    Mix_HaltChannel(MixerChannelOf(channel));
}

void SdlAudio::Close(Channel channel) {
    if (!available_) return;
    Rewind(channel);
    Slot& s = slot(channel);
    if (s.loading) {
        std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [channel](const DecodeJob& job) { return job.channel == channel; });
    }
    s.openId = ++nextOpenId_;  // a decode still running for this channel is dropped on arrival
    s.loading = false;
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
    if (s.stream) {
        // Detaches the stream from the mixer (halting removes the channel's effect) before it goes.
        Mix_HaltChannel(MixerChannelOf(channel));
        s.stream.reset();
    }
    s.file.clear();
}

void SdlAudio::PlayEffect(const std::string& file) {
    if (!available_) return;
    if (Mix_Chunk* chunk = EffectChunk(file))
        Mix_PlayChannel(-1, chunk, 0);  // all effect channels busy: this one is dropped
}

void SdlAudio::SetVolume(SoundKind kind, int percent) {
    if (!available_) return;
    const int volume = std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
    for (int c = 0; c < kGameChannels; ++c)
        if (KindOf(static_cast<Channel>(c)) == kind) Mix_Volume(MixerChannelOf(static_cast<Channel>(c)), volume);
    if (kind == SoundKind::Effects)
        for (int c = kGameChannels; c < kGameChannels + kEffectChannels; ++c) Mix_Volume(c, volume);
}

bool SdlAudio::Loaded(Channel channel) const {
    return available_ && (slot(channel).chunk != nullptr || slot(channel).stream != nullptr);
}

bool SdlAudio::Playing(Channel channel) const {
    const int mixer = MixerChannelOf(channel);
    return available_ && slot(channel).state == State::Playing && Mix_Playing(mixer) && !Mix_Paused(mixer);
}

void SdlAudio::PlayFromStart(Channel channel) {
    Slot& s = slot(channel);
    if (s.stream) {
        PlayStreamFromStart(channel);
        return;
    }
    if (Mix_PlayChannel(MixerChannelOf(channel), s.chunk, 0) == -1) {
        ReportFileProblem(s.file, std::string("cannot be played (") + Mix_GetError() + ")");
        s.state = State::Idle;
        return;
    }
    s.state = State::Playing;
}

void SdlAudio::PlayStreamFromStart(Channel channel) {
    Slot& s = slot(channel);
    const int mixer = MixerChannelOf(channel);
    // Rewound only while no effect reads it: a halted channel has none.
    Mix_HaltChannel(mixer);
    s.stream->Rewind();
    // Until the effect is attached the channel may mix a few milliseconds of its silence.
    if (Mix_PlayChannel(mixer, silenceChunk_, -1) == -1 ||
        Mix_RegisterEffect(mixer, &SdlAudio::StreamOnAudioThread, nullptr, s.stream.get()) == 0) {
        ReportFileProblem(s.file, std::string("cannot be played (") + Mix_GetError() + ")");
        s.state = State::Idle;
        Mix_HaltChannel(mixer);
        return;
    }
    s.state = State::Playing;
}

void SdlAudio::StreamOnAudioThread(int mixerChannel, void* samples, int bytes, void* stream) {
    // Runs on the mixer's thread with the mixer locked: only the stream is touched, and its end is
    // reported through a queued call like a finished channel.
    if (!static_cast<Mp3Stream*>(stream)->Fill(static_cast<std::uint8_t*>(samples), bytes)) return;
    SdlAudio* self = g_active.load();
    if (!self) return;
    QMetaObject::invokeMethod(
        &self->context_, [self, mixerChannel] { self->OnStreamEnded(mixerChannel); }, Qt::QueuedConnection);
}

void SdlAudio::OnStreamEnded(int mixerChannel) {
    const auto channel = static_cast<Channel>(mixerChannel);
    Slot& s = slot(channel);
    // Rewound, restarted or closed since: the end belongs to an earlier playback.
    if (!s.stream || !s.stream->ended()) return;
    if (s.state == State::Playing) {
        s.state = State::Idle;  // set first: the halt's own report then reads as "stopped"
        Mix_HaltChannel(mixerChannel);
        if (listener_) listener_(channel);
    } else if (s.state == State::Paused) {
        // Paused right at its end, as a decoded sound would be: the next Start plays from the start.
        Mix_HaltChannel(mixerChannel);
    }
}

void SdlAudio::DecodeLoop() {
    for (;;) {
        DecodeJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || (jobsReleased_ && !jobs_.empty()); });
            if (quitting_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            jobsReleased_ = !jobs_.empty();
        }
        // Decodes MP3 as well as WAV into a chunk in the device's format.
        Mix_Chunk* chunk = Mix_LoadWAV(job.path.c_str());
        std::string error = chunk ? std::string() : std::string(Mix_GetError());
        {
            std::lock_guard lock(mutex_);
            decoded_.push_back({job.channel, job.openId, chunk, std::move(error)});
        }
        QMetaObject::invokeMethod(
            &context_, [this] { DeliverDecoded(); }, Qt::QueuedConnection);
    }
    // SDL keeps its error text per thread; a thread it did not create must free that itself.
    SDL_TLSCleanup();
}

void SdlAudio::DeliverDecoded() {
    std::vector<Decoded> arrived;
    {
        std::lock_guard lock(mutex_);
        arrived.swap(decoded_);
    }
    for (Decoded& d : arrived) {
        Slot& s = slot(d.channel);
        if (d.openId != s.openId || !s.loading) {  // closed or reopened meanwhile
            if (d.chunk) Mix_FreeChunk(d.chunk);
            continue;
        }
        s.loading = false;
        if (!d.chunk) {
            // Without an MP3 decoder every music file fails alike; that was said once already.
            if (!(mp3Missing_ && IsMp3(s.file))) ReportFileProblem(s.file, "cannot be decoded (" + d.error + ")");
            continue;
        }
        s.chunk = d.chunk;
        if (s.startWhenLoaded) {
            s.startWhenLoaded = false;
            PlayFromStart(d.channel);
        }
    }
}

void SdlAudio::FinishedOnAudioThread(int mixerChannel) {
    // Runs on the mixer's thread: nothing of the backend is touched here, only a call is queued.
    SdlAudio* self = g_active.load();
    if (!self || mixerChannel >= kGameChannels) return;
    QMetaObject::invokeMethod(
        &self->context_, [self, mixerChannel] { self->OnMixerChannelFinished(mixerChannel); }, Qt::QueuedConnection);
}

void SdlAudio::OnMixerChannelFinished(int mixerChannel) {
    const auto channel = static_cast<Channel>(mixerChannel);
    Slot& s = slot(channel);
    // A halt (Rewind, Close) left the slot idle, a restart left it playing: only a sound that ran
    // out while the slot still counts it as playing has reached its end.
    if (s.state != State::Playing || Mix_Playing(mixerChannel)) return;
    s.state = State::Idle;
    if (listener_) listener_(channel);
}

void SdlAudio::ReportFileProblem(const std::string& file, const std::string& problem) {
    if (reportedFiles_.insert(file).second) report_("sound \"" + file + "\" " + problem + "; it stays silent");
}

Mix_Chunk* SdlAudio::EffectChunk(const std::string& file) {
    const auto cached =
        std::find_if(effects_.begin(), effects_.end(), [&file](const auto& entry) { return entry.first == file; });
    if (cached != effects_.end()) {
        effects_.splice(effects_.begin(), effects_, cached);
        return cached->second;
    }
    const std::filesystem::path path = FindFileIgnoringCase(dataFolder_, file);
    if (path.empty()) {
        ReportFileProblem(file, "not found in " + dataFolder_.string());
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ReportFileProblem(file, std::string("cannot be decoded (") + Mix_GetError() + ")");
        return nullptr;
    }
    if (effects_.size() >= kEffectCacheSize) {
        Mix_Chunk* oldest = effects_.back().second;
        for (int c = kGameChannels; c < kGameChannels + kEffectChannels; ++c)
            if (Mix_GetChunk(c) == oldest) Mix_HaltChannel(c);
        Mix_FreeChunk(oldest);
        effects_.pop_back();
    }
    effects_.emplace_front(file, chunk);
    return chunk;
}

}  // namespace varnholt::ui
