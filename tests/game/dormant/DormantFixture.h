#pragma once
// A small scene for the dormant features: the pool, the deferred-event invoker, a listener that
// logs what the features raise, and the systems under test after them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace zx::test {

class DormantFixture : public EngineFixture, public TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        save->SetCurrentMapGroupID("g0");
    }
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // Boots the scene and starts the pool, the invoker and `systems`, in that order.
    void Start(std::vector<std::unique_ptr<game::AGameSystem>> systems) {
        Boot([](engine::Scene&) {});
        std::vector<std::unique_ptr<game::AGameSystem>> all;
        all.push_back(std::make_unique<game::PoolSystem>());
        all.push_back(std::make_unique<game::EventInvokerSystem>());
        for (auto& s : systems) all.push_back(std::move(s));
        master = StartSystems(std::move(all), *save);
        bus = master->gameEvent.get();
    }
    template <class S>
    S* System() {
        for (auto& s : master->systems)
            if (auto* found = dynamic_cast<S*>(s.get())) return found;
        return nullptr;
    }

    // An entity holder at `position` in the active scene (or the template scene), not yet in play.
    game::EntityComponent& Holder(const std::string& name, engine::Vector3 position = {}, bool asTemplate = false) {
        engine::Scene& scene = asTemplate ? engine::SceneManager::TemplateScene() : activeScene();
        engine::GameObject& go = scene.CreateGameObject(name);
        go.transform().set_position(position);
        return go.AddComponent<game::EntityComponent>();
    }
    template <class R>
    R* Add(game::EntityComponent& holder) {
        auto record = std::make_unique<R>();
        R* raw = record.get();
        holder.components.emplace_back(std::move(record));
        return raw;
    }
    game::Entity* Init(game::EntityComponent& holder) {
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }
    engine::GameObject& Child(game::EntityComponent& holder, const std::string& name) {
        engine::Scene& scene = *holder.gameObject().scene();
        return scene.CreateGameObject(name, &holder.transform());
    }

    // Seconds in frames of 1/60 s.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
    std::vector<std::string> log;
};

}  // namespace zx::test
