#pragma once
// Sound and music as the rules see them: which channel or file plays, gated by the sound and music
// switches of the general data file. The port does the playing.

#include "context/game.h"

namespace varnholt {

inline constexpr int kAmbientMinimumMs = 25000;
inline constexpr int kAmbientSpreadMs = 25000;

// Gives every channel of the background window its file and opens it.
void OpenMediaChannels(Game& game);
// Shutdown order: ambient timer off, MediaPlayer1..5 stopped and closed, MediaPlayer6 stopped,
// the blow, march and fanfare channels closed.
void CloseMediaChannels(Game& game);

// Effects; each does nothing while the sound switch is off.
void PlayClick(Game& game);  // every button, first thing
void PlayMysticEffect(Game& game);
// Fanfares of rising grade: a higher grade cuts off the lower ones that may still be playing.
void PlayFanfareGood(Game& game);
void PlayFanfareVeryGood(Game& game);
void PlayFanfareExcellent(Game& game);
void PlaySpecialFanfare(Game& game);
void PlayDungeonJingle(Game& game);
void PlayMarch(Game& game);
void PlayCastleSound(Game& game);
void PlayBuildSound(Game& game);
void PlayHeroMiss(Game& game);
// The struck opponent's voice by its monster voice value: 0 or 1 a human, 2 to 6 a ghost, else none.
// The same voice never plays twice in a row.
void PlayOpponentVoice(Game& game, int32_t voice);
// A blow striking the hero: one of three, never the same twice in a row, the first most often.
void PlayHeroBlow(Game& game);
// Battle music follows the sound switch, not the music switch.
void PlayBattleMusic(Game& game);
void StopBattleMusic(Game& game);

void StartIntroMusic(Game& game);
void StopIntroMusic(Game& game);
void PlayAmbient1(Game& game);
void PlayAmbient2(Game& game);
// When the intro tune ends: ambient track 1 starts without changing the music state.
void ResumeAmbient1(Game& game);
// The ambient timer fired: the current track restarts with a new interval.
void OnAmbientTick(Game& game);
// The volumes of the settings (0..100) reach the sound device; while muted both are 0.
void ApplyVolumes(Game& game);
void SetMusicVolume(Game& game, int percent);
void SetEffectsVolume(Game& game, int percent);
// The mute key: silences every sound, or gives back the volumes of the settings.
void ToggleMute(Game& game);

// A channel reported the end of its playback.
void OnChannelFinished(Game& game, Channel channel);

}  // namespace varnholt
