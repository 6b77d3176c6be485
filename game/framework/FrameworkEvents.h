#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"

namespace game {

class DelayedEvent;
class Entity;
class EntityComponent;
class InvokerEvent;
class UpdateEvent;

struct FrameworkEvents {
    engine::Delegate<void(Entity*)> OnInitializeEntity;
    engine::Delegate<void(Entity*)> OnSetupEntity;
    engine::Delegate<void(Entity*)> OnUninitializeEntity;
    engine::Delegate<void(std::shared_ptr<DelayedEvent>)> OnDelayInvoke;
    engine::Delegate<void(std::shared_ptr<UpdateEvent>)> OnUpdateInvoke;
    engine::Delegate<void(std::shared_ptr<InvokerEvent>)> OnRemoveInvoke;
    engine::Delegate<Entity*(EntityComponent*)> OnSpawnEntityFromPool;
    engine::Delegate<Entity*(EntityComponent*)> OnSpawnEntityBrandNew;
    engine::Delegate<void()> OnPreReloadGame;
    engine::Delegate<void()> OnReloadGame;
    engine::Delegate<void()> OnGameOver;
    engine::Delegate<void()> OnHideAllFullscreenUIs;
    // The host saves at once; the callback runs on the main thread with true once the file holds
    // this save, false when it cannot (no save before the start-up has completed, a write or sync
    // failure).
    engine::Delegate<void(std::function<void(bool)>)> OnSaveGameNow;
};

}  // namespace game
