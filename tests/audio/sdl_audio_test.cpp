// The SDL sound backend on the dummy driver: real generated files, several channels at once, the
// channel operations, the end-of-playback report on the user-interface thread, and the silent
// fallbacks for missing files and a missing device; and the device opened with the first sound.

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/deferred_audio.h"
#include "audio/sdl_audio.h"
#include "files/folders.h"
#include "support/temp_folder.h"

using namespace varnholt;
using varnholt::ui::SdlAudio;

namespace {

constexpr int kDecodeTimeoutMs = 20000;  // the long music under the sanitizers

struct Messages {
    std::vector<std::string> lines;
    SdlAudio::Reporter reporter() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    int mentioning(const std::string& word) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&word](const std::string& line) {
            return line.find(word) != std::string::npos;
        }));
    }
};

int PlayingEffectChannels() {
    int playing = 0;
    for (int c = SdlAudio::kGameChannels; c < SdlAudio::kGameChannels + SdlAudio::kEffectChannels; ++c)
        playing += Mix_Playing(c) ? 1 : 0;
    return playing;
}

}  // namespace

class SdlAudioTest : public QObject {
    Q_OBJECT

private slots:
    void musicAndEffectsPlayAtOnce();
    void stopPausesRewindRestarts();
    void streamedMusicReachesTheMixWithoutBeingHeldDecoded();
    void naturalEndIsReportedOnTheUserInterfaceThread_data();
    void naturalEndIsReportedOnTheUserInterfaceThread();
    void unplayableFilesAreReportedOnceByName_data();
    void unplayableFilesAreReportedOnceByName();
    void oldestCachedEffectMakesRoomWhileOthersPlay();
    void impossibleDeviceRunsSilentAndSaysSoOnce();
    void volumesReachTheMixerAtOnce();
    void deviceOpensWithTheFirstSoundAndTakesTheVolumesSetBefore();
};

void SdlAudioTest::musicAndEffectsPlayAtOnce() {
    Messages messages;
    SdlAudio audio(ResolveDataFolder(""), messages.reporter());
    QVERIFY(audio.available());

    // Started before its decoding is done: it plays as soon as the sound is ready.
    audio.Open(Channel::MediaPlayer2, "Ambient1.mp3");
    audio.Start(Channel::MediaPlayer2);
    QTRY_VERIFY_WITH_TIMEOUT(audio.Playing(Channel::MediaPlayer2), kDecodeTimeoutMs);

    audio.Open(Channel::PlayerMedia4, "march.WAV");  // names are found ignoring case
    QTRY_VERIFY_WITH_TIMEOUT(audio.Loaded(Channel::PlayerMedia4), kDecodeTimeoutMs);
    audio.Start(Channel::PlayerMedia4);
    audio.PlayEffect("castle.wav");
    QVERIFY(Mix_Playing(SdlAudio::MixerChannelOf(Channel::MediaPlayer2)));
    QVERIFY(Mix_Playing(SdlAudio::MixerChannelOf(Channel::PlayerMedia4)));
    QCOMPARE(PlayingEffectChannels(), 1);
    QVERIFY2(messages.lines.empty(), messages.lines.empty() ? "" : messages.lines.front().c_str());
}

void SdlAudioTest::stopPausesRewindRestarts() {
    SdlAudio audio(ResolveDataFolder(""), Messages().reporter());
    const Channel battle = Channel::MediaPlayer5;
    const int mixer = SdlAudio::MixerChannelOf(battle);
    audio.Open(battle, "Battle.mp3");
    QTRY_VERIFY_WITH_TIMEOUT(audio.Loaded(battle), kDecodeTimeoutMs);

    audio.Start(battle);
    QVERIFY(audio.Playing(battle));
    audio.Stop(battle);  // keeps its place
    QVERIFY(!audio.Playing(battle));
    QVERIFY(Mix_Paused(mixer));
    audio.Start(battle);
    QVERIFY(audio.Playing(battle));
    QVERIFY(!Mix_Paused(mixer));

    audio.Stop(battle);
    audio.Rewind(battle);  // ends playback: the next start is from the beginning
    QVERIFY(!Mix_Playing(mixer));
    audio.Start(battle);
    QVERIFY(audio.Playing(battle));

    audio.Close(battle);
    QVERIFY(!Mix_Playing(mixer));
    QVERIFY(!audio.Loaded(battle));
    audio.Start(battle);  // a closed channel stays quiet
    QVERIFY(!Mix_Playing(mixer));
}

