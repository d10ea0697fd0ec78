#pragma once

#include <string>

#include "engine/data/CheckedFile.h"
#include "engine/data/DataDocument.h"
#include "engine/data/TemplateCatalog.h"

namespace Engine {

class ComponentRegistry;
class ConfigRegistry;

// Reads a configuration asset, {"type": "TypeName", fields...}, into `out`: its record type, its
// fields' values and what they refer to; what is wrong goes to out.problems.
void ReadConfigFile(const std::string& file, const DataDocument& document,
                    const ConfigRegistry& configs, const ComponentRegistry& components,
                    TemplateCatalog& catalog, CheckedFile& out);

}  // namespace Engine
