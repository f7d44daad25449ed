/*
 * Checks which channels, effects, delays and volumes the sound functions choose. The tests call
 * them on a fresh TestGame and then read what its port recorded: a log of starts, stops and
 * effects, the running timers and the volume of each kind. Where a choice is random, a
 * ScriptedRandom holds the range and result of each expected draw, queued before the call that
 * uses it. Order matters within a test, because the log grows until it is cleared, and the music
 * state, the last voice and the last blow carry over from call to call.
 */
#include "context/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scripted_random.h"
#include "support/test_game.h"

namespace varnholt {
namespace {

using testing::FakePort;
using testing::ScriptedRandom;
using testing::TestGame;

// Start and Stop spell an entry as the port logs it for a channel. A sound played by file name is
// logged as "effect " and the name instead, so those entries are written out in the tests.
std::string Start(Channel c) { return "start " + FakePort::Name(c); }
std::string Stop(Channel c) { return "stop " + FakePort::Name(c); }

bool Has(const std::vector<std::string>& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Keeps the order of the log and drops the stops, so a test can compare exactly what was played.
// Searching backwards from position 0 can only match at the very start, which makes rfind a prefix
// test.
std::vector<std::string> Starts(const std::vector<std::string>& log) {
    std::vector<std::string> starts;
    for (const auto& e : log)
        if (e.rfind("start ", 0) == 0 || e.rfind("effect ", 0) == 0) starts.push_back(e);
    return starts;
}

TEST(Sound, SwitchesGateEffectsBattleMusicAndAmbientSeparately) {
    struct Case {
        bool sound, music;
    };
    // All four combinations are tried, so an expectation tied to the wrong switch fails in at
    // least one of them. Each needs its own game, since a start logged in one case would otherwise
    // still be found in the next.
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        TestGame t;
        t.game.general.sound = c.sound;
        t.game.general.music = c.music;
        PlayClick(t.game);
        PlayBattleMusic(t.game);
        PlayFanfareGood(t.game);
        PlayCastleSound(t.game);
        StartIntroMusic(t.game);
        PlayAmbient1(t.game);
        EXPECT_EQ(Has(t.port.audio, Start(Channel::MediaPlayer4)), c.sound);
        EXPECT_EQ(Has(t.port.audio, Start(Channel::MediaPlayer5)), c.sound) << "battle music follows the sound switch";
        EXPECT_EQ(Has(t.port.audio, Start(Channel::FanfareMedia1)), c.sound);
        EXPECT_EQ(Has(t.port.audio, "effect castle.wav"), c.sound);
        EXPECT_EQ(Has(t.port.audio, Start(Channel::MediaPlayer1)), c.music);
        EXPECT_EQ(Has(t.port.audio, Start(Channel::MediaPlayer2)), c.music);
        EXPECT_EQ(t.port.TimerRunning(TimerId::Ambient), c.music) << "no ambient timer with music off";
    }
}

// The delay is 25000 plus a draw below 25000, so it lies between 25000 and 49999: a draw of 100
// gives 25100 and one of 24999 gives 49999.
TEST(Sound, AmbientTracksTakeTurnsAndTheTimerRestartsTheCurrentOne) {
    auto random = std::make_unique<ScriptedRandom>();
    // Taken before the pointer is moved into the game, so that the test can go on queuing draws.
    // It may be used only while the game keeps this generator.
    ScriptedRandom& draws = *random;
    TestGame t(std::make_unique<ScriptedRandom>());  // the rules' generator: any draw fails
    t.game.SetCosmeticRandom(std::move(random));
    draws.Queue(25000, 100);
    PlayAmbient1(t.game);
    EXPECT_EQ(t.port.timers.at(TimerId::Ambient), 25100);
    draws.Queue(25000, 24999);
    PlayAmbient2(t.game);
    EXPECT_TRUE(Has(t.port.audio, Stop(Channel::MediaPlayer2)));
    EXPECT_EQ(t.game.audio.musicState, 2);
    EXPECT_EQ(t.port.timers.at(TimerId::Ambient), 49999);
    // Without this the starts of the two calls above would be listed along with the one made by
    // the tick.
    t.port.audio.clear();
    draws.Queue(25000, 0);
    OnAmbientTick(t.game);
    EXPECT_EQ(Starts(t.port.audio), std::vector<std::string>{Start(Channel::MediaPlayer3)});
    // The script is used up here, so a draw made by the second tick would have nothing to answer
    // it.
    t.game.audio.shuttingDown = true;
    OnAmbientTick(t.game);  // no draw, no restart while shutting down
    EXPECT_TRUE(draws.Done());
}

TEST(Sound, IntroEndResumesTrackOneWithoutChangingTheState) {
    TestGame t;
    t.game.audio.musicState = 0;
    // With the state at 0, the end of this channel is not the end of the intro and must start
    // nothing.
    OnChannelFinished(t.game, Channel::MediaPlayer3);
    EXPECT_TRUE(t.port.audio.empty());
    OnChannelFinished(t.game, Channel::MediaPlayer1);
    EXPECT_TRUE(Has(t.port.audio, Start(Channel::MediaPlayer2)));
    EXPECT_TRUE(t.port.TimerRunning(TimerId::Ambient));
    EXPECT_EQ(t.game.audio.musicState, 0);
}

TEST(Sound, VoicesNeverRepeatAndFollowTheMonsterVoice) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& draws = *random;
    TestGame t(std::make_unique<ScriptedRandom>());  // the rules' generator: any draw fails
    t.game.SetCosmeticRandom(std::move(random));
    // Draws 1, 1, 2, 0 from a last voice of 0: a repeat moves on by one and wraps past the third.
    for (int32_t d : {1, 1, 2, 0}) draws.Queue(3, d);
    // Voices 0 and 1 are human, 5 and 2 ghostly, and they share one memory of the last pick. Draw
    // 1 gives Human2; 1 again moves on to Human3; 2 repeats and wraps to Ghost1; 0 repeats that
    // and moves on to Ghost2.
    for (int32_t voice : {0, 1, 5, 2}) PlayOpponentVoice(t.game, voice);
    PlayOpponentVoice(t.game, 7);   // no voice, no draw
    PlayOpponentVoice(t.game, -1);  // likewise
    EXPECT_EQ(Starts(t.port.audio), (std::vector<std::string>{"effect Human2.wav", "effect Human3.wav",
                                                              "effect Ghost1.wav", "effect Ghost2.wav"}));
    EXPECT_TRUE(draws.Done());
}

TEST(Sound, HeroBlowsNeverRepeatAndFavourTheFirst) {
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& draws = *random;
    TestGame t(std::make_unique<ScriptedRandom>());  // the rules' generator: any draw fails
    t.game.SetCosmeticRandom(std::move(random));
    // Draws from 0..5: a repeat moves on, anything past 2 is the first blow.
    for (int32_t d : {0, 5, 0, 4, 2, 2}) draws.Queue(6, d);
    // With the first blow remembered at the outset, draw 0 moves on to the second, 5 gives the
    // first, 0 again the second, 4 the first and 2 the third. The last 2 is a repeat, moves on to
    // 3 and so lands on the first.
    for (int i = 0; i < 6; ++i) PlayHeroBlow(t.game);
    EXPECT_EQ(Starts(t.port.audio),
              (std::vector<std::string>{Start(Channel::PlayerMedia2), Start(Channel::PlayerMedia1),
                                        Start(Channel::PlayerMedia2), Start(Channel::PlayerMedia1),
                                        Start(Channel::PlayerMedia3), Start(Channel::PlayerMedia1)}));
}

TEST(Sound, HigherFanfareCutsTheLowerOnesButNotTheReverse) {
    // Which fanfare channels each grade stops (its own restart included).
    struct Case {
        void (*play)(Game&);
        bool stopsGood, stopsVeryGood, stopsExcellent;
    };
    for (const Case& c : {Case{&PlayFanfareGood, true, false, false}, Case{&PlayFanfareVeryGood, true, true, false},
                          Case{&PlayFanfareExcellent, true, true, true}}) {
        TestGame t;
        c.play(t.game);
        EXPECT_EQ(Has(t.port.audio, Stop(Channel::FanfareMedia1)), c.stopsGood);
        EXPECT_EQ(Has(t.port.audio, Stop(Channel::FanfareMedia2)), c.stopsVeryGood);
        EXPECT_EQ(Has(t.port.audio, Stop(Channel::FanfareMedia3)), c.stopsExcellent);
    }
}

TEST(Sound, VolumesReachThePortAndMuteSilencesBoth) {
    TestGame t;
    t.game.settings.musicVolume = 40;
    t.game.settings.effectsVolume = 70;
    ApplyVolumes(t.game);
    EXPECT_EQ(t.port.volumes[SoundKind::Music], 40);
    EXPECT_EQ(t.port.volumes[SoundKind::Effects], 70);

    SetMusicVolume(t.game, 130);  // kept inside 0..100
    SetEffectsVolume(t.game, -5);
    EXPECT_EQ(t.port.volumes[SoundKind::Music], 100);
    EXPECT_EQ(t.port.volumes[SoundKind::Effects], 0);

    // The effects volume was just clamped to 0, where muting would change nothing that could be
    // seen.
    SetEffectsVolume(t.game, 55);
    ToggleMute(t.game);
    EXPECT_EQ(t.port.volumes[SoundKind::Music], 0);
    EXPECT_EQ(t.port.volumes[SoundKind::Effects], 0);
    SetMusicVolume(t.game, 80);  // a change while muted is kept for later and stays silent
    EXPECT_EQ(t.port.volumes[SoundKind::Music], 0);
    ToggleMute(t.game);
    // Unmuting applies the settings as they are now, which is why the music returns at 80 and not
    // at the 100 it had before the mute.
    EXPECT_EQ(t.port.volumes[SoundKind::Music], 80);
    EXPECT_EQ(t.port.volumes[SoundKind::Effects], 55);
    EXPECT_EQ(t.game.settings.musicVolume, 80);
}

}  // namespace
}  // namespace varnholt
