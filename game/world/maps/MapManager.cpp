/*
 * Runs the life of a map group: choosing it, loading its maps beside the base scene, applying its
 * rules, clearing it and moving on to the next. Setup and SetupGameEvents supply the save data and
 * the bus that the other methods rely on. LoadFirstMap then initialises the base scene's entities,
 * loads the map and starts the game from the load callback. A clear plays the cutscene, counts
 * itself in the save data and starts a timed routine that leads to the next group, where
 * LoadNextMapGroup saves and reloads the base scene.
 */
#include "game/world/maps/MapManager.h"

#include <utility>

#include "corvash/LightingUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/AutoInitializeEntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/progression/Upgrade.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/save/SaveData.h"
#include "game/world/maps/IntersceneRuntime.h"
#include "game/world/maps/Map.h"
#include "game/world/maps/MapDatabase.h"
#include "game/world/maps/MapGroup.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/ui/SpeechBubblerComponent.h"

namespace game {

namespace {

// A missing id and an empty one are treated alike.
bool IsEmpty(const std::optional<std::string>& id) { return !id || id->empty(); }

}  // namespace

// Copies the registered settings. The save data, bus, caches and flags are left at their own
// defaults, so a copy needs its own Setup. A new registered setting has to be added here as well.
MapManager::MapManager(const MapManager& other)
    : engine::Behaviour(other),
      mapBase(other.mapBase),
      mapDatabase(other.mapDatabase),
      resMetaWeight(other.resMetaWeight),
      baseTipChance(other.baseTipChance),
      baseTipMultiplier(other.baseTipMultiplier),
      cutsceneIntroName(other.cutsceneIntroName),
      cutsceneIntroDelayAfter(other.cutsceneIntroDelayAfter),
      delayShowNextMap(other.delayShowNextMap),
      delayGoToNextMap(other.delayGoToNextMap),
      clearCutsceneName(other.clearCutsceneName),
      showCongratsStickerOverlayEveryUnpollutedCount(other.showCongratsStickerOverlayEveryUnpollutedCount) {}

MapManager::~MapManager() = default;

void MapManager::UnloadAllScenesExceptBase() {
    const std::string& baseName = mapBase ? mapBase->sceneName : std::string();
    // Goes from the last scene to the first, so removing one does not shift the indices still to
    // be visited.
    for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (scene && scene->name() != baseName) engine::SceneManager::UnloadSceneAsync(*scene);
    }
}

// Comes before the other steps, many of which return at once without save data. The tip formulas
// are rebuilt from their base values, which drops increments from an earlier set-up.
void MapManager::Setup(SaveData& data, IntersceneRuntime* runtime, std::function<void()> onSaveGameData) {
    saveData = &data;
    intersceneRuntime = runtime;
    OnSaveGameData = std::move(onSaveGameData);
    tipChanceFormula = std::make_unique<FormulaFloat_Incrementer>(baseTipChance);
    tipMultiplierFormula = std::make_unique<FormulaFloat_Incrementer>(baseTipMultiplier);
}

// Makes sure a program start has a usable group: an empty id, or one that matches no group,
// becomes the first group. Without a database or any group the id is left alone.
void MapManager::ValidateCurrentMapGroupID() {
    if (!saveData || !mapDatabase || mapDatabase->mapGroups.empty()) return;
    const std::string& firstID = mapDatabase->mapGroups.front()->id;
    const std::optional<std::string>& current = saveData->CurrentMapGroupID();
    if (IsEmpty(current)) {
        SetCurrentMapGroupID(firstID);
        return;
    }
    // Within a run the id was set by this game itself (a travel may make a groupless map current).
    if (intersceneRuntime && !intersceneRuntime->IsInitialLoad()) return;
    for (const MapGroup* group : mapDatabase->mapGroups)
        if (group->id == *current) return;
    SetCurrentMapGroupID(firstID);
}

void MapManager::SetupEntityManager(EntityManager& manager) { entityManager = &manager; }

// Entering a group also unlocks it, so the current group always has its outer record marked as
// unlocked.
void MapManager::SetCurrentMapGroupID(const std::string& mapGroupID) {
    if (!saveData) return;
    saveData->SetCurrentMapGroupID(mapGroupID);
    saveData->GetMapGroupOuterData(mapGroupID).set_IsUnlocked(true);
}

