#include "engine/platform/SdkEventLog.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("cannot create the SDK event log folder " + folder.string() + ": " +
                   error.message());
    }
}

// Where the SDK logs of one run write: its data folder unless told otherwise.
struct SdkLogFolder {
    explicit SdkLogFolder(RuntimeServices& services) : path(services.GetDataFolder()) {
        if (!path.empty()) {
            MakeFolder(path);
        }
    }
    std::filesystem::path path;
};

std::filesystem::path& GetOpenFolder() {
    return RuntimeServices::GetCurrent().Get<SdkLogFolder>().path;
}

nlohmann::json ToJsonValue(const SdkValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

SdkEventLog::SdkEventLog(std::string sdk, std::string fileName)
    : _sdk(std::move(sdk)), _fileName(std::move(fileName)) {}

void SdkEventLog::Open(const std::filesystem::path& folder) {
    MakeFolder(folder);
    GetOpenFolder() = folder;
}

void SdkEventLog::Close() noexcept {
    GetOpenFolder().clear();
}

std::filesystem::path SdkEventLog::GetFolder() {
    return GetOpenFolder();
}

std::filesystem::path SdkEventLog::GetFilePath() const {
    const std::filesystem::path& folder = GetOpenFolder();
    return folder.empty() ? std::filesystem::path() : folder / _fileName;
}

nlohmann::json SdkEventLog::ToJson(const SdkCall& call) const {
    nlohmann::json line = {{"sdk", _sdk}, {"frame", Time::GetFrameCount()}, {"call", call.call}};
    if (!call.name.empty()) {
        line["name"] = call.name;
    }
    if (call.value) {
        line["value"] = *call.value;
    }
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : call.parameters) {
        parameters[key] = ToJsonValue(value);
    }
    line["parameters"] = std::move(parameters);
    return line;
}

void SdkEventLog::Append(SdkCall call) {
    const std::filesystem::path path = GetFilePath();
    if (!path.empty()) {
        std::ofstream file(path, std::ios::app);
        // A text that is not UTF-8 must not cost the line: its bad bytes are replaced.
        file << ToJson(call).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        file.flush();
        if (!file) {
            Log::Error("cannot write the SDK event log " + path.string());
        }
    }
    _calls.push_back(call);
    // A listener may make further calls, which would move the stored ones.
    if (_listener) {
        _listener(call);
    }
}

std::vector<nlohmann::json> SdkEventLog::ReadFile() const {
    std::vector<nlohmann::json> lines;
    const std::filesystem::path path = GetFilePath();
    if (path.empty()) {
        return lines;
    }
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text)) {
        if (!text.empty()) {
            lines.push_back(nlohmann::json::parse(text, nullptr, false));
        }
    }
    return lines;
}

void SdkEventLog::Clear() noexcept {
    _calls.clear();
    _listener = nullptr;
}

}  // namespace Engine
