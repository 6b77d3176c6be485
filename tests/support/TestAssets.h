#pragma once
// Pieces that the game's test fixtures share: the master system started and driven from the frame
// loop, and data assets made by a test and owned for its length.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/MasterSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"

namespace zx::test {

// Runs the master system's phases from the engine's loops, as the host does.
class MasterDriver : public engine::Behaviour {
public:
    game::MasterSystem* master = nullptr;
    void FixedUpdate() override {
        if (master) master->OnFixedUpdate(engine::Time::fixedDeltaTime());
    }
    void Update() override {
        if (master) master->OnUpdate(engine::Time::deltaTime());
    }
    void LateUpdate() override {
        if (master) master->OnLateUpdate(engine::Time::deltaTime());
    }
};

// The master system of `systems` in this order, driven by a "Driver" object in the active scene
// and loaded from `save`, as the host starts it.
inline std::unique_ptr<game::MasterSystem> StartSystems(std::vector<std::unique_ptr<game::AGameSystem>> systems,
                                                        game::SaveData& save) {
    auto master = std::make_unique<game::MasterSystem>(std::move(systems));
    engine::SceneManager::GetActiveScene()->CreateGameObject("Driver").AddComponent<MasterDriver>().master =
        master.get();
    master->Load(save);
    return master;
}

class TestAssets {
public:
    template <class T>
    T* Asset(const std::string& name) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        raw->set_name(name);
        assets.push_back(std::move(owned));
        return raw;
    }
    game::ResItem* Item(const std::string& id) {
        auto* item = Asset<game::ResItem>(id);
        item->id = id;
        return item;
    }

    std::vector<std::unique_ptr<engine::Object>> assets;
};

}  // namespace zx::test
