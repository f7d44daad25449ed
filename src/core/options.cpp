/*
 * Turns the command line into ProgramOptions in one pass from left to right. The first mistake
 * fills options.error and ends the pass, so the caller must check that field before using the
 * rest.
 */
#include "core/options.h"

#include "core/window_scale.h"

#include <charconv>

namespace varnholt {
namespace {

// The whole text has to be a number: "12x" fails because parsing stops before its end, and an
// empty or overflowing text fails through ec.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ProgramOptions ParseOptions(const std::vector<std::string>& arguments) {
    ProgramOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Takes the next argument as the value and advances i past it, so the loop does not read
        // it as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                options.error = arg + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data") {
            value(options.dataFolder);
        } else if (arg == "--home") {
            value(options.userFolder);
        } else if (arg == "--website") {
            value(options.website);
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            // Leaves at once, so the "needs a value" message is not overwritten by the one about a
            // bad number.
            if (!value(text)) break;
            if (ParseNumber(text, seed)) options.seed = seed;
            else options.error = "--seed needs a whole number, not \"" + text + "\"";
        } else if (arg == "--scale") {
            if (!value(text)) break;
            if (const auto scale = ParseScaleSetting(text); scale && scale->value != ScaleSetting::kAutomatic)
                options.scale = scale->value;
            else options.error = "--scale needs \"fit\" or a whole number from 1 to 8, not \"" + text + "\"";
        } else if (arg == "--fullscreen" || arg == "--windowed") {
            // When both are given, the later one wins.
            options.fullScreen = arg == "--fullscreen";
        } else if (arg.rfind("--", 0) == 0) {
            // Options with one dash belong to Qt (-platform, -style) and are left to it.
            options.error = "unknown option " + arg;
        }
        if (!options.error.empty()) break;
    }
    return options;
}

}  // namespace varnholt
