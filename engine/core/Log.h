#pragma once
// The log: three levels, written to the console and to any sinks that are listening (tests read
// it).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

using Sink = std::function<void(const LogLine&)>;
// Sinks are called under the log's lock, from whichever thread logs.
[[nodiscard]] int AddSink(Sink sink);
void RemoveSink(int id);

// The console is on by default; tests and the simulator may turn it off.
void SetConsoleEnabled(bool enabled);

}  // namespace Log

// Records every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogLine> GetLines() const;
    [[nodiscard]] std::size_t Count(LogLevel level) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    struct State;
    std::unique_ptr<State> _state;
    int _sink;
};

}  // namespace Engine
