#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
struct RuntimeState;

// A part of the engine that takes part in the frame (physics, input, tweens, timers, ...).
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    // Step 1: sample pointer input into the input actions.
    virtual void SampleInput() {}
    // Step 2, after every behaviour's FixedUpdate: simulate, then report triggers and contacts.
    virtual void Simulate(float /*fixedDeltaTime*/) {}
    // Step 4, after the routines: advance tweens, timers and animation clocks.
    virtual void Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // Step 6, after pending destroys and scene loads.
    virtual void EndOfFrame() {}
};

// The engine instance: owns the loaded scenes, the frame loop, timing and the routines. One exists
// at a time (tests make a fresh one each); static facades (Time, SceneManager, ...) reach it.
//
// One frame, in order: input sampled; zero or more fixed steps of 0.02 s (FixedUpdate of every
// behaviour, then the simulation and its callbacks); Start of behaviours not started, then Update;
// routines resume and modules advance; LateUpdate; end of frame: pending destroys, pending scene
// loads, frame counter + 1. Behaviours are visited in scene order, then hierarchy order.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    // Runs one frame of `unscaledDeltaTime` seconds.
    void Frame(float unscaledDeltaTime);
    // Runs frames at the target frame rate (60 when unset) until `seconds` of unscaled time passed.
    void RunFor(float seconds);
    void RunFrames(int frames);
    float frameDeltaTime() const;

    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);

    void AddModule(RuntimeModule& module);
    void RemoveModule(RuntimeModule& module);
    // Adds a module that the runtime owns: it is destroyed with the runtime, after the scenes, so
    // that per-runtime engine parts (the physics world, the pointer) outlive every object using them.
    RuntimeModule& AdoptModule(std::unique_ptr<RuntimeModule> module);

    // The most fixed steps one frame may run (the rest of the time is dropped).
    void set_maxFixedStepsPerFrame(int n);

    RuntimeState& state() { return *state_; }

private:
    std::unique_ptr<RuntimeState> state_;
};

// Destroy takes effect at the end of the frame; DestroyImmediate at once. Destroyed behaviours get
// OnDisable (when enabled and active) and OnDestroy (when woken); children go last first.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
inline void Destroy(GameObject* object) { if (object) Destroy(*object); }
inline void Destroy(Component* component) { if (component) Destroy(*component); }

// Every component of type T on objects active in loaded scenes (inactive ones too when asked),
// in scene order, then hierarchy order.
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

// A process-start hook runs once per process, before the first scene of the first runtime.
class ProcessStart {
public:
    explicit ProcessStart(void (*hook)());
    static void RunOnce();
};

}  // namespace engine

#include "engine/runtime/RuntimeFind.inl"
