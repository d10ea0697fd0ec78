/*
 * Matches broken wall pieces with waiting bots. Points are registered with AddPoint, pieces join a
 * point's list through AddDestroyed, and bots queue through AddBot. CheckBot claims a point for
 * the bot at the front and calls it with the point's first piece. The bot then reports through
 * StartRepair and Repair, and the claim in usedPoints lasts until Repair empties the list or
 * ReleasePoint drops it.
 */
#include "game/bot_managers/BotsRepairManager.h"

#include <algorithm>

#include "game/general/ReparableObject.h"

namespace Project::Scripts::BotManagers {

void BotsRepairManager::OnSyncStart() {
    StartRoutine(CheckBot());
}

Engine::Routine BotsRepairManager::CheckBot() {
    for (;;) {
        // The wait comes first, so nothing is handed out during the first second, and each pass
        // serves at most one bot.
        co_await Engine::WaitForSeconds{1.0f};
        // An entry whose bot is gone is dropped before anything is claimed for it, so that its
        // point stays free for the next bot in the queue.
        while (!bots.empty() && !bots.front().IsLive()) {
            bots.erase(bots.begin());
        }
        if (bots.empty()) {
            continue;
        }
        std::shared_ptr<ReparableObjectData> data = GetReparablePoint();
        // No work is available, so the bot keeps its place at the front of the queue.
        if (!data) {
            continue;
        }
        // The entry is moved out and erased before the call, so the callback can queue a bot again
        // without disturbing the entry being run.
        BotEntry entry = std::move(bots.front());
        bots.erase(bots.begin());
        entry.call(data);
    }
}

ReparablePointData* BotsRepairManager::FindPointData(
    const Engine::Handle<Engine::GameObject>& point) {
    // A linear search over a vector keeps registration order, which GetReparablePoint relies on.
    // The returned pointer is valid only until a new point is added, since that may move the
    // elements.
    for (auto& [key, value] : reparablePoints) {
        if (key == point) {
            return &value;
        }
    }
    return nullptr;
}

const ReparablePointData* BotsRepairManager::FindPoint(
    const Engine::Handle<Engine::GameObject>& point) const {
    for (const auto& [key, value] : reparablePoints) {
        if (key == point) {
            return &value;
        }
    }
    return nullptr;
}

void BotsRepairManager::AddPoint(Engine::Handle<Engine::GameObject> point) {
    // Registering a known point again empties its waiting list but keeps its place in the order. A
    // claim in usedPoints is not touched.
    if (ReparablePointData* existing = FindPointData(point)) {
        *existing = ReparablePointData{};
        return;
    }
    reparablePoints.emplace_back(point, ReparablePointData{});
}

void BotsRepairManager::AddDestroyed(Engine::Handle<Engine::GameObject> point,
                                     Engine::Handle<General::ReparableObject> reparableObject,
                                     PieceAction repair, PieceAction startRepair) {
    ReparablePointData* data = FindPointData(point);
    // A piece for a point that was never registered is dropped.
    if (data == nullptr) {
        return;
    }
    auto record = std::make_shared<ReparableObjectData>();
    record->ReparableObject = reparableObject;
    record->Point = point;
    record->StartRepair = std::move(startRepair);
    record->Repair = std::move(repair);
    data->Data.push_back(std::move(record));
}

void BotsRepairManager::AddBot(BotEntry callBot) {
    bots.push_back(std::move(callBot));
}

std::shared_ptr<ReparableObjectData> BotsRepairManager::GetReparablePoint() {
    for (auto& [point, data] : reparablePoints) {
        if (data.Data.empty() ||
            std::find(usedPoints.begin(), usedPoints.end(), point) != usedPoints.end()) {
            continue;
        }
        // The claim covers the whole point, not one piece, so two bots are not sent to the same
        // point. The piece stays in the list until Repair removes it.
        usedPoints.push_back(point);
        return data.Data.front();
    }
    return nullptr;
}

std::shared_ptr<ReparableObjectData> BotsRepairManager::GetReparablePoint(
    const Engine::Handle<Engine::GameObject>& point) {
    // Makes no claim, unlike the overload without arguments: it serves a bot that already holds
    // the point and wants its next piece.
    ReparablePointData* data = FindPointData(point);
    if (data == nullptr || data->Data.empty()) {
        return nullptr;
    }
    return data->Data.front();
}

void BotsRepairManager::StartRepair(const std::shared_ptr<ReparableObjectData>& data) {
    if (data && data->StartRepair) {
        data->StartRepair(data->ReparableObject);
    }
}

void BotsRepairManager::ReleasePoint(const Engine::Handle<Engine::GameObject>& point) {
    std::erase(usedPoints, point);
}

bool BotsRepairManager::Repair(const std::shared_ptr<ReparableObjectData>& data) {
    if (!data) {
        return false;
    }
    if (data->Repair) {
        data->Repair(data->ReparableObject);
    }
    // Looked up after the repair action has run, because that action could add points and move the
    // vector's elements.
    ReparablePointData* point = FindPointData(data->Point);
    if (point != nullptr) {
        // Matches by piece, not by record. With pieces A and B waiting, repairing A leaves B and
        // returns true with the claim kept; repairing B then empties the list, frees the point and
        // returns false.
        auto it = std::find_if(point->Data.begin(), point->Data.end(), [&](const auto& record) {
            return record && record->ReparableObject == data->ReparableObject;
        });
        if (it != point->Data.end()) {
            point->Data.erase(it);
        }
        if (!point->Data.empty()) {
            return true;
        }
    }
    std::erase(usedPoints, data->Point);
    return false;
}

}  // namespace Project::Scripts::BotManagers
