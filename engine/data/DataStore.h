#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/decoders/Picture.h"
#include "engine/core/Template.h"
#include "engine/registry/ConfigAsset.h"

namespace Engine {

// The templates and configuration assets a loader has built, by name. Built objects look their
// references up here when they are made, so templates may refer to each other in circles; the
// scenes of a build list keep it alive.
struct DataStore {
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<const ConfigAsset>, std::less<>> configs;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;  // by path
};

}  // namespace Engine
