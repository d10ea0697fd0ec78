#include "engine/platform/MainLoopWork.h"

#include "engine/platform/WorkerPool.h"

namespace Engine {

void MainLoopWork::OnFrameEnd() {
    // A pool nobody has asked for has no work; it is not made here.
    if (WorkerPool* pool = _services.TryGet<WorkerPool>()) {
        pool->RunPending();
    }
}

}  // namespace Engine
