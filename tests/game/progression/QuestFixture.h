#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestComponent.h"
#include "game/progression/QuestKinds.h"
#include "game/progression/QuestList.h"
#include "game/progression/QuestSystem.h"
#include "game/progression/QuestUIData.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"

namespace game::questtest {

// The timers handed to the bus, run by hand: Advance(s) walks them in steps of 0.05 s.
struct Timers {
    std::vector<std::shared_ptr<DelayedEvent>> pending;

    void Hook(GameEvent& bus) {
        bus.OnDelayInvoke += [this](std::shared_ptr<DelayedEvent> e) { pending.push_back(std::move(e)); };
    }
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            auto now = pending;
            for (auto& e : now) e->Evaluate(0.05f);
            std::erase_if(pending, [](const auto& e) { return e->isInvoked; });
        }
    }
};

// An entity's record as the framework joins them: the record knows its entity.
inline void Attach(Entity& entity, IComponent& record) {
    entity.AddComponent(&record);
    record.set_owner(&entity);
}

// A player entity with a collector; GetPlayer answers it while `present`.
struct PlayerRig {
    engine::GameObject* object = nullptr;
    // Made once the record classes are known (entities size their arrays from them).
    std::unique_ptr<Entity> entity;
    PlayerComponent player;
    ResCollectorComponent collector;

    void Build(engine::Scene& scene, engine::Vector3 at) {
        object = &scene.CreateGameObject("Player");
        object->transform().set_position(at);
        entity = std::make_unique<Entity>();
        entity->sceneObject = object;
        entity->transform = &object->transform();
        Attach(*entity, player);
        Attach(*entity, collector);
    }
};

inline std::unique_ptr<Quest_ResItemIncreased> CollectQuest(const std::string& id, ResItem* item, int target,
                                                            std::vector<ResCount> rewards = {}) {
    auto q = std::make_unique<Quest_ResItemIncreased>();
    q->id = id;
    q->title = "Collect " + id;
    q->resItem = item;
    q->targetCount = target;
    q->rewards = std::move(rewards);
    return q;
}

}  // namespace game::questtest
