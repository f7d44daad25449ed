#pragma once
// Sound and music as the rules see them: which channel or file plays, gated by the sound and music
// switches of the general data file. The port does the playing.

#include "frame/game.h"

namespace varnholt {

inline constexpr int kAmbientMinimumMs = 25000;
inline constexpr int kAmbientSpreadMs = 25000;

// Gives every channel of the background window its file and opens it.
void OpenMediaChannels(Game& game);
// Shutdown order: ambient timer off, MediaPlayer1..5 stopped and closed, MediaPlayer6 stopped,
// the blow, march and fanfare channels closed.
void CloseMediaChannels(Game& game);

// The click every button plays first.
void PlayClick(Game& game);

void StartIntroMusic(Game& game);
void StopIntroMusic(Game& game);
void PlayAmbient1(Game& game);
void PlayAmbient2(Game& game);
// The ambient timer fired: the current track restarts with a new interval.
void OnAmbientTick(Game& game);

}  // namespace varnholt