// Fills the bus entries that this manager answers. The handlers hold a pointer to the manager, so
// they must not be called once it is gone.
void MapManager::SetupGameEvents(GameEvent& bus) {
    gameEvent = &bus;
    GameEvent& ge = bus;
    ge.OnLoadMapAdditive = [this](Map* map) { LoadMapAdditive(map); };
    ge.OnLoadNextMapGroup = [this] { LoadNextMapGroup(); };
    ge.OnClearCurrentMapGroup = [this] { ClearCurrentMapGroup(); };
    ge.OnSetCurrentMapGroupID = [this](std::string id) { SetCurrentMapGroupID(id); };
    ge.OnDeleteMapGroupData = [this](std::string id) { DeleteMapGroupData(id); };
    ge.OnDisableKinematicInResDropRigidbodiesByMaxWeight = engine::Bind<&MapManager::RequestToDisableKinematicInResDropRigidbodies>(this);
    ge.OnAddMachineItemPriceMultiplier = engine::Bind<&MapManager::AddMachineItemPriceMultiplier>(this);
    ge.OnRemoveMachineItemPriceMultiplier = engine::Bind<&MapManager::RemoveMachineItemPriceMultiplier>(this);
    ge.OnAddTipChanceIncrement = engine::Bind<&MapManager::AddTipChanceIncrement>(this);
    ge.OnRemoveTipChanceIncrement = engine::Bind<&MapManager::RemoveTipChanceIncrement>(this);
    ge.OnAddTipPriceMultiplier = engine::Bind<&MapManager::AddTipPriceMultiplier>(this);
    ge.OnRemoveTipPriceMultiplier = engine::Bind<&MapManager::RemoveTipPriceMultiplier>(this);
    ge.OnTryShowCongratsStickerOverlayUIviaMapManager = engine::Bind<&MapManager::TryShowCongratsStickerOverlayUI>(this);
    ge.GetLoadedMaps = engine::Bind<&MapManager::GetLoadedMaps>(this);
    ge.GetFirstMapWhenLoaded = engine::Bind<&MapManager::GetFirstMapWhenLoaded>(this);
    ge.GetFirstMapInDatabase = engine::Bind<&MapManager::GetFirstMapInDatabase>(this);
    // The lambda returns a copy, while the method returns a reference into the save data that a
    // group switch would change.
    ge.GetCurrentMapGroupID = [this] { return GetCurrentMapGroupID(); };
    ge.IsFirstMap = engine::Bind<&MapManager::IsFirstMap>(this);
    ge.IsUpgradeAboveMaxInCurrentMap = [this](Upgrade* u, int level) { return IsUpgradeAboveMaxInCurrentMap(u, level); };
    ge.GetUpgradeMinLevelInCurrentMap = [this](Upgrade* u) { return GetUpgradeMinLevelInCurrentMap(u); };
    ge.GetUpgradePriceMultiplierInCurrentMap = [this](Upgrade* u) { return GetUpgradePriceMultiplierInCurrentMap(u); };
    ge.GetCachedMachines = engine::Bind<&MapManager::GetCachedMachines>(this);
    ge.GetPriceWithTipInCurrentMap = engine::Bind<&MapManager::GetPriceWithTipInCurrentMap>(this);
    ge.GetCurrentMapMaxProgress = engine::Bind<&MapManager::GetCurrentMapMaxProgress>(this);
}

// The game starts from the load callback, after the map's entities are initialised and its rules
// applied. If no map can be found, LoadMapAdditive logs an error and the callback is not called.
void MapManager::LoadFirstMap(std::function<void()> onLoaded) {
    // Handles the base scene first; the map's own markers get their turn in SetupScene.
    if (gameEvent) AutoInitializeEntitiesInScene(*gameEvent);
    currentFirstMap = GetFirstMapWhenLoaded();
    LoadMapAdditive(currentFirstMap,
                    [this, onLoaded = std::move(onLoaded)] { StartGameThenResumeClear(onLoaded); });
}

// Starts the game and afterwards replays a clear that was asked for during the start, as happens
// when the saved group was already complete.
void MapManager::StartGameThenResumeClear(const std::function<void()>& startGame) {
    {
        isStartingGame = true;
        // The destructor lowers the flag even if startGame throws; otherwise later clears would be
        // taken for replays and never counted.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{isStartingGame};
        if (startGame) startGame();
    }
    if (!isResumingClear) return;
    isResumingClear = false;
    // The clear was counted when it first happened, so the replay leaves the count and the save
    // data alone.
    PlayClear(false);
}

