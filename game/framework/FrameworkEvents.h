#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "game/framework/EventInvokerSystem.h"

namespace game {

class Entity;
class EntityComponent;

struct FrameworkEvents {
    engine::Delegate<void(Entity*)> OnInitializeEntity;
    engine::Delegate<void(Entity*)> OnSetupEntity;
    engine::Delegate<void(Entity*)> OnUninitializeEntity;
    engine::Delegate<void(std::shared_ptr<EventInvokerSystem::DelayedEvent>)> OnDelayInvoke;
    engine::Delegate<void(std::shared_ptr<EventInvokerSystem::UpdateEvent>)> OnUpdateInvoke;
    engine::Delegate<void(std::shared_ptr<EventInvokerSystem::IEvent>)> OnRemoveInvoke;
    engine::Delegate<Entity*(EntityComponent*)> OnSpawnEntityFromPool;
    engine::Delegate<Entity*(EntityComponent*)> OnSpawnEntityBrandNew;
    engine::Delegate<void()> OnPreReloadGame;
    engine::Delegate<void()> OnReloadGame;
    engine::Delegate<void()> OnGameOver;
    engine::Delegate<void()> OnHideAllFullscreenUIs;
};

}  // namespace game
