#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/ConfigAsset.h"
#include "engine/data/ConfigInfo.h"
#include "engine/data/ConfigType.h"

namespace Engine {

// Every configuration record type that configuration assets may name, registered like
// components: next to the type, by a registration function that its layer calls.
class ConfigRegistry {
public:
    [[nodiscard]] static ConfigRegistry& GetGlobal();

    template <std::derived_from<ConfigAsset> T>
    ConfigType<T> Register(std::string name) {
        auto info = std::make_shared<ConfigInfo>();
        info->name = std::move(name);
        info->type = std::type_index(typeid(T));
        info->create = []() -> std::shared_ptr<ConfigAsset> { return std::make_shared<T>(); };
        Insert(info);
        return ConfigType<T>(*info);
    }

    [[nodiscard]] std::shared_ptr<const ConfigInfo> Find(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const ConfigInfo> FindByType(std::type_index type) const;

private:
    void Insert(const std::shared_ptr<ConfigInfo>& info);

    std::map<std::string, std::shared_ptr<ConfigInfo>, std::less<>> _types;
};

}  // namespace Engine
