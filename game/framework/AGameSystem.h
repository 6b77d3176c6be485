#pragma once

namespace game {

class MasterSystem;
class EntityManager;
class SaveData;
struct GameEvent;

// Base of every game system. The master system sets the three references before SetupEvents.
class AGameSystem {
public:
    AGameSystem() = default;
    AGameSystem(const AGameSystem&) = delete;
    AGameSystem& operator=(const AGameSystem&) = delete;
    virtual ~AGameSystem() = default;

    MasterSystem* masterSystem = nullptr;
    GameEvent* gameEvent = nullptr;
    EntityManager* entityManager = nullptr;

    // Attach handlers to the bus and to component chunks; only systems created earlier have
    // attached theirs.
    virtual void SetupEvents() {}
    virtual void Load(SaveData& /*saveData*/) {}
    virtual void Save(SaveData& /*saveData*/) {}
    virtual void StartGame() {}
    virtual void OnDestroy() {}
};

}  // namespace game