// Goes by scene name, so two maps that share a scene count as loaded together.
bool MapManager::IsMapLoaded(const Map* map) const {
    return map && engine::SceneManager::GetSceneByName(map->sceneName) != nullptr;
}

// Callers must cope with both timings: for a loaded map onLoaded runs before this returns,
// otherwise it runs in a later frame.
void MapManager::LoadMapAdditive(Map* map, std::function<void()> onLoaded) {
    if (!map) {
        engine::Debug::LogError("MapManager: no map to load");
        return;
    }
    if (IsMapLoaded(map)) {
        ApplyRulesAndCache();
        if (onLoaded) onLoaded();
        return;
    }
    engine::AsyncOperation load = engine::SceneManager::LoadScene(map->sceneName, engine::LoadSceneMode::Additive);
    StartCoroutine(LoadMapAdditiveRoutine(map, std::move(load), std::move(onLoaded)));
}

// Holds the map pointer across frames, so the map must outlive the load.
engine::Routine MapManager::LoadMapAdditiveRoutine(Map* map, engine::AsyncOperation load,
                                                   std::function<void()> onLoaded) {
    // A load asked for during a frame is done before the next one; asked for between frames,
    // it completes at the end of the next frame.
    do {
        co_await engine::NextFrame{};
    } while (!load.isDone());
    // The scene active at this moment is passed on as the base scene, so it has to be read before
    // SetupScene activates the map's.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) SetupScene(*active, map);
    // Reached even if SetupScene has logged a missing scene, so the callback still runs.
    ApplyRulesAndCache();
    if (onLoaded) onLoaded();
}

void MapManager::SetupScene(engine::Scene& baseScene, Map* map) {
    engine::Scene* mapScene = engine::SceneManager::GetSceneByName(map->sceneName);
    if (!mapScene) {
        engine::Debug::LogError("MapManager: the scene \"" + map->sceneName + "\" did not load");
        return;
    }
    // Set before the entities are initialised, so code that asks for the active scene in that step
    // gets the map's scene.
    engine::SceneManager::SetActiveScene(*mapScene);
    if (gameEvent) AutoInitializeEntitiesInScene(*gameEvent);
    // The lighting belongs to the active scene, which stays the base scene while playing.
    if (map->useLightingSettings)
        corvash::LightingSettingsUtilities::CopyLightingSettings(*mapScene, baseScene);
    else
        engine::SceneManager::SetActiveScene(baseScene);
}

// Works in two passes: the markers are first converted to entities in spawn order, then
// initialised in that same order. An initialise handler can therefore already reach entities that
// come later in the list.
void MapManager::AutoInitializeEntitiesInScene(GameEvent& gameEvent) {
    std::vector<AutoInitializeEntityComponent*> markers;
    engine::FindObjectsOfType(markers);
    // The stable sort keeps markers with equal order as they were found: orders 2, 1, 1 become 1,
    // 1, 2 with the two ones unswapped.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const AutoInitializeEntityComponent* a, const AutoInitializeEntityComponent* b) {
                         return a->SpawnOrder() < b->SpawnOrder();
                     });
    std::vector<Entity*> converted;
    converted.reserve(markers.size());
    for (AutoInitializeEntityComponent* marker : markers) {
        EntityComponent* holder = marker->EntityComponent();
        // A holder with an owner was converted before, so repeated calls pick up just the new
        // markers.
        if (!holder || holder->owner()) continue;
        converted.push_back(holder->ToEntity());
    }
    for (Entity* entity : converted) gameEvent.OnInitializeEntity(entity);
}

// Runs after every map load, including a request for a loaded map. The rules come from the group's
// first map, not from the map just loaded, and prices scale with the total clear count.
void MapManager::ApplyRulesAndCache() {
    if (!gameEvent) return;
    const std::vector<BuildingComponent*> buildings = gameEvent->GetAllBuildings();
    const Map* map = GetFirstMapWhenLoaded();
    const int c = saveData ? saveData->GetTotalClearCount() : 0;
    if (map && map->mapRules) {
        SetupMachineBuildings(buildings, *map);
        const float m = GetClearCountMultiplier(c);
        SetupBuildings(buildings, *map->mapRules, m);
        SetupEstateProduce(buildings, *map->mapRules, m);
    } else {
        // Without rules the list is emptied, so machines cached under earlier rules are not handed
        // out.
        cachedMachines.clear();
    }
    CacheResDropRigidbodies();
    gameEvent->OnPlayCutscene(cutsceneIntroName);
    StartCoroutine(DelayIntroSpeech());
}

