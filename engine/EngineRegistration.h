#pragma once
// Makes every engine component known to data files: the top of the engine, above every area.

namespace Engine {

class ComponentRegistry;

// Registers every engine component with the registry. Each engine
// area registers its own components in a function next to them (engine/<area>/<Area>Registration);
// a new area adds its call here. The framework and game layers do the same in their own
// Register...Components functions, which call this one first. Explicit calls rather than static
// registrar objects, because the linker drops unreferenced objects of a static library.
// Calling it again is harmless: a name registered again for the same type is replaced.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
