#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/registry/ConfigAsset.h"
#include "engine/registry/FieldInfo.h"

namespace Engine {

class CheckReport;

// What the registry knows of one configuration record type: its data name, how a fresh record is
// made, and its data fields.
struct ConfigInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<ConfigAsset>()> create;
    std::vector<FieldEntry<ConfigAsset>> fields;
    // Rules that span fields or other assets, run once on the built asset.
    std::vector<std::function<void(const ConfigAsset&, CheckReport&)>> checks;

    [[nodiscard]] const FieldEntry<ConfigAsset>* FindField(
        std::string_view fieldName) const noexcept {
        for (const auto& f : fields) {
            if (f.name == fieldName) {
                return &f;
            }
        }
        return nullptr;
    }
};

}  // namespace Engine
