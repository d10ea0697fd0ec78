#include "app/sim/SimLoop.h"

#include <cmath>

#include "app/sim/SimOptions.h"
#include "app/sim/SimPrinter.h"
#include "engine/core/Runtime.h"

namespace Wallsmash {
namespace {

constexpr double kDefaultSeconds = 60.0;
constexpr double kAfterFinishSeconds = 2.0;
// A level that never finishes still ends the run: --until alone stops after this much game time.
constexpr double kUntilLimitSeconds = 3600.0;
// Game times are sums of float frames: a stop is reached when within this of its time.
constexpr double kSlack = 1e-9;

}  // namespace

std::uint64_t PlayFrames(Engine::Runtime& runtime, const SimOptions& o, SimPrinter& printer) {
    const bool limited = o.seconds || o.frames || o.untilFinish;
    const double secondsLimit =
        o.seconds ? *o.seconds : (limited ? kUntilLimitSeconds : kDefaultSeconds);
    const auto now = [&] { return runtime.GetClock().gameTime + kSlack; };
    std::uint64_t frames = 0;
    double nextMemory = o.memoryEvery ? *o.memoryEvery : 0.0;
    for (;;) {
        if (o.frames && frames >= *o.frames) {
            break;
        }
        if (now() >= secondsLimit) {
            break;
        }
        if (o.untilFinish && printer.GetFinishedAt() &&
            now() >= *printer.GetFinishedAt() + kAfterFinishSeconds) {
            break;
        }
        runtime.Step(o.dt);
        printer.WritePlayed();
        ++frames;
        if (o.memoryEvery && now() >= nextMemory) {
            printer.WriteMemory();
            // The next multiple of the period; a period shorter than a frame gives one a frame.
            nextMemory =
                (std::floor(runtime.GetClock().gameTime / *o.memoryEvery) + 1.0) * *o.memoryEvery;
        }
    }
    return frames;
}

}  // namespace Wallsmash
