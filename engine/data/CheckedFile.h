#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/DataDocument.h"
#include "engine/data/DataValue.h"
#include "engine/registry/ConfigInfo.h"
#include "engine/registry/DataProblem.h"

namespace Engine {

// One template or configuration file as checked, once: its problems, what it uses, and what is
// needed to build it.
struct CheckedFile {
    bool missing = false;
    std::vector<DataProblem> problems;             // its own
    std::unique_ptr<const DataDocument> document;  // a template's, to include it
    std::set<std::string> templates;               // what it uses
    std::set<std::string> configs;
    std::shared_ptr<const ConfigInfo> configInfo;
    std::vector<std::pair<const FieldEntry<ConfigAsset>*, DataValue>> configFields;
    [[nodiscard]] bool IsOk() const noexcept { return !missing && problems.empty(); }
};

}  // namespace Engine
