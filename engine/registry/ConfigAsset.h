#pragma once

#include <string>

namespace Engine {

// A configuration asset: a typed record loaded once from data and shared by name. Record types
// derive from it and register their fields with the ConfigRegistry.
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;
    // The file name without its extension.
    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace Engine
