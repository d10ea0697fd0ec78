#pragma once

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
}  // namespace Engine

namespace Template::Scripts::Utils {

// Registers the data names and fields of the utility components: the shader feeders, the
// frame-rate readout, the drag-to-pan camera and the marker components.
void RegisterUtilsComponents(Engine::ComponentRegistry& registry);
// Registers the gradient asset.
void RegisterUtilsConfigs(Engine::ConfigRegistry& registry);

}  // namespace Template::Scripts::Utils
