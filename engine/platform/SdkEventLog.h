#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/SdkCall.h"

namespace Engine {
class RuntimeServices;
}

namespace Engine {

// What one SDK layer received, in memory and as JSON lines in a file of the data folder; nothing
// is sent anywhere. A line: {"sdk", "frame", "call", "name" (if any), "value" (if any),
// "parameters"}. Main thread only.
class SdkEventLog {
public:
    // `sdk` names the layer in every line; `fileName` is the log's file in the data folder of the
    // run whose services are given.
    SdkEventLog(RuntimeServices& services, std::string sdk, std::string fileName);

    // Every SDK log of the run writes into this folder (created if missing) from now on; until
    // then they write into the run's data folder, or keep their calls in memory only when it has
    // none.
    static void Open(RuntimeServices& services, const std::filesystem::path& folder);
    static void Close(RuntimeServices& services) noexcept;
    [[nodiscard]] static std::filesystem::path GetFolder(RuntimeServices& services);

    [[nodiscard]] const std::string& GetSdk() const noexcept { return _sdk; }
    // Empty while no folder is open.
    [[nodiscard]] std::filesystem::path GetFilePath() const;

    // Keeps the call, appends its line to the file, then tells the listener. A line is written
    // whole or not at all (with an error line); a broken line that an older run left at the end
    // of the file is cut off first.
    void Append(SdkCall call);
    // The latest calls, oldest first: at least the last kKeptCalls, at most twice as many. The
    // file keeps them all; memory keeps what observers look back on, however long a run goes.
    [[nodiscard]] const std::vector<SdkCall>& GetCalls() const noexcept { return _calls; }
    static constexpr std::size_t kKeptCalls = 512;
    // The whole lines of the file as written so far; empty while no folder is open.
    [[nodiscard]] std::vector<nlohmann::json> ReadFile() const;
    // The line that Append writes for this call.
    [[nodiscard]] nlohmann::json ToJson(const SdkCall& call) const;

    void SetListener(SdkListener listener) { _listener = std::move(listener); }
    // Forgets the calls in memory and the listener; the file stays.
    void Clear() noexcept;

private:
    RuntimeServices* _services;
    std::string _sdk;
    std::string _fileName;
    std::vector<SdkCall> _calls;
    SdkListener _listener;
};

}  // namespace Engine
