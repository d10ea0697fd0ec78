#pragma once
// Runs the headless simulator as a user would, and reads back its JSON lines.

#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct SimRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::string text;
    std::string errors;  // what it wrote on its standard error

    [[nodiscard]] std::vector<nlohmann::json> Of(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines) {
            if (l.value("kind", "") == kind) {
                out.push_back(l);
            }
        }
        return out;
    }
    [[nodiscard]] nlohmann::json GetSummary() const {
        auto s = Of("summary");
        // Gives a JSON null when the run printed no summary, which tests use to tell that nothing
        // was run, and the last one if there are several.
        return s.empty() ? nlohmann::json() : s.back();
    }
};

// Arguments are passed through the shell, so tests keep them to plain words and paths.
inline SimRun RunSim(const std::string& args) {
    SimRun run;
    static int runs = 0;
    // The process id separates test processes running side by side, and the counter separates the
    // runs within one process.
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() /
        ("wallsmash-simtest-errors-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    // Sending errors to a file leaves a single pipe to drain, so the simulator cannot block on a
    // full error pipe while this side reads its output.
    std::string command =
        std::string(WALLSMASH_SIM_EXE) + " " + args + " 2>'" + errors.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.text += buffer;
    }
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        std::ifstream in(errors, std::ios::binary);
        run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(errors);
    std::size_t start = 0;
    while (start < run.text.size()) {
        std::size_t end = run.text.find('\n', start);
        std::string line = run.text.substr(start, end - start);
        // When the last line has no newline, end is npos: substr stops at the end of the text, and
        // start is set to the size to end the loop.
        start = end == std::string::npos ? run.text.size() : end + 1;
        if (!line.empty()) {
            run.lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
    }
    return run;
}

// A data folder of the test's own.
struct SimDataFolder {
    std::filesystem::path path;
    explicit SimDataFolder(const std::string& name) {
        // The process id keeps test runs of other checkouts on the same machine apart.
        path = std::filesystem::temp_directory_path() /
               ("wallsmash-simtest-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~SimDataFolder() { std::filesystem::remove_all(path); }
};
