#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneManager.h"
#include "game/common/FormulaFloat.h"
#include "game/common/KeyInt.h"
#include "game/resources/ResCount.h"
#include "game/world/maps/MachineType.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "game/world/maps/MapRules.h"

namespace engine {
class Rigidbody;
class Scene;
}  // namespace engine

namespace game {

class Map;
class MapDatabase;
class ResMeta;
class SaveData;
class EntityManager;
class IntersceneRuntime;
class Upgrade;
struct GameEvent;
struct PlayerComponent;
struct BuildingComponent;

// Decides the current map group, loads maps as additive scenes beside the base scene, turns
// their marked objects into entities, applies the current map's rules and answers the map
// queries. It sits on the host object and is called by the host during start-up; it is not a
// game system.
class MapManager : public engine::Behaviour {
public:
    using CachedMachine = MapManagerCachedMachine;

    // Moving on from the last group goes here, so that the tutorial group is played only once.
    static constexpr int LOOP_TO_MAP_GROUP_INDEX = 1;
    // By total clear count, clamped to the last entry.
    static constexpr std::array<float, 4> inflationMultipliers{1.0f, 2.25f, 2.75f, 3.0f};

    MapManager() = default;
    // A copy has the authored fields only.
    MapManager(const MapManager& other);
    MapManager& operator=(const MapManager&) = delete;
    ~MapManager() override;

    // Describes the base scene, the one scene that is never unloaded.
    Map* mapBase = nullptr;
    MapDatabase* mapDatabase = nullptr;
    // The meta whose value on an item is its weight.
    ResMeta* resMetaWeight = nullptr;
    float baseTipChance = 0.0f;
    float baseTipMultiplier = 1.0f;
    std::string cutsceneIntroName = "Intro";
    // Seconds from the intro cutscene's start to the intro speech.
    float cutsceneIntroDelayAfter = 5.0f;
    // Seconds from a clear to the next-map panel, and from the panel to its forced Next.
    float delayShowNextMap = 2.0f;
    float delayGoToNextMap = 3.5f;
    std::string clearCutsceneName = "Clear";
    int showCongratsStickerOverlayEveryUnpollutedCount = 6;

    SaveData* saveData = nullptr;
    IntersceneRuntime* intersceneRuntime = nullptr;
    GameEvent* gameEvent = nullptr;
    EntityManager* entityManager = nullptr;
    std::function<void()> OnSaveGameData;
    Map* currentFirstMap = nullptr;
    PlayerComponent* player = nullptr;
    std::vector<CachedMachine> cachedMachines;
    std::unordered_map<int, std::vector<engine::Ref<engine::Rigidbody>>> cachedResDropWeightAndRigidbodies;
    std::vector<int> pendingDisableKinematicInResDrops;
    bool isResDropCacheReady = false;
    std::unique_ptr<FormulaFloat_Incrementer> tipChanceFormula;
    // Its value is the base plus the sum of the keyed entries.
    std::unique_ptr<FormulaFloat_Incrementer> tipMultiplierFormula;
    int unpollutedCountAfterShowingCongratsStickerOverlay = 0;
    engine::RoutineHandle corShowNextMapUI;
    // Stays set until the scene reloads: a group is cleared at most once per scene load.
    bool isClearingCurrentMap = false;
    // While the host's StartGame runs at the end of the first-map load.
    bool isStartingGame = false;
    // A clear raised while the game started, played once the start is done.
    bool isResumingClear = false;

    // Host start-up, in this order.
    void UnloadAllScenesExceptBase();
    void Setup(SaveData& saveData, IntersceneRuntime* intersceneRuntime, std::function<void()> onSaveGameData);
    void ValidateCurrentMapGroupID();
    void SetupEntityManager(EntityManager& entityManager);
    void SetupGameEvents(GameEvent& gameEvent);
    void LoadFirstMap(std::function<void()> onLoaded);

    void SetCurrentMapGroupID(const std::string& mapGroupID);
    void LoadMapAdditive(Map* map, std::function<void()> onLoaded = {});
    bool IsMapLoaded(const Map* map) const;
    void SetupScene(engine::Scene& baseScene, Map* map);
    // Converts every active marked holder of the loaded scenes that is not yet an entity, in
    // ascending spawnOrder (ties in the engine's find order), then initialises them in that order.
    static void AutoInitializeEntitiesInScene(GameEvent& gameEvent);
    void ApplyRulesAndCache();

