// The recipes behind effectNames(), grouped by what they depict.
#pragma once

#include "soundgen/synth.h"

namespace soundgen::recipes {

// Vowel formants of an adult male voice (centre, bandwidth, level).
extern const std::vector<Formant> kVowelA;  // "ah"
extern const std::vector<Formant> kVowelUh; // "uh"
extern const std::vector<Formant> kVowelOh; // "oh"
extern const std::vector<Formant> kVowelOo; // "oo"
extern const std::vector<Formant> kVowelAe; // "a" as in "cat"
extern const std::vector<Formant> kVowelEh; // "eh"

// 0 -> 1 -> 0 over [start, end]: a smooth hump for glides and swells.
double Hump(double t, double start, double end);
// Attack, hold and release envelope of a shout or moan.
double Swell(double t, double attack, double releaseStart, double end);

Signal ButtonClick();
Signal ArmyMarch();
Signal CastleGate();
Signal Hammering();

Signal HeroStruck(int variant); // 1..3
Signal SwordSwish();

Signal HumanCry(int variant); // 1..3
Signal GhostWail(int variant); // 1..3

} // namespace soundgen::recipes