engine::Routine MapManager::DelayIntroSpeech() {
    co_await engine::WaitForSeconds{cutsceneIntroDelayAfter};
    PlayerComponent* found = nullptr;
    // Checked after the wait, because the player may not be available before it.
    if (!gameEvent || !TryGetPlayer(found) || !found->owner()) co_return;
    SpeechBubblerComponent* bubbler = nullptr;
    if (found->owner()->TryGetComponent(bubbler) && gameEvent->OnSpeechBubblerIntro)
        gameEvent->OnSpeechBubblerIntro(bubbler);
}

// During the start of a game a clear is just noted for StartGameThenResumeClear. If this group's
// clear was already played in this run, the request is dropped, so a deliberate replay of a
// finished group does not clear again at once.
void MapManager::ClearCurrentMapGroup() {
    if (isStartingGame) {
        if (!intersceneRuntime || intersceneRuntime->lastClearedMapGroupID != GetCurrentMapGroupID())
            isResumingClear = true;
        return;
    }
    PlayClear(true);
}

// Plays the clear and, if countClear is set, records it. A second request while the flag is up
// returns early, which keeps one clear from being counted twice.
void MapManager::PlayClear(bool countClear) {
    if (isClearingCurrentMap) return;
    isClearingCurrentMap = true;
    // Remembered in the runtime asset, which outlives the scene reload, for the check in
    // ClearCurrentMapGroup.
    if (intersceneRuntime) intersceneRuntime->lastClearedMapGroupID = GetCurrentMapGroupID();
    if (corShowNextMapUI) StopCoroutine(corShowNextMapUI);
    corShowNextMapUI = StartCoroutine(DelayShowNextMapUI());
    if (!gameEvent) return;
    gameEvent->OnPlayCutscene(clearCutsceneName);
    PlayerComponent* found = nullptr;
    PlayerAnimationComponent* animation = nullptr;
    if (TryGetPlayer(found) && found->owner() && found->owner()->TryGetComponent(animation) &&
        gameEvent->OnPlayerAnimationHide)
        gameEvent->OnPlayerAnimationHide(animation);
    if (countClear) ClearMapGroup(GetCurrentMapGroupID());
}

// Needs the bus to be set, which PlayClear checks. The count goes to the current group's outer
// record, while the id passed in is used for the report.
void MapManager::ClearMapGroup(const std::string& mapGroupID) {
    if (!saveData) return;
    saveData->GetCurrentMapGroupData();
    SaveData::MapGroupOuterData& outer = saveData->GetCurrentMapGroupOuterData();
    outer.set_ClearCount(outer.ClearCount() + 1);
    ResetMapRelatedSaveDataAfterWon();
    // Sent after the increment, so the first clear is reported as 1.
    gameEvent->OnByteBrew_Event_MapCleared(mapGroupID, outer.ClearCount());
}

// Resets the player's collected resources and fuel as well as the upgrades and quests. The two
// player parts are skipped if there is no player entity or it lacks the component.
void MapManager::ResetMapRelatedSaveDataAfterWon() {
    PlayerComponent* found = nullptr;
    Entity* playerEntity = TryGetPlayer(found) ? found->owner() : nullptr;
    ResCollectorComponent* collector = nullptr;
    if (playerEntity && playerEntity->TryGetComponent(collector) && gameEvent->OnResetResCollectorResRuntime)
        gameEvent->OnResetResCollectorResRuntime(collector);
    VehicleFuelComponent* fuel = nullptr;
    if (playerEntity && playerEntity->TryGetComponent(fuel) && gameEvent->OnResetVehicleFuelRuntime)
        gameEvent->OnResetVehicleFuelRuntime(fuel);
    gameEvent->OnResetMapUpgradeRuntime();
    gameEvent->OnResetQuestRuntime();
}

// The waits add up: with delays of 2 and 3 seconds the panel shows after 2 and the button is
// forced after 5.
engine::Routine MapManager::DelayShowNextMapUI() {
    co_await engine::WaitForSeconds{delayShowNextMap};
    if (gameEvent && gameEvent->OnShowNextMapUI) gameEvent->OnShowNextMapUI(NextMapShowParameters(1.0f, true));
    co_await engine::WaitForSeconds{delayGoToNextMap};
    if (gameEvent && gameEvent->OnForceClickNextMapButton) gameEvent->OnForceClickNextMapButton();
}

