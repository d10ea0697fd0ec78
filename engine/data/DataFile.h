#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/registry/DataProblem.h"

namespace Engine {

// One data file of an assets folder, read and parsed. A missing file, one that is not a regular
// file or is larger than kMaxBytes, and malformed JSON (with its line and column) become problems
// named by `relative`, the file's path inside the assets folder.
struct DataFile {
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    std::unique_ptr<const DataDocument> document;  // null when the file gave problems
    bool missing = false;                          // there is no file at all

    [[nodiscard]] static DataFile Read(const std::filesystem::path& folder,
                                       const std::string& relative,
                                       std::vector<DataProblem>& problems);
};

}  // namespace Engine
