/*
 * Supplies two poolable component types and a fixture that makes one of them from a template. A
 * test parks and takes objects through a pool, then reads the journal to see which pool calls
 * reached them and in what order.
 */
#pragma once
// Pooled objects for the pool tests: components made from a template, recording their pool moves.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "framework/utils/IPoolObject.h"

namespace PoolSupport {

class Shard final : public Engine::Behaviour, public Template::Scripts::Utils::IPoolObject {
public:
    void OnEnterPool() override { Note("enter"); }
    void OnExitPool() override { Note("exit"); }
    // Moves in call order, separated by spaces: parked and then taken reads "enter exit". It stays
    // empty until the first call.
    std::string journal;

private:
    void Note(const char* move) { journal += journal.empty() ? move : std::string(" ") + move; }
};

// A second poolable type, so that a test can show that pools of different types are separate.
class Spark final : public Engine::Behaviour, public Template::Scripts::Utils::IPoolObject {
public:
    void OnEnterPool() override {}
    void OnExitPool() override {}
};

// A scene and the template that shards are made from.
class PoolScene : public ::testing::Test {
protected:
    // The shard belongs to the scene, so the reference is valid just until its object is
    // destroyed.
    Shard& MakeShard() { return *scene.Instantiate(_shardTemplate).GetComponent<Shard>(); }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();

private:
    static Engine::Template ShardTemplate() {
        Engine::ObjectDescription root;
        root.name = "Shard";
        // The component is described by a name and a function that adds it, so instantiating the
        // template needs no component registry.
        root.components.push_back(
            {"Shard",
             [](Engine::GameObject& o) -> Engine::Component& { return o.AddComponent<Shard>(); },
             {}});
        return Engine::Template("Shard", root);
    }
    Engine::Template _shardTemplate = ShardTemplate();
};

}  // namespace PoolSupport
