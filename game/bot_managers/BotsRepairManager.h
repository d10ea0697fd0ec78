#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"
#include "game/bot_managers/ReparableObjectData.h"
#include "game/bot_managers/ReparablePointData.h"

namespace Project::Scripts::BotManagers {

// The repair bookkeeping of a level: the wall's repair points with the broken pieces waiting at
// each, which points a bot works at, and the queue of bots waiting for work. Once a second it
// hands the oldest waiting bot the next piece.
class BotsRepairManager : public Template::Scripts::DI::InjectedMono {
public:
    // One queued bot: its assignment callback, silenced once its receiver is gone.
    struct BotEntry {
        Engine::Handle<Engine::Object> receiver;
        std::function<void(std::shared_ptr<ReparableObjectData>)> call;

        [[nodiscard]] bool IsLive() const noexcept { return call && !receiver.IsNone(); }
    };
    using PieceAction = ReparableObjectData::PieceAction;

    void AddPoint(Engine::Handle<Engine::GameObject> point);
    void AddDestroyed(Engine::Handle<Engine::GameObject> point,
                      Engine::Handle<General::ReparableObject> reparableObject, PieceAction repair,
                      PieceAction startRepair);
    void AddBot(BotEntry callBot);
    // Claims the first free point, in registration order, that has waiting pieces, and returns its
    // earliest piece; none when no point qualifies.
    std::shared_ptr<ReparableObjectData> GetReparablePoint();
    // The earliest piece still waiting at `point`.
    std::shared_ptr<ReparableObjectData> GetReparablePoint(
        const Engine::Handle<Engine::GameObject>& point);
    void StartRepair(const std::shared_ptr<ReparableObjectData>& data);
    // Rebuilds the piece and takes it off its point's list; true while pieces remain there.
    bool Repair(const std::shared_ptr<ReparableObjectData>& data);
    // Frees a point whose bot dropped its assignment before the pieces there were rebuilt, so that
    // a later check hands it out again.
    void ReleasePoint(const Engine::Handle<Engine::GameObject>& point);

    // For tests and tools.
    [[nodiscard]] const std::vector<BotEntry>& GetQueuedBots() const noexcept { return bots; }
    [[nodiscard]] const std::vector<Engine::Handle<Engine::GameObject>>& GetUsedPoints()
        const noexcept {
        return usedPoints;
    }
    [[nodiscard]] const ReparablePointData* FindPoint(
        const Engine::Handle<Engine::GameObject>& point) const;

protected:
    void OnSyncStart() override;

private:
    Engine::Routine CheckBot();
    ReparablePointData* FindPointData(const Engine::Handle<Engine::GameObject>& point);

    // In the order the points were first registered.
    std::vector<std::pair<Engine::Handle<Engine::GameObject>, ReparablePointData>> reparablePoints;
    std::vector<BotEntry> bots;
    std::vector<Engine::Handle<Engine::GameObject>> usedPoints;
};

}  // namespace Project::Scripts::BotManagers
