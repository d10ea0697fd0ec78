/*
 * Hands each Detour object back to its matching free function, here where the full Detour headers
 * are included.
 */
#include "engine/navigation/DetourDeleter.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace Engine {

void DetourDeleter::operator()(dtNavMesh* mesh) const noexcept {
    dtFreeNavMesh(mesh);
}

void DetourDeleter::operator()(dtNavMeshQuery* query) const noexcept {
    dtFreeNavMeshQuery(query);
}

void DetourDeleter::operator()(dtCrowd* crowd) const noexcept {
    dtFreeCrowd(crowd);
}

}  // namespace Engine
