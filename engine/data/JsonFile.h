#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/registry/DataProblem.h"

namespace Engine {

// Reads and parses one data file; a missing file or malformed JSON (with its line and column)
// becomes a problem named by `relative`, the file's path inside the assets folder.
[[nodiscard]] std::optional<nlohmann::ordered_json> ReadJsonFile(
    const std::filesystem::path& folder, const std::string& relative,
    std::vector<DataProblem>& problems);

}  // namespace Engine