// Returns the group after the current one in database order, or an empty string without groups. An
// id that matches no group, such as a groupless map's, leaves the index at -1 and so gives the
// first group.
std::string MapManager::GetNextMapGroupID() const {
    if (!mapDatabase || mapDatabase->mapGroups.empty()) return {};
    const auto& groups = mapDatabase->mapGroups;
    const std::string& current = GetCurrentMapGroupID();
    int index = -1;
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i]->id == current) {
            index = static_cast<int>(i);
            break;
        }
    const int count = static_cast<int>(groups.size());
    int next = index + 1;
    // Past the end it goes back to the loop index, or to 0 if there are too few groups. With 4
    // groups and the last one current, next is 4 and wraps.
    if (next >= count) next = LOOP_TO_MAP_GROUP_INDEX < count ? LOOP_TO_MAP_GROUP_INDEX : 0;
    return groups[static_cast<size_t>(next)]->id;
}

// The order matters: the new id is set and the group's old data deleted before saving, so the save
// already describes the group that the reload will enter.
void MapManager::LoadNextMapGroup() {
    if (!saveData) return;
    const std::string next = GetNextMapGroupID();
    if (next.empty()) return;
    SetCurrentMapGroupID(next);
    // The entered group starts from its authored state; the outer records keep their clear counts.
    saveData->DeleteMapGroup(next);
    if (OnSaveGameData) OnSaveGameData();
    // Loading the active scene again in Single mode replaces the loaded scenes, the maps included.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->buildIndex(), engine::LoadSceneMode::Single);
}

void MapManager::DeleteMapGroupData(const std::string& mapGroupID) {
    if (saveData) saveData->DeleteMapGroup(mapGroupID);
}

// Milder than the reset after a win: fuel and upgrades are kept, while collected resources and
// quests are reset.
void MapManager::ResetMapRelatedSaveDataAfterGameOver() {
    if (!gameEvent) return;
    PlayerComponent* found = nullptr;
    ResCollectorComponent* collector = nullptr;
    if (TryGetPlayer(found) && found->owner() && found->owner()->TryGetComponent(collector) &&
        gameEvent->OnResetResCollectorResRuntime)
        gameEvent->OnResetResCollectorResRuntime(collector);
    gameEvent->OnResetQuestRuntime();
}

// Rebuilds the lists of drop bodies by weight, then serves the requests that came in before the
// lists were ready.
void MapManager::CacheResDropRigidbodies() {
    for (auto& [weight, bodies] : cachedResDropWeightAndRigidbodies) bodies.clear();
    isResDropCacheReady = false;
    if (entityManager) {
        entityManager->Foreach<ResDropComponentGroup>([this](ResDropComponentGroup& group) {
            const ResDropComponent* drop = group.data1;
            if (!drop || !drop->item || !group.entity || !group.entity->sceneObject) return;
            const int weight = drop->item->GetResMetaInt(resMetaWeight);
            // Drops without a positive weight are not cached, so no request can reach them.
            if (weight <= 0) return;
            if (engine::Rigidbody* body = group.entity->sceneObject->GetComponent<engine::Rigidbody>())
                cachedResDropWeightAndRigidbodies[weight].emplace_back(body);
        });
    }
    // Raised before the waiting requests are served, so a new request acts directly and does not
    // grow the list being walked.
    isResDropCacheReady = true;
    for (int weight : pendingDisableKinematicInResDrops) DisableKinematicInResDropRigidbodies(weight);
    pendingDisableKinematicInResDrops.clear();
}

// Matches the weight exactly: a call with 3 frees drops of weight 3, not those of 1 or 2.
void MapManager::DisableKinematicInResDropRigidbodies(int weight) {
    auto it = cachedResDropWeightAndRigidbodies.find(weight);
    if (it == cachedResDropWeightAndRigidbodies.end()) return;
    for (const auto& body : it->second)
        if (engine::Rigidbody* b = body.get()) b->isKinematic = false;
}

// Requests made before the first cache are queued, because the lists would still be empty and the
// request lost.
void MapManager::RequestToDisableKinematicInResDropRigidbodies(int weight) {
    if (isResDropCacheReady)
        DisableKinematicInResDropRigidbodies(weight);
    else
        pendingDisableKinematicInResDrops.push_back(weight);
}

