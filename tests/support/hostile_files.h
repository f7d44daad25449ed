#pragma once
// What a player's file may be instead of the file the game expects: a folder, a FIFO, a link to
// /dev/zero, a 10 MB line, a link to a file outside the folder. The tests of every reader of outside
// files put each in the file's place and check that the game says what is wrong and goes on.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace varnholt::testing {

enum class Hostile { Folder, Fifo, DevZero, HugeLine, OutsideLink };

inline const char* NameOf(Hostile kind) {
    switch (kind) {
    case Hostile::Folder: return "Folder";
    case Hostile::Fifo: return "Fifo";
    case Hostile::DevZero: return "DevZero";
    case Hostile::HugeLine: return "HugeLine";
    case Hostile::OutsideLink: return "OutsideLink";
    }
    return "?";
}

inline constexpr Hostile kEveryHostile[] = {Hostile::Folder, Hostile::Fifo, Hostile::DevZero, Hostile::HugeLine,
                                            Hostile::OutsideLink};

// Lines a file outside the game's folders holds (the system's password file, say): none of them is
// anything the game could use.
inline std::string OutsideText() {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "user" + std::to_string(i) + ":x:" + std::to_string(1000 + i) + ":100:A user:/home/u:/bin/sh\n";
    return text;
}

// Puts `kind` in the place of `file`; `outside` is a folder beside the game's folders.
inline void MakeHostile(const std::filesystem::path& file, Hostile kind, const std::filesystem::path& outside) {
    namespace fs = std::filesystem;
    switch (kind) {
    case Hostile::Folder: fs::create_directory(file); break;
    case Hostile::Fifo: mkfifo(file.c_str(), 0644); break;
    case Hostile::DevZero: fs::create_symlink("/dev/zero", file); break;
    case Hostile::HugeLine: std::ofstream(file, std::ios::binary) << std::string(10 << 20, 'x') << '\n'; break;
    case Hostile::OutsideLink: {
        fs::create_directories(outside);
        const fs::path target = outside / "passwd";
        std::ofstream(target, std::ios::binary) << OutsideText();
        fs::create_symlink(target, file);
        break;
    }
    }
}

// Ends the test program when a read blocks on a FIFO or goes on forever: a hang becomes a failure.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) {
        previous_ = signal(SIGALRM, SIG_DFL);
        alarm(seconds);
    }
    ~Watchdog() {
        alarm(0);
        signal(SIGALRM, previous_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    sighandler_t previous_;
};

}  // namespace varnholt::testing
