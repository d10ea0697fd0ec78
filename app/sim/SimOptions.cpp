/*
 * Fills the simulator's options from its command line. Parse lists the options on a CommandLine,
 * each tied to a member or to a function that reads the text, stores the value and answers whether
 * it will do. The arguments are read only when the last statement hands them over; an option that
 * is not given leaves its member at the default from the header. The functions keep references
 * into the SimOptions object, so it must stay in place until Parse returns.
 */
#include "app/sim/SimOptions.h"

#include <limits>

#include "app/common/CommandLine.h"
#include "app/common/OptionValues.h"

namespace Wallsmash {
namespace {

constexpr const char* kAbout =
    "Plays the game's scenes without a window, at a fixed frame duration, and prints what\n"
    "happens as JSON lines.";

// The 60 s repeats kDefaultSeconds in SimLoop.cpp; the two change together.
constexpr const char* kFooter =
    "Without --seconds, --frames or --until it runs 60 s of game time.\n"
    "Files are read only when they are regular files: a data file of at most 16 MB (a\n"
    "picture 64 MB), the input script and the preference file (prefs.json) of at most\n"
    "4 MB each.\n";

const ExitMeanings kExits = {
    "an error stopped the run, or --level-report found a level\n"
    "     that the quick player cannot win",
    "an option, a file that cannot be read or written, data that\n"
    "     does not load, a bad line in the input script"};

// Sets `target` from a number of seconds in [low, high].
std::function<bool(const std::string&)> Seconds(std::optional<double>& target, double low,
                                                double high) {
    // Captures the member by reference, to be written later, when the arguments are read. Text
    // that is no number or is out of range leaves the member empty, so a refused value is not
    // kept.
    return [&target, low, high](const std::string& text) {
        target = OptionValues::ToNumber(text, low, high);
        return target.has_value();
    };
}

}  // namespace

std::optional<int> SimOptions::Parse(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err) {
    // The largest finite double, so in effect there is no upper limit.
    constexpr double kForever = std::numeric_limits<double>::max();
    CommandLine line("wallsmash-sim", kAbout, kFooter, kExits);
    line.Text("--assets", "DIR", "the game's data (default: the project's assets)", assets);
    line.Text("--data-dir", "DIR",
              "preference store, save files and event logs\n"
              "(default: a new temporary folder, removed at exit)",
              dataDir);
    line.Value("--scene", "N",
               "start at build index N instead of 0, as level N: a data folder\n"
               "without progress starts with level N's (CurrentScene and\n"
               "TotalFinishedScenes N)",
               "a build index, 0 or more", [this](const std::string& text) {
                   // The build list is not loaded yet, so only the range of int is checked here;
                   // the level report checks N against the list in Run. There 0 means every level.
                   const auto n = OptionValues::ToWhole(text, 0, std::numeric_limits<int>::max());
                   scene = n.value_or(0);
                   return n.has_value();
               });
    line.Text("--input", "FILE", "replay an input script (JSON lines, at most 4 MB)", input);
    line.Flag("--autoplay", "let the built-in player play", autoplay);
    // Stored as an optional, so that GetPace can tell a pause of 0 from no pause given, which
    // keeps the player's own default.
    line.Value("--pause", "S",
               "the built-in player's pause after each move (default 0.25 s;\n"
               "a few seconds make a slow player)",
               "a number of seconds from 0 to 600", Seconds(pause, 0.0, 600.0));
    line.Text("--record", "FILE", "write the run's input as an input script that replays it",
              record);
    line.Flag("--level-report",
              "play every level of the build list with the built-in player,\n"
              "quick and slow, and print a table; exits with 1 when the quick\n"
              "player cannot win a level; with --scene N, only level N",
              levelReport);
    line.Value("--seconds", "S", "stop after S seconds of game time",
               "a number of seconds, 0 or more", Seconds(seconds, 0.0, kForever));
    // Bounds of the counter's own type allow its full range. With --frames 0 the run ends before
    // its first frame.
    line.Value("--frames", "N", "stop after N frames", "a whole number, 0 or more",
               [this](const std::string& text) {
                   frames = OptionValues::ToWhole(text, std::uint64_t{0},
                                                  std::numeric_limits<std::uint64_t>::max());
                   return frames.has_value();
               });
    line.Value("--memory-every", "S",
               "every S seconds of game time, print the resident memory:\n"
               "{\"kind\":\"memory\",\"rss\":BYTES}, read from /proc/self/statm",
               "a number of seconds above 0", [this](const std::string& text) {
                   memoryEvery = OptionValues::ToNumber(text, 0.0, kForever);
                   // The range lets 0 through, so it is refused separately: PlayFrames divides the
                   // game time by this period.
                   return memoryEvery && *memoryEvery > 0.0;
               });
    // The 2 s is kAfterFinishSeconds in SimLoop.cpp. The printer notes the time of the first
    // FinishSignal, and PlayFrames stops once the 2 s after it have passed.
    line.Value("--until", "finish", "stop 2 s of game time after the first FinishSignal",
               "'finish'", [this](const std::string& text) {
                   untilFinish = text == "finish";
                   return untilFinish;
               });
    line.Value("--dt", "S",
               "frame duration in seconds, 0.0001 to 1/3 (the longest frame the\n"
               "engine runs; default 1/60)",
               OptionValues::kFrameDurationWants, [this](const std::string& text) {
                   const auto frame = OptionValues::ToFrameDuration(text);
                   dt = frame.value_or(dt);
                   return frame.has_value();
               });
    line.Value("--seed", "N", "seed of the random numbers (default 0)",
               "a whole number from 0 to 4294967295", [this](const std::string& text) {
                   const auto n = OptionValues::ToWhole(text, std::uint32_t{0},
                                                        std::numeric_limits<std::uint32_t>::max());
                   seed = n.value_or(0);
                   return n.has_value();
               });
    line.Value("--screen", "WxH", "screen size in pixels (default 1080x1920)",
               "WIDTHxHEIGHT in pixels up to 16384, such as 1080x1920",
               [this](const std::string& text) {
                   const auto size = OptionValues::ToSize(text);
                   // Width and height are set together or not at all.
                   if (size) {
                       screenWidth = size->width;
                       screenHeight = size->height;
                   }
                   return size.has_value();
               });
    line.Value("--platform", "KIND", "desktop or phone (default desktop)", "desktop or phone",
               [this](const std::string& text) {
                   // Any word but phone sets Desktop; the return value then refuses what is
                   // neither, so "tablet" ends in an error and not in a desktop run.
                   platform = text == "phone" ? Engine::PlatformKind::Phone
                                              : Engine::PlatformKind::Desktop;
                   return text == "phone" || text == "desktop";
               });
    return line.Parse(args, out, err);
}

}  // namespace Wallsmash
