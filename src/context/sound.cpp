/*
 * Turns sound requests from the rules into calls on the game's port, with the sound or music
 * switch checked before playback starts. Short clips and music run on channels that
 * OpenMediaChannels opens beforehand, while a few effects are played by file name. Ambient music
 * keeps itself going: starting a track arms a timer, and its tick starts the track that musicState
 * names again, which arms the timer anew. The shuttingDown flag breaks that loop when the channels
 * are closed.
 */
#include "context/sound.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace varnholt {
namespace {

// A new channel needs a row here. The array takes its size from Channel::Count, so a forgotten row
// would still compile but be zero-filled, and OpenMediaChannels would build a string from a null
// file name.
constexpr std::array<std::pair<Channel, const char*>, static_cast<std::size_t>(Channel::Count)> kChannelFiles{{
    {Channel::MediaPlayer1, "Intro.mp3"},
    {Channel::MediaPlayer2, "Ambient1.mp3"},
    {Channel::MediaPlayer3, "Ambient2.mp3"},
    {Channel::MediaPlayer4, "button.wav"},
    {Channel::MediaPlayer5, "Battle.mp3"},
    {Channel::MediaPlayer6, "Mysticeffect.mp3"},
    {Channel::PlayerMedia1, "Player1.wav"},
    {Channel::PlayerMedia2, "Player2.wav"},
    {Channel::PlayerMedia3, "Player3.wav"},
    {Channel::PlayerMedia4, "March.wav"},
    {Channel::FanfareMedia1, "Fanfaregood1.mp3"},
    {Channel::FanfareMedia2, "Fanfareverygood.mp3"},
    {Channel::FanfareMedia3, "Fanfareexcellent.mp3"},
    {Channel::FanfareMedia4, "Specialfanfare1.mp3"},
    {Channel::FanfareMedia5, "Music27.mp3"},
}};

// Stopping and rewinding first makes a clip that is still playing begin again from its start.
void Restart(Port& port, Channel channel) {
    port.StopChannel(channel);
    port.RewindChannel(channel);
    port.StartChannel(channel);
}

// The wait is the minimum plus a random part: a draw of 5000 gives 25000 + 5000 = 30000 ms.
void ArmAmbientTimer(Game& game) {
    game.port.StartTimer(TimerId::Ambient, kAmbientMinimumMs + game.CosmeticRandom(kAmbientSpreadMs));
}

}  // namespace

void OpenMediaChannels(Game& game) {
    for (const auto& [channel, file] : kChannelFiles) game.port.OpenChannel(channel, file);
}

void CloseMediaChannels(Game& game) {
    Port& port = game.port;
    // Set before anything is stopped, so that an ambient tick or the end of the intro tune
    // arriving from here on cannot start music on a closing channel.
    game.audio.shuttingDown = true;
    port.StopTimer(TimerId::Ambient);
    for (Channel c : {Channel::MediaPlayer1, Channel::MediaPlayer2, Channel::MediaPlayer3, Channel::MediaPlayer4,
                      Channel::MediaPlayer5}) {
        port.StopChannel(c);
        port.CloseChannel(c);
    }
    port.StopChannel(Channel::MediaPlayer6);
    for (Channel c : {Channel::PlayerMedia1, Channel::PlayerMedia2, Channel::PlayerMedia3, Channel::PlayerMedia4,
                      Channel::FanfareMedia1, Channel::FanfareMedia2, Channel::FanfareMedia3, Channel::FanfareMedia4,
                      Channel::FanfareMedia5})
        port.CloseChannel(c);
}

void PlayClick(Game& game) {
    if (game.general.sound) Restart(game.port, Channel::MediaPlayer4);
}

void PlayMysticEffect(Game& game) {
    if (game.general.sound) Restart(game.port, Channel::MediaPlayer6);
}

void PlayFanfareGood(Game& game) {
    if (game.general.sound) Restart(game.port, Channel::FanfareMedia1);
}

void PlayFanfareVeryGood(Game& game) {
    if (!game.general.sound) return;
    game.port.StopChannel(Channel::FanfareMedia1);
    Restart(game.port, Channel::FanfareMedia2);
}

void PlayFanfareExcellent(Game& game) {
    if (!game.general.sound) return;
    game.port.StopChannel(Channel::FanfareMedia1);
    game.port.StopChannel(Channel::FanfareMedia2);
    Restart(game.port, Channel::FanfareMedia3);
}

void PlaySpecialFanfare(Game& game) {
    if (game.general.sound) Restart(game.port, Channel::FanfareMedia4);
}

void PlayDungeonJingle(Game& game) {
    if (game.general.sound) Restart(game.port, Channel::FanfareMedia5);
}

void PlayMarch(Game& game) {
    // From the start each time: a march that has played to its end would otherwise stay silent.
    if (game.general.sound) Restart(game.port, Channel::PlayerMedia4);
}

void PlayCastleSound(Game& game) {
    if (game.general.sound) game.port.PlayEffect("castle.wav");
}

void PlayBuildSound(Game& game) {
    if (game.general.sound) game.port.PlayEffect("build.wav");
}

void PlayHeroMiss(Game& game) {
    if (game.general.sound) game.port.PlayEffect("PlayerMiss.wav");
}