void SdlAudioTest::streamedMusicReachesTheMixWithoutBeingHeldDecoded() {
    SdlAudio audio(ResolveDataFolder(""), Messages().reporter());
    std::atomic<int> loudest{0};
    Mix_SetPostMix(
        [](void* udata, Uint8* stream, int bytes) {
            auto* peak = static_cast<std::atomic<int>*>(udata);
            const auto* samples = reinterpret_cast<const Sint16*>(stream);
            for (int i = 0; i < bytes / 2; ++i) *peak = std::max(peak->load(), std::abs(int(samples[i])));
        },
        &loudest);
    audio.Open(Channel::MediaPlayer3, "Ambient2.mp3");
    QVERIFY(audio.Loaded(Channel::MediaPlayer3));  // nothing to decode ahead
    audio.Start(Channel::MediaPlayer3);
    QTRY_VERIFY_WITH_TIMEOUT(loudest.load() > 1000, 10000);
    Mix_SetPostMix(nullptr, nullptr);
    // The channel plays a short loop that the music's samples replace, not minutes of samples.
    const Mix_Chunk* playing = Mix_GetChunk(SdlAudio::MixerChannelOf(Channel::MediaPlayer3));
    QVERIFY(playing);
    QVERIFY(playing->alen < 1024 * 1024);
}

void SdlAudioTest::naturalEndIsReportedOnTheUserInterfaceThread_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("decoded whole") << "button.wav";
    QTest::newRow("decoded as it plays") << "Mysticeffect.mp3";
}

void SdlAudioTest::naturalEndIsReportedOnTheUserInterfaceThread() {
    QFETCH(QString, file);
    const std::string name = file.toStdString();
    SdlAudio audio(ResolveDataFolder(""), Messages().reporter());
    std::vector<Channel> finished;
    bool offThread = false;
    audio.SetFinishedListener([&](Channel channel) {
        offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        finished.push_back(channel);
    });
    audio.Open(Channel::MediaPlayer1, name);
    audio.Open(Channel::MediaPlayer4, name);
    QTRY_VERIFY_WITH_TIMEOUT(audio.Loaded(Channel::MediaPlayer1) && audio.Loaded(Channel::MediaPlayer4),
                             kDecodeTimeoutMs);

    // A rewound channel did not play to its end. Its halt is queued before the end of the other
    // channel, so once that end arrives the halt has been handled too.
    audio.Start(Channel::MediaPlayer4);
    audio.Rewind(Channel::MediaPlayer4);
    audio.Start(Channel::MediaPlayer1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), std::size_t{1}, 20000);
    QCOMPARE(finished.front(), Channel::MediaPlayer1);
    QVERIFY(!offThread);

    // After its end a channel starts again from the beginning and reports its end again.
    audio.Start(Channel::MediaPlayer1);
    QVERIFY(audio.Playing(Channel::MediaPlayer1));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), std::size_t{2}, 20000);
}

void SdlAudioTest::unplayableFilesAreReportedOnceByName_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("asEffect");
    QTest::newRow("missing music") << "NoSuchTune.mp3" << false;
    QTest::newRow("broken music") << "Broken.mp3" << false;
    QTest::newRow("missing effect") << "NoSuchNoise.wav" << true;
    QTest::newRow("broken effect") << "Broken.wav" << true;
}

void SdlAudioTest::unplayableFilesAreReportedOnceByName() {
    QFETCH(QString, file);
    QFETCH(bool, asEffect);
    testing::TempFolder data;
    std::filesystem::copy_file(ResolveDataFolder("") / "button.wav", data.path() / "button.wav");
    for (const char* broken : {"Broken.mp3", "Broken.wav"}) {
        std::FILE* out = std::fopen((data.path() / broken).c_str(), "wb");
        QVERIFY(out);
        std::fputs("this is no sound at all", out);
        std::fclose(out);
    }
    Messages messages;
    SdlAudio audio(data.path(), messages.reporter());
    const std::string name = file.toStdString();

    for (int attempt = 0; attempt < 2; ++attempt) {
        if (asEffect) {
            audio.PlayEffect(name);
        } else {
            audio.Open(Channel::FanfareMedia5, name);
            audio.Start(Channel::FanfareMedia5);
            QTRY_VERIFY_WITH_TIMEOUT(messages.mentioning(name) == 1, kDecodeTimeoutMs);
        }
    }
    QCOMPARE(messages.mentioning(name), 1);
    QCOMPARE(int(messages.lines.size()), 1);
    QVERIFY(!audio.Playing(Channel::FanfareMedia5));
    QCOMPARE(PlayingEffectChannels(), 0);

    // The other sounds still play.
    audio.PlayEffect("button.wav");
    QCOMPARE(PlayingEffectChannels(), 1);
}

