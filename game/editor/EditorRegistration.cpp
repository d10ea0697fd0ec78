/*
 * Registers ChangeAllTexdtuireToDTX5 under the exact string that scene data uses, so its spelling
 * has to stay as it is.
 */
#include "game/editor/EditorRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/editor/ChangeAllTexdtuireToDTX5.h"

namespace Project::Scripts::Editor {

void RegisterEditorComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ChangeAllTexdtuireToDTX5>("ChangeAllTexdtuireToDTX5");
}

}  // namespace Project::Scripts::Editor
