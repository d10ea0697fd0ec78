#pragma once

namespace Engine {

// Keeps every shared library loaded so far mapped until the process ends. The GL driver is
// loaded and unloaded with each context and leaves allocations behind when it goes, which the leak
// checker would report against no module at all. Pinned, what the driver keeps stays reachable
// from its own data, as in a game that keeps its context for its whole run.
void PinLoadedLibraries();

}  // namespace Engine
