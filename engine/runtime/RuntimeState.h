#pragma once
// Engine-internal state of a Runtime; only engine .cpp files include this.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace engine {

struct RoutineEntry {
    Routine::Handle handle;
    Ref<Behaviour> owner;
    bool owned = false;
    std::uint64_t id = 0;
    // The first frame in which the routine may resume: the next frame, counted from the frame it
    // suspended in, or the coming one when it suspended between frames (scene start, tests).
    std::uint64_t resumeFrame = 0;
    bool stopped = false;
    bool running = false;
};

struct PendingLoad {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<bool> done;
};

struct PendingUnload {
    Ref<Scene> scene;
    std::shared_ptr<bool> done;
};

struct RuntimeState {
    // Timing.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    // Game time at which the last scene was loaded alone (not added to others).
    double levelLoadTime = 0;
    double realtime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    int maxFixedSteps = 8;

    // Behaviours in frame order, rebuilt when the hierarchy changed, and per frame call the
    // positions in it (ascending) of the behaviours whose class overrides that call; the others
    // are visited only to be started.
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<std::uint32_t> fixedUpdaters;
    std::vector<std::uint32_t> updaters;
    std::vector<std::uint32_t> lateUpdaters;
    std::uint64_t behavioursVersion = 0;

    // Routines in start order.
    std::vector<RoutineEntry> routines;
    std::uint64_t nextRoutineId = 1;
    std::size_t routinesCursor = 0;

    // Destruction at the end of the frame.
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Ref<Object>> destroyBatch;

    // Scenes.
    std::vector<SceneSource> buildList;
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    std::unique_ptr<Scene> templateScene;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    Delegate<void(Scene&, LoadSceneMode)> sceneLoaded;
    Delegate<void(Scene&)> sceneUnloaded;

    std::vector<RuntimeModule*> modules;
    std::vector<std::unique_ptr<RuntimeModule>> ownedModules;
    bool focused = true;
};

void ResumeRoutines(RuntimeState& s);
void ReleaseEndedRoutines(RuntimeState& s);
void DestroyAllRoutines(RuntimeState& s);

}  // namespace engine
