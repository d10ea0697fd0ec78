#include "engine/platform/SdkEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/OutputFile.h"
#include "engine/core/RuntimeServices.h"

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

std::filesystem::path& GetOpenFolder(RuntimeServices& services) {
    return services.Get<SdkLogFolder>().path;
}

nlohmann::json ToJsonValue(const SdkValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The size of the file's whole lines: a last line without its line break (an older run that died
// or ran out of room while writing it) does not count.
off_t WholeLinesSize(int fd, off_t size) {
    char chunk[4096];
    off_t end = size;
    while (end > 0) {
        const auto chunkSize = static_cast<off_t>(sizeof chunk);
        const off_t start = end > chunkSize ? end - chunkSize : 0;
        const ssize_t got = ::pread(fd, chunk, static_cast<std::size_t>(end - start), start);
        if (got != end - start) {
            return size;  // cannot tell: leave the file as it is
        }
        for (ssize_t i = got; i > 0; --i) {
            if (chunk[i - 1] == '\n') {
                return start + i;
            }
        }
        end = start;
    }
    return 0;
}

// Appends one line whole or not at all: in a single write at the end of the file, cut back to
// where it was when the write falls short (a full disk), so that a run never leaves half a line
// for the next one to write after.
bool AppendLine(const std::filesystem::path& path, const std::string& line, std::string& error) {
    // As every written file is opened: a link in the data folder is refused, not followed.
    OutputFile file(path, OutputFile::Mode::Append);
    struct stat status {};
    if (!file.IsOpen()) {
        error = file.GetError();
        return false;
    }
    if (::fstat(file.GetDescriptor(), &status) != 0) {
        error = std::strerror(errno);
        return false;
    }
    off_t size = status.st_size;
    if (size > 0) {
        char last = '\n';
        if (::pread(file.GetDescriptor(), &last, 1, size - 1) == 1 && last != '\n') {
            const off_t whole = WholeLinesSize(file.GetDescriptor(), size);
            if (::ftruncate(file.GetDescriptor(), whole) == 0) {
                size = whole;
            }
        }
    }
    ssize_t written = -1;
    do {
        written = ::write(file.GetDescriptor(), line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size())) {
        return true;
    }
    error = written < 0 ? std::strerror(errno) : "the line was cut short";
    if (written > 0 && ::ftruncate(file.GetDescriptor(), size) != 0) {
        error += "; half a line is left";
    }
    return false;
}

}  // namespace

SdkEventLog::SdkEventLog(RuntimeServices& services, std::string sdk, std::string fileName)
    : _services(&services), _sdk(std::move(sdk)), _fileName(std::move(fileName)) {}

void SdkEventLog::Open(RuntimeServices& services, const std::filesystem::path& folder) {
    MakeFolder(folder);
    GetOpenFolder(services) = folder;
}

void SdkEventLog::Close(RuntimeServices& services) noexcept {
    GetOpenFolder(services).clear();
}

std::filesystem::path SdkEventLog::GetFolder(RuntimeServices& services) {
    return GetOpenFolder(services);
}

std::filesystem::path SdkEventLog::GetFilePath() const {
    const std::filesystem::path& folder = GetOpenFolder(*_services);
    return folder.empty() ? std::filesystem::path() : folder / _fileName;
}

nlohmann::json SdkEventLog::ToJson(const SdkCall& call) const {
    nlohmann::json line = {
        {"sdk", _sdk}, {"frame", _services->GetClock().GetFrameCount()}, {"call", call.call}};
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
        // A text that is not UTF-8 must not cost the line: its bad bytes are replaced.
        const std::string line =
            ToJson(call).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        if (std::string error; !AppendLine(path, line, error)) {
            Log::Error("cannot write the SDK event log " + path.string() + ": " + error);
        }
    }
    if (_calls.size() >= 2 * kKeptCalls) {
        // Dropped a half at a time, so that each call costs the same on the whole.
        _calls.erase(_calls.begin(), _calls.end() - static_cast<std::ptrdiff_t>(kKeptCalls));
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
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // Only whole lines: a last one without its line break was never finished.
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        if (end > start) {
            lines.push_back(nlohmann::json::parse(text.substr(start, end - start), nullptr, false));
        }
    }
    return lines;
}

void SdkEventLog::Clear() noexcept {
    _calls.clear();
    _listener = nullptr;
}

}  // namespace Engine
