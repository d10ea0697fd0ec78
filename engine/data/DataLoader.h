#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/data/DataResult.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigAsset.h"
#include "engine/registry/ConfigRegistry.h"

namespace Engine {

// Loads scenes, templates and configuration assets from an assets folder:
//   build.json          {"scenes": ["First", "Level1", ...]}
//   scenes/<name>.json  {"objects": [...]}
//   templates/<name>.json, configs/<name>.json
// Every file is checked in full, with everything it uses, before anything is built from it; what
// is wrong comes back as problems naming the file, object and field, and nothing of it loads.
// No exception leaves these calls. Templates and configuration assets are loaded once and shared
// by name; the scene entries keep them alive.
class DataLoader {
public:
    DataLoader(std::filesystem::path folder, const ComponentRegistry& components,
               const ConfigRegistry& configs);
    // With the registries of a run.
    DataLoader(std::filesystem::path folder, RuntimeServices& services);
    ~DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    [[nodiscard]] const std::filesystem::path& GetFolder() const noexcept;

    // Every scene of the build list, for Runtime::SetBuildList.
    [[nodiscard]] DataResult<std::vector<SceneEntry>> LoadBuildList();
    [[nodiscard]] DataResult<SceneEntry> LoadScene(const std::string& name);
    [[nodiscard]] DataResult<std::shared_ptr<const Template>> LoadTemplate(const std::string& name);
    [[nodiscard]] DataResult<std::shared_ptr<const ConfigAsset>> LoadConfig(
        const std::string& name);

private:
    class State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