void SdlAudioTest::oldestCachedEffectMakesRoomWhileOthersPlay() {
    // More different effects than the cache holds, all still playing: the oldest one is cut off and
    // freed, and the newest takes its mixing channel.
    testing::TempFolder data;
    const std::filesystem::path march = ResolveDataFolder("") / "March.wav";
    const int count = static_cast<int>(SdlAudio::kEffectCacheSize) + 1;
    for (int i = 0; i < count; ++i)
        std::filesystem::copy_file(march, data.path() / ("step" + std::to_string(i) + ".wav"));
    SdlAudio audio(data.path(), Messages().reporter());
    for (int i = 0; i < count; ++i) audio.PlayEffect("step" + std::to_string(i) + ".wav");
    QCOMPARE(audio.CachedEffects(), SdlAudio::kEffectCacheSize);
    QCOMPARE(PlayingEffectChannels(), SdlAudio::kEffectChannels);
    audio.PlayEffect("step0.wav");  // decoded again after its eviction
    QCOMPARE(PlayingEffectChannels(), SdlAudio::kEffectChannels);
}

void SdlAudioTest::impossibleDeviceRunsSilentAndSaysSoOnce() {
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "nonexistent");
    Messages messages;
    {
        SdlAudio audio(ResolveDataFolder(""), messages.reporter());
        qputenv("SDL_AUDIODRIVER", driver);
        QVERIFY(!audio.available());
        audio.Open(Channel::MediaPlayer1, "Intro.mp3");
        audio.Open(Channel::MediaPlayer3, "NoSuchTune.mp3");
        audio.Start(Channel::MediaPlayer1);
        audio.PlayEffect("castle.wav");
        QVERIFY(!audio.Playing(Channel::MediaPlayer1));
    }
    QCOMPARE(int(messages.lines.size()), 1);
    QCOMPARE(messages.mentioning("no sound device"), 1);

    // The device opens again afterwards.
    SdlAudio again(ResolveDataFolder(""), Messages().reporter());
    QVERIFY(again.available());
}

void SdlAudioTest::volumesReachTheMixerAtOnce() {
    testing::TempFolder empty;
    SdlAudio audio(empty.path());
    QVERIFY(audio.available());
    audio.SetVolume(SoundKind::Music, 50);
    audio.SetVolume(SoundKind::Effects, 0);
    // Music channels at half of the mixer's 128, every other game channel and the effect channels silent.
    for (int c = 0; c < SdlAudio::kGameChannels; ++c) {
        const bool music = KindOf(static_cast<Channel>(c)) == SoundKind::Music;
        QCOMPARE(Mix_Volume(SdlAudio::MixerChannelOf(static_cast<Channel>(c)), -1), music ? 64 : 0);
    }
    QCOMPARE(Mix_Volume(SdlAudio::kGameChannels + SdlAudio::kEffectChannels - 1, -1), 0);
    QCOMPARE(Mix_Volume(SdlAudio::MixerChannelOf(Channel::MediaPlayer5), -1), 64);  // battle music is music
    audio.SetVolume(SoundKind::Effects, 100);
    QCOMPARE(Mix_Volume(SdlAudio::kGameChannels, -1), MIX_MAX_VOLUME);
    QCOMPARE(Mix_Volume(SdlAudio::MixerChannelOf(Channel::MediaPlayer4), -1), MIX_MAX_VOLUME);
}

void SdlAudioTest::deviceOpensWithTheFirstSoundAndTakesTheVolumesSetBefore() {
    testing::TempFolder empty;
    int opened = 0;
    ui::DeferredAudio audio([&]() -> std::unique_ptr<ui::AudioBackend> {
        ++opened;
        return std::make_unique<SdlAudio>(empty.path());
    });
    audio.SetVolume(SoundKind::Music, 50);
    QCOMPARE(opened, 0);
    QCOMPARE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // no device yet

    audio.Open(Channel::MediaPlayer1, "missing.wav");
    audio.PlayEffect("missing.wav");
    QCOMPARE(opened, 1);
    QVERIFY(Mix_QuerySpec(nullptr, nullptr, nullptr) != 0);
    QCOMPARE(Mix_Volume(SdlAudio::MixerChannelOf(Channel::MediaPlayer1), -1), 64);
    audio.SetVolume(SoundKind::Music, 100);
    QCOMPARE(Mix_Volume(SdlAudio::MixerChannelOf(Channel::MediaPlayer1), -1), MIX_MAX_VOLUME);

    // An opener with nothing to give leaves the game silent rather than without sound calls.
    ui::DeferredAudio nothing([] { return std::unique_ptr<ui::AudioBackend>(); });
    nothing.Start(Channel::MediaPlayer1);
    QVERIFY(nothing.opened());
}

QTEST_MAIN(SdlAudioTest)
#include "sdl_audio_test.moc"