    // The clear cutscene, the hero leaving, the clear count and the per-play resets; the
    // next-map panel follows after delayShowNextMap and its forced Next after delayGoToNextMap.
    // Raised while the game starts, it comes from a group that was saved at its maximum, between
    // its clear and the move on: that clear plays again without being counted again, so the game
    // moves on; unless the group's clear was played earlier in this run (a replay reloads it on
    // purpose), and then it is ignored.
    void ClearCurrentMapGroup();
    // Moving on: the next group becomes current with a fresh record, the game saves and reloads.
    void LoadNextMapGroup();
    // After the last group: LOOP_TO_MAP_GROUP_INDEX, or the first group when it is the only one.
    std::string GetNextMapGroupID() const;
    void DeleteMapGroupData(const std::string& mapGroupID);
    // Game over: the player's carried items that are not kept for ever, and the running quests.
    void ResetMapRelatedSaveDataAfterGameOver();

    void CacheResDropRigidbodies();
    // Only bodies of exactly that weight.
    void DisableKinematicInResDropRigidbodies(int weight);
    // Waits for the cache when it is not built yet.
    void RequestToDisableKinematicInResDropRigidbodies(int weight);

    bool TryGetPlayer(PlayerComponent*& out);
    void TryShowCongratsStickerOverlayUI();

    const std::string& GetCurrentMapGroupID() const;
    bool IsFirstMap() const;
    Map* GetFirstMapInDatabase() const;
    Map* GetFirstMapWhenLoaded() const;
    std::vector<Map*> GetLoadedMaps() const;
    int GetCurrentMapMaxProgress() const;
    Map* TryFindAnyMap(const std::string& id) const;
    Map* TryFindGroupedMap(const std::string& groupID) const;

    // The clear-count factor of building prices and estate output: the inflation multiplier
    // of c times c, minus 1 (-1 at c = 0).
    static float GetClearCountMultiplier(int totalClearCount);
    bool IsUpgradeAboveMaxInCurrentMap(const Upgrade* upgrade, int level) const;
    int GetUpgradeMinLevelInCurrentMap(const Upgrade* upgrade) const;
    float GetUpgradePriceMultiplierInCurrentMap(const Upgrade* upgrade) const;
    std::vector<CachedMachine>* GetCachedMachines() { return &cachedMachines; }
    // Kept by machine type and key, so that machines rebuilt by a later rule application get
    // them again.
    void AddMachineItemPriceMultiplier(MachineType type, int key, float multiplier);
    void RemoveMachineItemPriceMultiplier(MachineType type, int key);
    void AddTipChanceIncrement(int key, float increment);
    void RemoveTipChanceIncrement(int key);
    void AddTipPriceMultiplier(int key, float increment);
    void RemoveTipPriceMultiplier(int key);
    // What a customer pays for the products: one entry of the current map's money item.
    std::vector<ResCount> GetPriceWithTipInCurrentMap(const std::vector<ResCount>& products) const;
    int TryMultiplyByTip(int price) const;

private:
    static constexpr std::size_t MACHINE_TYPE_COUNT = 4;

    engine::Routine LoadMapAdditiveRoutine(Map* map, engine::AsyncOperation load, std::function<void()> onLoaded);
    engine::Routine DelayIntroSpeech();
    engine::Routine DelayShowNextMapUI();
    void PlayClear(bool countClear);
    void StartGameThenResumeClear(const std::function<void()>& startGame);
    void ClearMapGroup(const std::string& mapGroupID);
    void ResetMapRelatedSaveDataAfterWon();
    void SetupMachineBuildings(const std::vector<BuildingComponent*>& buildings, const Map& map);
    void SetupBuildings(const std::vector<BuildingComponent*>& buildings, const MapRules& rules, float m);
    void SetupEstateProduce(const std::vector<BuildingComponent*>& buildings, const MapRules& rules, float m);
    KeyedContributions<float>* MachinePriceMultipliersOf(MachineType type);

    std::array<KeyedContributions<float>, MACHINE_TYPE_COUNT> machinePriceMultipliers_;
};

}  // namespace game
