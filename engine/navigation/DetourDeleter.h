/*
 * Owning pointers for Detour objects; the forward declarations suffice because the deleter's
 * bodies live in the source file, which spares users of this header the Detour headers.
 */
#pragma once

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace Engine {

// Frees Detour objects with Detour's own allocator.
struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const noexcept;
    void operator()(dtNavMeshQuery* query) const noexcept;
    void operator()(dtCrowd* crowd) const noexcept;
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter>;
using NavMeshQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, DetourDeleter>;

}  // namespace Engine
