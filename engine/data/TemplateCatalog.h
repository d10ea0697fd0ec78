#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/data/DataDocument.h"

namespace Engine {

// What reading a file needs to know of other files: the templates it includes and the
// templates and configuration assets its fields refer to.
class TemplateCatalog {
public:
    virtual ~TemplateCatalog() = default;
    // The document of a sound template to include, or null with `failure` saying why not.
    virtual const DataDocument* Include(const std::string& name, std::string& failure) = 0;
    // Empty when a field may refer to it, else why not.
    [[nodiscard]] virtual std::string CheckTemplate(const std::string& name) = 0;
    [[nodiscard]] virtual std::string CheckConfig(const std::string& name,
                                                  const std::optional<std::type_index>& type) = 0;
    // Loads the picture at this path inside the assets folder, once; empty when it loads.
    [[nodiscard]] virtual std::string CheckPicture(const std::string& path) = 0;
};

}  // namespace Engine
