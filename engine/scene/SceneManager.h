#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// How a scene of the build list is made: a builder that fills the new (not yet loaded) scene.
// Content scenes are built from their JSON file; tests pass lambdas.
struct SceneSource {
    std::string name;
    std::function<void(Scene&)> build;
};

// The completion of an asynchronous scene operation; done at the end of the frame it was asked in.
class AsyncOperation {
public:
    bool isDone() const { return state_ && *state_; }
    std::shared_ptr<bool> state_ = std::make_shared<bool>(false);
};

// Loaded scenes and the build list of the current runtime. Loads and unloads take effect at the
// end of the frame: an additive load asked for in a frame is complete and woken before the next
// frame; a single-mode load replaces every loaded scene.
class SceneManager {
public:
    static void SetBuildList(std::vector<SceneSource> scenes);
    static int sceneCountInBuildSettings();
    static const std::string& NameOfBuildIndex(int index);
    static int BuildIndexOf(std::string_view name);

    static AsyncOperation LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode) { return LoadScene(name, mode); }
    static AsyncOperation UnloadSceneAsync(Scene& scene);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int index);
    static const std::vector<std::unique_ptr<Scene>>& loadedScenes();

    static Delegate<void(Scene&, LoadSceneMode)>& sceneLoaded();
    static Delegate<void(Scene&)>& sceneUnloaded();

    // Immediately builds and wakes a scene of the build list (used for the first scene of a run).
    static Scene& LoadImmediately(int buildIndex, LoadSceneMode mode);
    // An unloaded holder for objects that must never wake (prefab templates).
    static Scene& TemplateScene();

    // Engine internals: runs the pending loads and unloads (end of frame), and tears everything down.
    static void ProcessPending();
    static bool HasPending();
    static void UnloadAll();
};

}  // namespace engine
