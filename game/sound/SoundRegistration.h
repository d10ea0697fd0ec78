#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Scripts::Sound {

void RegisterSoundComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Scripts::Sound
