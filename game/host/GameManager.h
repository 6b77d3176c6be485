#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/framework/AGameSystem.h"
#include "game/host/HostSetup.h"
#include "game/host/MapManagerSeam.h"

namespace game {

class MasterSystem;
class SaveManager;
class InputBroadcasterComponent;
class IntersceneRuntime;
struct GameEvent;

// The scene script that hosts the game: it loads the save, creates the systems and drives them
// from the engine's frame, physics-step and after-frame calls, auto-saves, and owns the reload
// and game-over commands. It sits on the base scene's host object beside the save store.
//
// Saves run only once the start-up has created and loaded the systems and set up the first map
// without an exception; a start-up that failed half-way never writes over the stored file.
class GameManager : public engine::Behaviour {
public:
    static constexpr float AUTO_SAVE_EVERY = 10.0f;

    GameManager() = default;
    // A copy is a new host with the authored references only.
    GameManager(const GameManager& other);
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager() override;

    // The record of a travel between map groups, which outlives reloads; handed to the map manager.
    IntersceneRuntime* intersceneRuntime = nullptr;
    engine::Ref<InputBroadcasterComponent> inputBroadcasterComponent;
    engine::Ref<SaveManager> saveManager;
    // The map manager on the host's object when it wakes (tests may set one before).
    std::unique_ptr<MapManagerSeam> mapManager;
    // Null until the start-up creates it and again after destruction.
    std::unique_ptr<game::MasterSystem> masterSystem;
    // Seconds of scaled frame time until the next auto-save.
    float autoSaveCooldown = AUTO_SAVE_EVERY;

    engine::Delegate<void()> OnGameStarted;
    engine::Delegate<void()> OnPreGameReloaded;

    // The creation list and record tables every host of the process starts with; a start-up
    // without them fails before it loads anything.
    static void SetSetup(const HostSetup& setup);
    static const HostSetup& Setup();

    game::MasterSystem* MasterSystem() const { return masterSystem.get(); }
    bool IsStarted() const { return isStarted; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    // The completion of the first-map load.
    void StartGame();
    void SaveGameData();
    // As above, and `onDurable` hears whether the file holds this save (false at once when no
    // save can be made yet).
    void SaveGameData(std::function<void(bool)> onDurable);
    // Login bookkeeping, once per start-up right after the save load.
    void LoadPlayerData();
    // The logout stamp, at the start of every save.
    void SavePlayerData();
    std::unique_ptr<game::MasterSystem> CreateMasterSystem();
    void SetupGameEvents(GameEvent& gameEvent);

    void Reload();
    void PreReload();
    void GameOver();

protected:
    // The creation list; tests put probes around it.
    virtual std::vector<std::unique_ptr<AGameSystem>> CreateSystems();

private:
    engine::Routine StartRoutine();

    bool isStarted = false;
    bool startUpCompleted = false;
    // Game over: the current group's record is dropped again after the systems' Save, since a
    // system writing its part of the group would bring the record back.
    bool dropCurrentMapGroupOnSave = false;
};

}  // namespace game