// The player is looked up once and then remembered; a failed lookup is tried again on the next
// call. The out value is null when the result is false.
bool MapManager::TryGetPlayer(PlayerComponent*& out) {
    if (!player && gameEvent) player = gameEvent->GetPlayer();
    out = player;
    return player != nullptr;
}

// Shows the overlay on every nth call. With a setting of 3, two calls just count, and the third
// shows it and starts again from 0; settings of 0 and 1 both show it each time.
void MapManager::TryShowCongratsStickerOverlayUI() {
    ++unpollutedCountAfterShowingCongratsStickerOverlay;
    if (unpollutedCountAfterShowingCongratsStickerOverlay < showCongratsStickerOverlayEveryUnpollutedCount) return;
    unpollutedCountAfterShowingCongratsStickerOverlay = 0;
    if (!gameEvent) return;
    gameEvent->OnShowCongratsStickerOverlayUI();
    gameEvent->OnPlaySFXSuccessCleanYey();
}

// The reference points into the save data, so copy the id before switching groups. The static
// empty string gives callers something valid to refer to when there is no id.
const std::string& MapManager::GetCurrentMapGroupID() const {
    static const std::string none;
    if (!saveData || !saveData->CurrentMapGroupID()) return none;
    return *saveData->CurrentMapGroupID();
}

// True for the whole first group, since it compares group ids and not single maps.
bool MapManager::IsFirstMap() const {
    if (!mapDatabase || mapDatabase->mapGroups.empty() || !saveData || !saveData->CurrentMapGroupID()) return false;
    return *saveData->CurrentMapGroupID() == mapDatabase->mapGroups.front()->id;
}

Map* MapManager::GetFirstMapInDatabase() const {
    if (!mapDatabase || mapDatabase->mapGroups.empty() || mapDatabase->mapGroups.front()->maps.empty())
        return nullptr;
    return mapDatabase->mapGroups.front()->maps.front();
}

// Gives the group's first map. A matching group without maps ends the search with null.
Map* MapManager::TryFindGroupedMap(const std::string& groupID) const {
    if (!mapDatabase) return nullptr;
    for (const MapGroup* group : mapDatabase->mapGroups)
        if (group->id == groupID) return group->maps.empty() ? nullptr : group->maps.front();
    return nullptr;
}

// Groups are tried before groupless maps, as the current id may name either.
Map* MapManager::TryFindAnyMap(const std::string& id) const {
    if (Map* grouped = TryFindGroupedMap(id)) return grouped;
    if (!mapDatabase) return nullptr;
    for (Map* map : mapDatabase->grouplessMaps)
        if (map->id == id) return map;
    return nullptr;
}

// The map fixed by LoadFirstMap wins, so a change of the current id does not alter the answer
// while this manager lives on. Before that the current id decides, and the database's first map is
// the last resort.
Map* MapManager::GetFirstMapWhenLoaded() const {
    if (currentFirstMap) return currentFirstMap;
    const std::string& id = GetCurrentMapGroupID();
    if (!id.empty())
        if (Map* map = TryFindAnyMap(id)) return map;
    return GetFirstMapInDatabase();
}

// Lists the current group's loaded maps in the group's order, not in the order they were loaded.
// It is empty when a groupless map is current.
std::vector<Map*> MapManager::GetLoadedMaps() const {
    std::vector<Map*> loaded;
    if (!mapDatabase) return loaded;
    const std::string& id = GetCurrentMapGroupID();
    for (const MapGroup* group : mapDatabase->mapGroups) {
        if (group->id != id) continue;
        for (Map* map : group->maps)
            if (IsMapLoaded(map)) loaded.push_back(map);
        break;
    }
    return loaded;
}

// Stays 0 until LoadFirstMap has chosen a map.
int MapManager::GetCurrentMapMaxProgress() const { return currentFirstMap ? currentFirstMap->maxProgress : 0; }

// These are the same settings that the copy constructor copies, so the two lists have to be
// changed together.
ZX_REGISTER(MapManager, ZX_BASES(engine::Behaviour), mapBase, mapDatabase, resMetaWeight, baseTipChance,
            baseTipMultiplier, cutsceneIntroName, cutsceneIntroDelayAfter, delayShowNextMap, delayGoToNextMap,
            clearCutsceneName, showCongratsStickerOverlayEveryUnpollutedCount);
ZX_NON_NEGATIVE(MapManager, cutsceneIntroDelayAfter, delayShowNextMap, delayGoToNextMap, showCongratsStickerOverlayEveryUnpollutedCount);

}  // namespace game