namespace {

// The next of three numbers from a draw of `spread`, never the last one again: a draw equal to the
// last moves one on, and past 2 wraps to 0.
int32_t NextWithoutRepeat(Game& game, int32_t spread, int32_t& last) {
    // With a spread of 3 and last = 2, a draw of 2 becomes 3 and then 0. A wider spread sends its
    // surplus to 0 as well: a draw of 4 ends as 0. The result therefore stays a valid index into
    // three entries.
    int32_t n = game.CosmeticRandom(spread);
    if (n == last) n += 1;
    if (n > 2) n = 0;
    last = n;
    return n;
}

}  // namespace

// An unknown voice value leaves before the draw, so lastVoice keeps its number. Both families
// share that number: after "Human2.wav" a ghost does not get number 2 either. Voice 3 with n = 0
// plays "Ghost1.wav".
void PlayOpponentVoice(Game& game, int32_t voice) {
    if (!game.general.sound) return;
    const char* family = voice == 0 || voice == 1 ? "Human" : voice >= 2 && voice <= 6 ? "Ghost" : nullptr;
    if (!family) return;
    const int32_t n = NextWithoutRepeat(game, 3, game.audio.lastVoice);
    game.port.PlayEffect(family + std::to_string(n + 1) + ".wav");
}

void PlayHeroBlow(Game& game) {
    if (!game.general.sound) return;
    constexpr std::array<Channel, 3> kBlows{Channel::PlayerMedia1, Channel::PlayerMedia2, Channel::PlayerMedia3};
    // All three are stopped and rewound before the draw, so a blow still sounding is cut off
    // whichever one comes next, and the chosen channel needs only a start.
    for (Channel c : kBlows) {
        game.port.StopChannel(c);
        game.port.RewindChannel(c);
    }
    const int32_t n = NextWithoutRepeat(game, 6, game.audio.lastBlow);
    game.port.StartChannel(kBlows[static_cast<std::size_t>(n)]);
}

void PlayBattleMusic(Game& game) {
    if (game.general.sound) game.port.StartChannel(Channel::MediaPlayer5);
}

// Does not ask for the sound switch, so music already running stops even if the switch has gone
// off since. The rewind lets PlayBattleMusic begin with a plain start.
void StopBattleMusic(Game& game) {
    game.port.StopChannel(Channel::MediaPlayer5);
    game.port.RewindChannel(Channel::MediaPlayer5);
}

void StartIntroMusic(Game& game) {
    if (game.general.music) game.port.StartChannel(Channel::MediaPlayer1);
}

void StopIntroMusic(Game& game) { game.port.StopChannel(Channel::MediaPlayer1); }

// The old timer is stopped before the track changes and a new one armed at the end, so a restart
// gets a full interval. The other track is stopped only if musicState says it was current; the new
// state then tells OnAmbientTick which track to repeat.
void PlayAmbient1(Game& game) {
    if (!game.general.music) return;
    game.port.StopTimer(TimerId::Ambient);
    if (game.audio.musicState == 2) game.port.StopChannel(Channel::MediaPlayer3);
    game.audio.musicState = 1;
    Restart(game.port, Channel::MediaPlayer2);
    ArmAmbientTimer(game);
}

void PlayAmbient2(Game& game) {
    if (!game.general.music) return;
    game.port.StopTimer(TimerId::Ambient);
    if (game.audio.musicState == 1) game.port.StopChannel(Channel::MediaPlayer2);
    game.audio.musicState = 2;
    Restart(game.port, Channel::MediaPlayer3);
    ArmAmbientTimer(game);
}

void ResumeAmbient1(Game& game) {
    if (!game.general.music || game.audio.shuttingDown) return;
    Restart(game.port, Channel::MediaPlayer2);
    ArmAmbientTimer(game);
}

// Only the end of MediaPlayer1 has a follow-up; other channels simply fall silent.
void OnChannelFinished(Game& game, Channel channel) {
    if (channel == Channel::MediaPlayer1) ResumeAmbient1(game);
}

// A musicState other than 1 or 2 starts nothing and arms no timer.
void OnAmbientTick(Game& game) {
    if (game.audio.shuttingDown) return;
    if (game.audio.musicState == 1) PlayAmbient1(game);
    else if (game.audio.musicState == 2) PlayAmbient2(game);
}

// Muting sends 0 to the port but leaves the settings alone, which is how ToggleMute can bring the
// old volumes back.
void ApplyVolumes(Game& game) {
    const bool muted = game.audio.muted;
    game.port.SetVolume(SoundKind::Music, muted ? 0 : game.settings.musicVolume);
    game.port.SetVolume(SoundKind::Effects, muted ? 0 : game.settings.effectsVolume);
}

// Out-of-range input is clamped, so -5 is stored as 0. While muted the new value is kept in the
// settings and is heard only after unmuting.
void SetMusicVolume(Game& game, int percent) {
    game.settings.musicVolume = std::clamp(percent, 0, kMaxVolume);
    ApplyVolumes(game);
}

void SetEffectsVolume(Game& game, int percent) {
    game.settings.effectsVolume = std::clamp(percent, 0, kMaxVolume);
    ApplyVolumes(game);
}

void ToggleMute(Game& game) {
    game.audio.muted = !game.audio.muted;
    ApplyVolumes(game);
}

}  // namespace varnholt
