/*
 * Turns the window program's arguments into options. Unlike a parser that stops at the first
 * mistake, Parse notes each one in the error list and goes on, so a caller must check that list
 * before relying on the rest. The helpers return nothing for text they cannot read in full, which
 * leaves Parse to check ranges on real numbers. Only the folders of screenshots are looked up on
 * disk; other paths are stored as given. A repeated option replaces its earlier value, except
 * --screenshot-at, which adds a picture each time.
 */
#include "app/window/GameOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Wallsmash {
namespace {

// The number must fill the whole text and fit an int: "12a", " 12", an empty text and "3000000000"
// all give nothing. "-5" is a valid result, so callers check the sign themselves.
std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Checked now rather than after the run has played all its frames; no folder is made for it.
bool IsInExistingFolder(const std::string& file) {
    // A bare name such as "shot.png" has an empty parent, which means the current folder and is
    // accepted.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code error;
    // With the error code is_directory does not throw; a folder that cannot be examined counts as
    // missing.
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

// std::stod reads as far as it can, so "2.5s" uses 3 of 4 characters and is refused. It accepts
// "inf" and "nan" as numbers, which the finite check turns away.
std::optional<double> ToSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        // Negative values pass; each caller sets its own range.
        return value;
    } catch (const std::exception&) {
        // Reached when the text has no number at its start or one beyond the range of a double.
        return std::nullopt;
    }
}

// Takes a small or a capital x: "540x960" and "540X960" both give 540 by 960. If a side is
// missing, as in "540x", ToInt gets an empty text and the whole size is refused.
std::optional<glm::ivec2> ToSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto w = ToInt(text.substr(0, x));
    const auto h = ToInt(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) {
        return std::nullopt;
    }
    return glm::ivec2(*w, *h);
}

}  // namespace

// The defaults and ranges in this text are written by hand and must follow the fields and the
// checks in Parse.
const char* GameOptions::GetUsage() noexcept {
    return "usage: wallsmash [options]\n"
           "  --window WxH        window size in desktop units (default 540x960)\n"
           "  --fullscreen        fill the screen\n"
           "  --platform KIND     desktop (default) or phone: the mouse becomes one finger\n"
           "  --data-dir DIR      where progress is kept (default: the user's data folder)\n"
           "  --assets DIR        the game's data folder (default: the project's assets)\n"
           "  --sample [KIND]     a scene made in code instead of the build list: wall\n"
           "                      (default; a wall, bots and the game's UI) or bots (every pose)\n"
           "  --font FILE         a TrueType font for all text (default: DejaVu Sans Bold)\n"
           "  --frames N          quit after N frames\n"
           "  --dt S              every frame advances the game by S seconds (0.0001 to 1), as\n"
           "                      fast as frames are drawn: a script plays as in the simulator\n"
           "  --screenshot FILE   write the last frame as a PNG picture\n"
           "  --screenshot-at S FILE\n"
           "                      write the first frame at S seconds of game time or later as a\n"
           "                      PNG picture (may be given many times)\n"
           "  --input FILE        replay an input script (JSON lines, at most 4 MB) instead of\n"
           "                      live input\n"
           "  --help              show this\n"
           "Files are read only when they are regular files: a data file of at most 16 MB (a\n"
           "picture 64 MB), the input script and the preference file (prefs.json) of at most\n"
           "4 MB each. A file that cannot be read and bad arguments exit with 2, bad data with "
           "1.\n";
}

// --help does not end the walk, so mistakes after it are still collected.
GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so that the value is not read again as an option. When
        // nothing follows, it records the error itself and the branches need no message for that
        // case. The next argument is taken even if it starts with dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                o.errors.push_back(a + " needs a value");
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--sample") {
            o.sample = "wall";
            // The kind is optional, so the next argument is taken only when it is one of the two
            // known words. In "--sample --fullscreen" the sample stays "wall" and --fullscreen is
            // read as an option of its own.
            if (i + 1 < args.size() && (args[i + 1] == "wall" || args[i + 1] == "bots")) {
                o.sample = args[++i];
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--window") {
            if (auto v = value()) {
                if (auto size = ToSize(*v)) {
                    o.window = *size;
                } else {
                    o.errors.push_back("--window wants WIDTHxHEIGHT, not '" + *v + "'");
                }
            }
        } else if (a == "--platform") {
            if (auto v = value()) {
                if (*v == "phone" || *v == "desktop") {
                    o.phone = *v == "phone";
                } else {
                    o.errors.push_back("--platform is desktop or phone, not '" + *v + "'");
                }
            }
        } else if (a == "--frames") {
            if (auto v = value()) {
                // Zero is refused along with negative numbers, so a stored count means at least
                // one frame.
                const auto n = ToInt(*v);
                if (n && *n > 0) {
                    o.frames = *n;
                } else {
                    o.errors.push_back("--frames wants a positive number, not '" + *v + "'");
                }
            }
        } else if (a == "--dt") {
            if (auto v = value()) {
                const auto dt = ToSeconds(*v);
                // Tested as a double because the float nearest to 0.0001 is slightly smaller and
                // would fall outside the range.
                if (dt && *dt >= 0.0001 && *dt <= 1.0) {
                    o.dt = static_cast<float>(*dt);
                } else {
                    o.errors.push_back("--dt wants a frame duration from 0.0001 to 1 s, not '" +
                                       *v + "'");
                }
            }
        } else if (a == "--screenshot-at") {
            // Both values are taken before either is checked, so a bad time does not leave the
            // file name behind to be reported as an unknown option. The file is asked for only
            // when there was a time, which keeps a bare --screenshot-at to a single error.
            const auto at = value();
            const auto file = at ? value() : std::nullopt;
            if (at && file) {
                const auto seconds = ToSeconds(*at);
                if (!seconds || *seconds < 0.0) {
                    o.errors.push_back("--screenshot-at wants seconds of game time, not '" + *at +
                                       "'");
                } else if (!IsInExistingFolder(*file)) {
                    o.errors.push_back("--screenshot-at: the folder of '" + *file +
                                       "' does not exist");
                } else {
                    // Pictures stay in the order given; they are not sorted by time here.
                    o.screenshotsAt.push_back({*seconds, *file});
                }
            }
        } else if (a == "--data-dir") {
            if (auto v = value()) {
                o.dataDir = *v;
            }
        } else if (a == "--assets") {
            if (auto v = value()) {
                o.assets = *v;
            }
        } else if (a == "--font") {
            if (auto v = value()) {
                o.font = *v;
            }
        } else if (a == "--screenshot") {
            if (auto v = value()) {
                // The path is stored even when its folder is missing; the error entry is what
                // marks it as unusable.
                o.screenshot = *v;
                if (!IsInExistingFolder(*v)) {
                    o.errors.push_back("--screenshot: the folder of '" + *v + "' does not exist");
                }
            }
        } else if (a == "--input") {
            if (auto v = value()) {
                o.input = *v;
            }
        } else {
            // Stray words end up here too. The walk goes on with the next argument, so an unknown
            // option followed by a value, such as "--foo 3", gives two errors.
            o.errors.push_back("unknown option '" + a + "'");
        }
    }
    return o;
}

}  // namespace Wallsmash
