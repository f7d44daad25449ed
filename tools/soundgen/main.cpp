// soundgen: turns the note files into MIDI, finishes rendered music, synthesizes effects.
//
//   soundgen midi   SCORE.txt OUT.mid           note file -> Standard MIDI file
//   soundgen master SCORE.txt RENDERED.wav OUT.wav   cut, fade and level the rendering
//   soundgen effect NAME.wav OUT.wav            synthesize one effect
//   soundgen list                               names of all effects
#include "soundgen/effects.h"
#include "soundgen/mastering.h"
#include "soundgen/midi_file.h"
#include "soundgen/score_parser.h"
#include "soundgen/wave_file.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Music peaks a little lower than effects: MP3 encoding adds overshoot.
constexpr double kMusicPeakDecibels = -2.0;

int Usage() {
    std::cerr << "usage: soundgen midi SCORE.txt OUT.mid\n"
                 "       soundgen master SCORE.txt RENDERED.wav OUT.wav\n"
                 "       soundgen effect NAME.wav OUT.wav\n"
                 "       soundgen list\n";
    return 2;
}

int Run(const std::vector<std::string>& args) {
    using namespace soundgen;
    if (args.size() == 1 && args[0] == "list") {
        for (const std::string& name : EffectNames()) std::cout << name << '\n';
        return 0;
    }
    if (args.size() == 3 && args[0] == "midi") {
        const Score score = LoadScore(args[1]);
        WriteBinaryFile(args[2], MidiFile(score, score.loop ? 2 : 1, score.loop ? kLoopRenderMargin : score.tailSeconds));
        return 0;
    }
    if (args.size() == 4 && args[0] == "master") {
        const Score score = LoadScore(args[1]);
        const Audio rendered = DecodeWave(ReadBinaryFile(args[2]));
        WriteBinaryFile(args[3], EncodeWave16(MasterPiece(score, rendered, kMusicPeakDecibels)));
        return 0;
    }
    if (args.size() == 3 && args[0] == "effect") {
        WriteBinaryFile(args[2], EncodeWave16(Audio{kEffectRate, 1, RenderEffect(args[1])}));
        return 0;
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const soundgen::ScoreError& error) {
        std::cerr << (args.size() > 1 ? args[1] + ":" : std::string()) << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
    }
    return 1;
}
