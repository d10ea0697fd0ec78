/*
 * Turns the simulator's arguments into options or a one-line reason why they are not valid. Parse
 * walks the list once from left to right: a few switches stand alone, and the other known options
 * take the argument after them, which is checked on the spot. The first bad argument ends the
 * walk, so the result can hold options that are only partly filled in, and a caller must look at
 * the error before using them. Paths are kept as plain text and not looked up on disk here.
 */
#include "app/sim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace Wallsmash {
namespace {

// Both ends are allowed. At the shortest frame, one second of game time takes 10000 steps. The
// usage text and the --dt error spell the same range out by hand.
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 1.0;

// Succeeds only when the whole text is one number that fits T: "12x", " 12", "+12" and an empty
// text all fail. T sets the range, so an unsigned type refuses "-1" and a 32-bit one refuses
// 4294967296. After a failure out may still have changed: "12x" leaves 12 in it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// std::stod stops at the first character it cannot use, so the count of characters read must match
// the text: "1.5s" reads 3 of 4 and fails.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // std::stod also accepts "inf" and "nan". A NaN compares false with everything, so it
        // would slip through the callers' range checks if it were not refused here.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        // std::stod throws both for text without a number and for a number too large for a double;
        // either is just a bad value here.
        return false;
    }
}

// Splits at the first small x: "1080x1920" gives 1080 and 1920. With "1080x" the height is empty
// and with "1x2x3" it is "2x3", and ParseNumber refuses both. Each side may be 1 to 16384 pixels.
bool ParseSize(const std::string& text, int& w, int& h) {
    std::size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), w) &&
           ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

// The literals join into one string that lives as long as the program. Limits and defaults are
// repeated in it by hand, so they must change together with the checks and the fields.
const char* SimOptions::GetUsage() noexcept {
    return "usage: wallsmash-sim [options]\n"
           "Plays the game's scenes without a window, at a fixed frame duration, and prints what\n"
           "happens as JSON lines.\n"
           "  --assets DIR        the game's data (default: the project's assets)\n"
           "  --data-dir DIR      preference store, save files and event logs\n"
           "                      (default: a new temporary folder, removed at exit)\n"
           "  --scene N           start at build index N instead of 0\n"
           "  --input FILE        replay an input script (JSON lines, at most 4 MB)\n"
           "  --autoplay          let the built-in player play\n"
           "  --pause S           the built-in player's pause after each move (default 0.25 s;\n"
           "                      a few seconds make a slow player)\n"
           "  --record FILE       write the run's input as an input script that replays it\n"
           "  --level-report      play every level of the build list with the built-in player,\n"
           "                      quick and slow, and print a table; exits with 1 when the quick\n"
           "                      player cannot win a level; with --scene N, only level N\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --frames N          stop after N frames\n"
           "  --memory-every S    every S seconds of game time, print the resident memory:\n"
           "                      {\"kind\":\"memory\",\"rss\":BYTES}, read from /proc/self/statm\n"
           "  --until finish      stop 2 s of game time after the first FinishSignal\n"
           "  --dt S              frame duration in seconds, 0.0001 to 1 (default 1/60)\n"
           "  --seed N            seed of the random numbers (default 0)\n"
           "  --screen WxH        screen size in pixels (default 1080x1920)\n"
           "  --platform KIND     desktop or phone (default desktop)\n"
           "  --help              this text\n"
           "Without --seconds, --frames or --until it runs 60 s of game time.\n"
           "Files are read only when they are regular files: a data file of at most 16 MB (a\n"
           "picture 64 MB), the input script and the preference file (prefs.json) of at most\n"
           "4 MB each. Bad data, a file that cannot be read and bad arguments exit with 2.\n";
}

SimOptions::Parsed SimOptions::Parse(const std::vector<std::string>& args,
                                     std::string defaultAssets) {
    Parsed r;
    SimOptions& o = r.options;
    o.assets = std::move(defaultAssets);
    // Returns a copy of r, with the message and whatever options were stored before the bad
    // argument.
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--autoplay") {
            o.autoplay = true;
            continue;
        }
        if (a == "--level-report") {
            o.levelReport = true;
            continue;
        }
        // Must name the same options as the chain of branches below. One missing here is refused
        // as unknown; one without a branch would take its value and drop it silently.
        static const char* const kWithValue[] = {
            "--assets",   "--data-dir", "--input",  "--scene",       "--seconds",
            "--frames",   "--until",    "--dt",     "--seed",        "--screen",
            "--platform", "--pause",    "--record", "--memory-every"};
        if (std::find(std::begin(kWithValue), std::end(kWithValue), a) == std::end(kWithValue)) {
            // rfind from position 0 can match only at the start, which makes it a test for the
            // leading dashes.
            return fail(a.rfind("--", 0) == 0 ? "unknown option '" + a + "'"
                                              : "unexpected argument '" + a + "'");
        }
        if (i + 1 >= args.size()) {
            return fail(a + " needs a value");
        }
        // Moves past the value whatever it looks like, so "--scene -1" reaches the check for
        // negative numbers.
        const std::string& v = args[++i];
        if (a == "--assets") {
            o.assets = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--input") {
            o.input = v;
        } else if (a == "--record") {
            o.record = v;
        } else if (a == "--pause") {
            double s = 0;
            if (!ParseSeconds(v, s) || s < 0 || s > 600) {
                return fail("--pause needs a number of seconds from 0 to 600");
            }
            o.pause = s;
        } else if (a == "--scene") {
            // The upper end depends on the build list, which is not loaded yet; main compares the
            // index with it later.
            if (!ParseNumber(v, o.scene) || o.scene < 0) {
                return fail("--scene needs a build index, 0 or more");
            }
        } else if (a == "--seconds") {
            double s = 0;
            if (!ParseSeconds(v, s) || s < 0) {
                return fail("--seconds needs a number of seconds, 0 or more");
            }
            o.seconds = s;
        } else if (a == "--memory-every") {
            double s = 0;
            // Zero is refused because the run loop divides by this period.
            if (!ParseSeconds(v, s) || s <= 0) {
                return fail("--memory-every needs a number of seconds above 0");
            }
            o.memoryEvery = s;
        } else if (a == "--frames") {
            std::uint64_t n = 0;
            if (!ParseNumber(v, n)) {
                return fail("--frames needs a whole number");
            }
            o.frames = n;
        } else if (a == "--until") {
            if (v != "finish") {
                return fail("--until knows only 'finish'");
            }
            o.untilFinish = true;
        } else if (a == "--dt") {
            // Shorter frames would take for ever to reach any game time (below a float's
            // smallest number they become 0 and never reach it).
            double dt = 0;
            // Compared as a double, before narrowing: the float nearest to 0.0001 lies slightly
            // below it, so a check after the cast would refuse the shortest allowed frame.
            if (!ParseSeconds(v, dt) || dt < kShortestFrame || dt > kLongestFrame) {
                return fail("--dt needs a frame duration from 0.0001 to 1 s");
            }
            o.dt = static_cast<float>(dt);
        } else if (a == "--seed") {
            if (!ParseNumber(v, o.seed)) {
                return fail("--seed needs a whole number from 0 to 4294967295");
            }
        } else if (a == "--screen") {
            if (!ParseSize(v, o.screenWidth, o.screenHeight)) {
                return fail("--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920");
            }
        } else if (a == "--platform") {
            if (v == "desktop") {
                o.platform = Engine::PlatformKind::Desktop;
            } else if (v == "phone") {
                o.platform = Engine::PlatformKind::Phone;
            } else {
                return fail("--platform is desktop or phone");
            }
        }
    }
    return r;
}

}  // namespace Wallsmash
