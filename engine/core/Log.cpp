/*
 * Sends each log line to the console and then to the sinks in the order they were added, all under
 * one lock shared by every thread. LogCapture is one such sink: it stores copies of the lines
 * under a second lock of its own, so reading a capture does not hold up the log itself.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger;

    Registry() {
        // spdlog throws if a logger name is registered twice, so the logger is made once, with the
        // single Registry.
        logger = spdlog::stderr_color_mt("wallsmash");
        logger->set_pattern("%^[%l]%$ %v");
    }
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
    Registry& r = GetRegistry();
    // Held while the sinks run, and the mutex is not recursive: a sink must not log, nor add or
    // remove sinks.
    std::lock_guard lock(r.mutex);
    if (r.console) {
        auto lvl = level == LogLevel::Info      ? spdlog::level::info
                   : level == LogLevel::Warning ? spdlog::level::warn
                                                : spdlog::level::err;
        // The text is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        r.logger->log(lvl, "{}", text);
    }
    if (r.sinks.empty()) {
        return;
    }
    LogLine line{level, std::string(text)};
    for (auto& [id, sink] : r.sinks) {
        sink(line);
    }
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

int AddSink(Sink sink) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer sink.
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

// Waits for a write in progress, so the sink is not running once this returns. An unknown id
// removes nothing.
void RemoveSink(int id) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& entry) { return entry.first == id; });
}

void SetConsoleEnabled(bool enabled) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.console = enabled;
}

}  // namespace Log

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : _state(std::make_unique<State>()) {
    // The sink keeps this plain pointer, so the State must outlive its registration.
    State* state = _state.get();
    _sink = Log::AddSink([state](const LogLine& line) {
        std::lock_guard lock(state->mutex);
        state->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Runs before _state is freed, so no later write can reach the lines.
    Log::RemoveSink(_sink);
}

// Returns a copy, which stays valid while other threads go on logging.
std::vector<LogLine> LogCapture::GetLines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    return static_cast<std::size_t>(
        std::count_if(_state->lines.begin(), _state->lines.end(),
                      [level](const LogLine& l) { return l.level == level; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_state->mutex);
    return std::any_of(_state->lines.begin(), _state->lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace Engine
