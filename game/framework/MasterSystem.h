#pragma once
#include <memory>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IFixedUpdateSystem.h"
#include "game/framework/ILateUpdateSystem.h"
#include "game/framework/IPostUpdateSystem.h"
#include "game/framework/IPreUpdateSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

// Owns the bus, the entity manager and the systems, and fans every call out in creation order.
// Exceptions are not caught: one ends the current fan-out at the system that threw.
class MasterSystem {
public:
    // Wiring and SetupEvents alternate system by system, so a system's SetupEvents sees the
    // handlers of the entity manager and of the systems before it only.
    explicit MasterSystem(std::vector<std::unique_ptr<AGameSystem>> systemsInCreationOrder);
    MasterSystem(const MasterSystem&) = delete;
    MasterSystem& operator=(const MasterSystem&) = delete;
    ~MasterSystem();

    std::vector<std::unique_ptr<AGameSystem>> systems;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems;
    std::vector<IUpdateSystem*> updateSystems;
    std::vector<IFixedUpdateSystem*> fixedUpdateSystems;
    std::vector<IPostUpdateSystem*> longUpdateSystems;
    int systemsCount = 0;
    int updateSystemCount = 0;
    int fixedUpdateSystemCount = 0;
    int longPreUpdateNumbers = 0;
    int longUpdateNumbers = 0;
    std::unique_ptr<GameEvent> gameEvent;
    std::unique_ptr<EntityManager> entityManager;

    void OnUpdate(float deltaTime);
    void OnFixedUpdate(float deltaTime);
    void OnLateUpdate(float deltaTime);
    void Load(SaveData& saveData);
    void Save(SaveData& saveData);
    void StartGame();

    // DestroyAllSystems, then the entity manager's OnDestroy, then the bus is dropped.
    void Destructor();
    // Every system's Destroy (its OnDestroy, then its recorded handlers detached) in creation
    // order, then the systems are dropped.
    void DestroyAllSystems();

    // Wired and set up like the systems of the constructor, then appended to every phase list
    // it implements.
    void AddSystem(std::unique_ptr<AGameSystem> system);
    // Takes the system out of every list, destroys it (its OnDestroy, then its recorded handlers
    // detached) and hands it back; null when it is not here.
    std::unique_ptr<AGameSystem> RemoveSystem(AGameSystem* system);

private:
    void Wire(AGameSystem& system);
    void UpdateCounts();

    std::vector<ILateUpdateSystem*> lateUpdateSystems_;
};

}  // namespace game
