/*
 * Carries out the host's map calls in one of two ways. With a MapManager, each call is passed on
 * to it, with the interscene record added for `Setup`. Without one, only the scene unloading and
 * the delayed first-map completion do any work.
 */
#include "game/host/MapManagerSeam.h"

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneManager.h"
#include "game/world/maps/MapManager.h"

namespace game {

namespace {
// `action` is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could outlive the caller's function object.
engine::Routine CallNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}
}  // namespace

void FirstMapStandIn::UnloadOtherScenes(const std::string& baseSceneName) {
    // The scenes are gathered first, so that unloading cannot change the list of loaded scenes
    // while it is being walked.
    std::vector<engine::Scene*> others;
    for (const auto& scene : engine::SceneManager::loadedScenes())
        if (scene->name() != baseSceneName) others.push_back(scene.get());
    for (engine::Scene* scene : others) engine::SceneManager::UnloadSceneAsync(*scene);
}

void FirstMapStandIn::LoadFirstMap(std::function<void()> onLoaded) {
    owner_.StartCoroutine(CallNextFrame(std::move(onLoaded)));
}

// The map manager keeps the base scene itself, whatever the host's scene is called.
void MapManagerCalls::UnloadOtherScenes(const std::string& /*baseSceneName*/) { mapManager_.UnloadAllScenesExceptBase(); }

void MapManagerCalls::Setup(SaveData& saveData, std::function<void()> saveGameData) {
    mapManager_.Setup(saveData, intersceneRuntime_, std::move(saveGameData));
}

void MapManagerCalls::ValidateCurrentMapGroupID() { mapManager_.ValidateCurrentMapGroupID(); }

void MapManagerCalls::SetupGameEvents(EntityManager& entityManager, GameEvent& gameEvent) {
    mapManager_.SetupEntityManager(entityManager);
    mapManager_.SetupGameEvents(gameEvent);
}

void MapManagerCalls::LoadFirstMap(std::function<void()> onLoaded) { mapManager_.LoadFirstMap(std::move(onLoaded)); }

void MapManagerCalls::ResetMapRuntimeData() { mapManager_.ResetMapRelatedSaveDataAfterGameOver(); }

}  // namespace game
