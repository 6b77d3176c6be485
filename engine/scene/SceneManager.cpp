/*
 * Queues scene loads and unloads and carries them out in ProcessPending, with all state held in
 * the current runtime's RuntimeState. A load goes through Build, which makes the scene unloaded,
 * then Activate, which lists it and wakes its roots; Unload takes it out again. Callers get an
 * AsyncOperation whose flag is shared with the queue entry and set once the request has been
 * handled, even if it failed.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeState.h"

namespace engine {
namespace {

RuntimeState& S() { return Runtime::current().state(); }

// NameOfBuildIndex returns a reference, so its out-of-range answer needs a string that outlives
// the call.
const std::string kEmpty;

// A bad index throws from at(); an entry without a build function gives an empty scene.
std::unique_ptr<Scene> Build(int buildIndex) {
    auto& s = S();
    const auto& src = s.buildList.at(static_cast<size_t>(buildIndex));
    // The scene is built unloaded, so nothing wakes while its objects and references are made;
    // it is switched on as a whole afterwards.
    auto scene = std::make_unique<Scene>(src.name, buildIndex, false);
    if (src.build) src.build(*scene);
    return scene;
}

void Unload(Scene& scene) {
    // Runs while the scene is still listed. Callbacks may remove roots, so the index is checked
    // again on each step.
    for (size_t i = scene.roots().size(); i-- > 0;)
        if (i < scene.roots().size()) Hierarchy::RunDestroyCallbacks(*scene.roots()[i]);
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    if (it == s.scenes.end()) return;
    // Ownership moves to a local so that sceneUnloaded listeners get a live scene that lookups no
    // longer find; it is freed at the end.
    std::unique_ptr<Scene> owned = std::move(*it);
    s.scenes.erase(it);
    Hierarchy::Touch();
    if (s.sceneUnloaded) s.sceneUnloaded(*owned);
    // With scenes A and B loaded and A active, unloading A makes B, now the front, active.
    if (s.activeScene.get() == owned.get() || !s.activeScene)
        s.activeScene.reset(s.scenes.empty() ? nullptr : s.scenes.front().get());
    owned.reset();
}

Scene& Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    auto& s = S();
    Scene& ref = *scene;
    // Listed and, if due, made active before any object wakes, so waking code can already find its
    // scene.
    s.scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !s.activeScene) s.activeScene.reset(&ref);
    if (mode == LoadSceneMode::Single) s.levelLoadTime = s.time;
    // Must precede the refresh, because Hierarchy::ParentActive reads this flag for roots.
    ref.SetLoaded(true);
    // Waking code may add roots and reallocate the vector; indexing with a fresh size stays valid
    // and reaches the new ones too.
    for (size_t i = 0; i < ref.roots().size(); ++i) Hierarchy::Refresh(*ref.roots()[i]);
    if (s.sceneLoaded) s.sceneLoaded(ref, mode);
    return ref;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneSource> scenes) { S().buildList = std::move(scenes); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }

const std::string& SceneManager::NameOfBuildIndex(int index) {
    const auto& list = S().buildList;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].name : kEmpty;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = S().buildList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// Nothing is loaded yet: a valid index is only queued, while a bad one is logged and its operation
// finished at once.
AsyncOperation SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    AsyncOperation op;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list");
        *op.state_ = true;
        return op;
    }
    S().pendingLoads.push_back({buildIndex, mode, op.state_});
    return op;
}

AsyncOperation SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        AsyncOperation op;
        *op.state_ = true;
        return op;
    }
    return LoadScene(index, mode);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene& scene) {
    AsyncOperation op;
    // The Ref is resolved when the queue runs; if it gives null by then, the unload is skipped but
    // still marked done.
    S().pendingUnloads.push_back({Ref<Scene>(&scene), op.state_});
    return op;
}

// Unlike loading by name, an unknown name is not logged; the operation simply comes back finished.
AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    if (Scene* sc = GetSceneByName(name)) return UnloadSceneAsync(*sc);
    AsyncOperation op;
    *op.state_ = true;
    return op;
}

Scene* SceneManager::GetActiveScene() { return S().activeScene.get(); }

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded()) return false;
    S().activeScene.reset(&scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& list = S().scenes;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& sc : S().scenes)
        if (sc->name() == name) return sc.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) {
    for (auto& sc : S().scenes)
        if (sc->buildIndex() == index) return sc.get();
    return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::loadedScenes() { return S().scenes; }

Delegate<void(Scene&, LoadSceneMode)>& SceneManager::sceneLoaded() { return S().sceneLoaded; }
Delegate<void(Scene&)>& SceneManager::sceneUnloaded() { return S().sceneUnloaded; }

// Bypasses the queue, so an exception from Build reaches the caller, and in Single mode the old
// scenes are gone by then.
Scene& SceneManager::LoadImmediately(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) UnloadAll();
    return Activate(Build(buildIndex), mode);
}

// Made on first use and kept outside the scenes list, so lookups and UnloadAll do not touch it.
Scene& SceneManager::TemplateScene() {
    auto& s = S();
    if (!s.templateScene) s.templateScene = std::make_unique<Scene>("<templates>", -1, false);
    return *s.templateScene;
}

bool SceneManager::HasPending() { return !S().pendingLoads.empty() || !S().pendingUnloads.empty(); }

void SceneManager::ProcessPending() {
    auto& s = S();
    // A scene woken here may ask for more loads at once (a host asking for its map); those are
    // done in the same pass, bounded so that a scene loading itself cannot spin forever.
    for (int round = 0; round < 16 && HasPending(); ++round) {
        // Taken into a local because callbacks may queue more requests, which would upset a loop
        // over the live vector; those wait for the next round.
        auto unloads = std::move(s.pendingUnloads);
        s.pendingUnloads.clear();
        for (auto& u : unloads) {
            if (Scene* sc = u.scene.get()) Unload(*sc);
            *u.done = true;
        }
        // Taken after the unloads, so a load requested by an unload callback still runs in this
        // round.
        auto loads = std::move(s.pendingLoads);
        s.pendingLoads.clear();
        for (auto& l : loads) {
            if (l.mode == LoadSceneMode::Single) UnloadAll();
            // One failing scene is logged and the remaining loads go on.
            try {
                Activate(Build(l.buildIndex), l.mode);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
            *l.done = true;
        }
    }
}

void SceneManager::UnloadAll() {
    auto& s = S();
    while (!s.scenes.empty()) Unload(*s.scenes.back());
    // Unload may have picked a fallback active scene along the way; none is left after this.
    s.activeScene.reset();
}

}  // namespace engine
