#pragma once
// Boots the pools, the delayed-event invoker and the systems under test on a scene built by the
// test; the master system is driven by the frame loop.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace uitest {

class UIFixture : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
    }
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // The pools and the invoker come first, as in the game.
    void Start(std::vector<std::unique_ptr<game::AGameSystem>> features) {
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        for (auto& f : features) systems.push_back(std::move(f));
        master = zx::test::StartSystems(std::move(systems), save);
        bus = master->gameEvent.get();
    }

    // An entity holding `records` on a new object of the active scene, set up at once.
    template <class... R>
    game::Entity* Holder(engine::GameObject& go, std::unique_ptr<R>... records) {
        auto& holder = go.AddComponent<game::EntityComponent>();
        (holder.components.emplace_back(std::move(records)), ...);
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }

    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
};

}  // namespace uitest
