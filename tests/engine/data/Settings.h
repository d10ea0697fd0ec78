#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "engine/registry/ConfigAsset.h"

// A configuration record for the tests, with a template and a configuration reference.
struct Settings : Engine::ConfigAsset {
    float speed = 0.0f;
    std::shared_ptr<const Engine::Template> bullet;
    std::shared_ptr<const Settings> fallback;
};

// A second record type, for references of the wrong type.
struct OtherSettings : Engine::ConfigAsset {};
