/*
 * Fills the option fields from the command line. Each option is declared on a CommandLine with its
 * help text and either a field to store into or a function that checks and stores the value.
 * Functions given to Value and OptionalValue answer whether the text is accepted, while those
 * given to Values return an error message, or nullopt when all is well. The arguments are handed
 * over last, once every option is declared.
 */
#include "app/window/GameOptions.h"

#include <limits>

#include "app/common/CommandLine.h"
#include "app/common/OptionValues.h"

namespace Wallsmash {
namespace {

constexpr const char* kAbout = "Plays the game in a window.";

// These limits are plain text, so a limit changed where files are read has to be changed here too.
constexpr const char* kFooter =
    "Files are read only when they are regular files: a data file of at most 16 MB (a\n"
    "picture 64 MB), the input script and the preference file (prefs.json) of at most\n"
    "4 MB each. A bad line of an input script is said and skipped.\n";

const ExitMeanings kExits = {"an error stopped the game",
                             "an option, no display, a file that cannot be read, data\n"
                             "     that does not load"};

}  // namespace

// The functions capture `this` and some options are bound straight to fields; that holds because
// `line` lives no longer than this call. The result of its Parse is passed on unchanged.
std::optional<int> GameOptions::Parse(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err) {
    CommandLine line("wallsmash", kAbout, kFooter, kExits);
    line.Value("--window", "WxH", "window size in desktop units (default 540x960)",
               "WIDTHxHEIGHT up to 16384, such as 540x960", [this](const std::string& text) {
                   const auto size = OptionValues::ToSize(text);
                   // A text that is no size leaves the window size as it was.
                   if (size) {
                       window = {size->width, size->height};
                   }
                   return size.has_value();
               });
    line.Flag("--fullscreen", "fill the screen", fullscreen);
    line.Value("--platform", "KIND", "desktop (default) or phone: the mouse becomes one finger",
               "desktop or phone", [this](const std::string& text) {
                   // Stored before the check: any text but "phone" sets false, and one that is
                   // neither kind is then refused.
                   phone = text == "phone";
                   return text == "phone" || text == "desktop";
               });
    line.Text("--data-dir", "DIR", "where progress is kept (default: the user's data folder)",
              dataDir);
    line.Text("--assets", "DIR", "the game's data folder (default: the project's assets)", assets);
    line.OptionalValue("--sample", "KIND",
                       "a scene made in code instead of the build list: wall\n"
                       "(default; a wall, bots and the game's UI) or bots (every pose)",
                       "wall or bots", [this](const std::string& text) {
                           // An empty text stands for the option given without a value, so
                           // `--sample` alone means the wall.
                           sample = text.empty() ? "wall" : text;
                           return sample == "wall" || sample == "bots";
                       });
    line.Text("--font", "FILE", "a TrueType font for all text (default: DejaVu Sans Bold)", font);
    line.Value("--frames", "N", "quit after N frames", "a positive number",
               [this](const std::string& text) {
                   // The result is stored even when it is empty, so a refused text such as 0 also
                   // clears the field.
                   frames = OptionValues::ToWhole(text, 1, std::numeric_limits<int>::max());
                   return frames.has_value();
               });
    line.Value("--dt", "S",
               "every frame advances the game by S seconds (0.0001 to 1/3, the\n"
               "longest frame the engine runs), as fast as frames are drawn: a\n"
               "script plays as in the simulator",
               OptionValues::kFrameDurationWants, [this](const std::string& text) {
                   // The range is kept by ToFrameDuration, and the wording of a refusal comes from
                   // the same helper, kFrameDurationWants.
                   dt = OptionValues::ToFrameDuration(text);
                   return dt.has_value();
               });
    line.Values("--screenshot", "FILE", "write the last frame as a PNG picture", 1,
                [this](const std::vector<std::string>& values) -> std::optional<std::string> {
                    screenshot = values.front();
                    // Checked while parsing, because the picture is written from the last frame: a
                    // mistyped folder is reported before the game is played, not after.
                    if (!OptionValues::IsInExistingFolder(screenshot)) {
                        return "--screenshot: the folder of '" + screenshot + "' does not exist";
                    }
                    return std::nullopt;
                });
    line.Values("--screenshot-at", "S FILE",
                "write the first frame at S seconds of game time or later as a\n"
                "PNG picture (may be given many times)",
                2, [this](const std::vector<std::string>& values) -> std::optional<std::string> {
                    // The 2 above asks for two values, so both indexes exist: the seconds first,
                    // then the file. Zero is allowed, a negative time is not.
                    const auto at =
                        OptionValues::ToNumber(values[0], 0.0, std::numeric_limits<double>::max());
                    if (!at) {
                        return CommandLine::Wants("--screenshot-at", "seconds of game time",
                                                  values[0]);
                    }
                    if (!OptionValues::IsInExistingFolder(values[1])) {
                        return "--screenshot-at: the folder of '" + values[1] + "' does not exist";
                    }
                    // Each use adds an entry in the order given, so `--screenshot-at 1 a.png
                    // --screenshot-at 2.5 b.png` leaves two pictures to take. Nothing is added
                    // unless both values passed their checks.
                    screenshotsAt.push_back({*at, values[1]});
                    return std::nullopt;
                });
    line.Text("--input", "FILE",
              "replay an input script (JSON lines, at most 4 MB) instead of\nlive input", input);
    return line.Parse(args, out, err);
}

}  // namespace Wallsmash
