#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/registry/ConfigAsset.h"
#include "engine/registry/ConfigInfo.h"
#include "engine/registry/ConfigType.h"
#include "engine/registry/TypeRegistry.h"

namespace Engine {

// Every configuration record type that configuration assets may name, registered like
// components: next to the type, by a registration function that its layer calls.
class ConfigRegistry : public TypeRegistry<ConfigInfo> {
public:
    ConfigRegistry() : TypeRegistry("configuration type") {}

    template <std::derived_from<ConfigAsset> T>
    ConfigType<T> Register(std::string name) {
        auto info = std::make_shared<ConfigInfo>();
        info->name = std::move(name);
        info->type = std::type_index(typeid(T));
        info->create = []() -> std::shared_ptr<ConfigAsset> { return std::make_shared<T>(); };
        return ConfigType<T>(Insert(std::move(info)));
    }
};

}  // namespace Engine
