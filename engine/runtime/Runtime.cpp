/*
 * Drives the frame loop and the destruction of objects, with RuntimeState as the shared data
 * behind the Runtime methods, the free Destroy functions and the Time getters. Frame advances the
 * clocks, then lets modules, behaviours and routines run in a fixed order, rebuilding the
 * behaviour lists when the hierarchy version has moved. Destroy only flags and queues an object;
 * the end of the frame empties that queue through DestroyImmediate. A single global pointer names
 * the live runtime, so a Runtime must exist before Destroy queues anything or Time is read.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/RuntimeState.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

// Walks parents before children. Each call list stores positions in s.behaviours, so it comes out
// ascending: with A (Update), B (neither) and C (Update, LateUpdate), updaters is {0, 2} and
// lateUpdaters is {2}.
void CollectBehaviours(GameObject& go, RuntimeState& s) {
    for (const auto& c : go.components()) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        const auto at = static_cast<std::uint32_t>(s.behaviours.size());
        s.behaviours.emplace_back(b);
        const std::uint16_t calls = b->overriddenCalls();
        if (calls & BehaviourCalls::FixedUpdate) s.fixedUpdaters.push_back(at);
        if (calls & BehaviourCalls::Update) s.updaters.push_back(at);
        if (calls & BehaviourCalls::LateUpdate) s.lateUpdaters.push_back(at);
    }
    for (const auto& child : go.transform().children()) CollectBehaviours(*child, s);
}

void RefreshBehaviourList(RuntimeState& s) {
    if (s.behavioursVersion == Hierarchy::version()) return;
    s.behavioursVersion = Hierarchy::version();
    s.behaviours.clear();
    s.fixedUpdaters.clear();
    s.updaters.clear();
    s.lateUpdaters.clear();
    for (const auto& scene : s.scenes)
        for (const auto& root : scene->roots()) CollectBehaviours(*root, s);
}

// Asked again right before a call, because an earlier callback in the same pass may have disabled,
// deactivated or destroyed the behaviour; the list itself is not rebuilt in mid-pass.
bool Runnable(Behaviour* b) {
    return b && b->enabled() && b->gameObject().activeInHierarchy() && !b->IsDestroyPending();
}

void EnsureStarted(Behaviour& b) {
    if (!b.started()) Hierarchy::Start(b);
}

// Starts the waiting behaviours among s.behaviours[from, to).
void StartWaiting(RuntimeState& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < s.behaviours.size(); ++i) {
        Behaviour* b = s.behaviours[i].get();
        if (Runnable(b)) EnsureStarted(*b);
    }
}

// Every waiting Start first (none interleaved with the calls), then `call` of each behaviour at
// the positions `callers` (ascending) of s.behaviours. The result is that of visiting every
// behaviour in frame order: one that starts waiting meanwhile (enabled by a Start or by a call)
// is started at its own place in the order when that place is still ahead.
template <class Call>
void StartThenCall(RuntimeState& s, const std::vector<std::uint32_t>& callers, Call&& call) {
    if (Hierarchy::TakeStartWaiting()) StartWaiting(s, 0, s.behaviours.size());
    std::size_t next = 0;
    for (std::size_t k = 0; k < callers.size(); ++k) {
        const std::size_t at = callers[k];
        if (at >= s.behaviours.size()) break;
        // With callers {2, 5}, behaviours 0 and 1 can be started before the call at 2, then 3 and
        // 4 before the call at 5, and from 6 on after the loop. A place already passed is not
        // revisited here.
        if (Hierarchy::startWaiting()) StartWaiting(s, next, at);
        next = at + 1;
        Behaviour* b = s.behaviours[at].get();
        if (!Runnable(b)) continue;
        EnsureStarted(*b);
        // Start may itself disable or destroy the behaviour, hence the second check.
        if (Runnable(b)) Debug::Contain([&] { call(*b); });
    }
    if (Hierarchy::startWaiting()) StartWaiting(s, next, s.behaviours.size());
}

void RunPendingDestroys(RuntimeState& s) {
    // Destroying may queue further destroys (OnDestroy calling Destroy); run until none are left.
    while (!s.pendingDestroy.empty()) {
        // The swap leaves pendingDestroy empty to collect new requests, so callbacks that queue
        // more cannot invalidate the loop over the batch. A null object fails both casts and is
        // skipped.
        s.destroyBatch.swap(s.pendingDestroy);
        for (auto& ref : s.destroyBatch) {
            Object* o = ref.get();
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyImmediate(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyImmediate(*c);
            }
        }
        s.destroyBatch.clear();
    }
}

}  // namespace

Runtime::Runtime() : state_(std::make_unique<RuntimeState>()) {
    assert(!g_current && "Runtime: only one runtime may exist at a time");
    // Keeps the rule in builds where NDEBUG removes the assert.
    if (g_current) throw std::logic_error("Runtime: only one runtime may exist at a time");
    g_current = this;
    // Runs after g_current is set, so hooks can already use Runtime::current().
    ProcessStart::RunOnce();
    state_->behaviours.reserve(256);
    state_->fixedUpdaters.reserve(64);
    state_->updaters.reserve(64);
    state_->lateUpdaters.reserve(64);
    state_->routines.reserve(64);
}

// Scenes go first, while modules and g_current are still there for the callbacks of dying objects.
// The raw module pointers are cleared before their owners are freed, and owned modules die in
// reverse order of adoption.
Runtime::~Runtime() {
    SceneManager::UnloadAll();
    DestroyAllRoutines(*state_);
    state_->templateScene.reset();
    state_->modules.clear();
    while (!state_->ownedModules.empty()) state_->ownedModules.pop_back();
    g_current = nullptr;
}

Runtime& Runtime::current() {
    assert(g_current && "Runtime: no runtime exists");
    if (!g_current) throw std::logic_error("Runtime: no runtime exists");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

float Runtime::frameDeltaTime() const {
    int fps = Application::targetFrameRate();
    return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

void Runtime::RunFor(float seconds) {
    float dt = frameDeltaTime();
    // Rounds up to whole frames: at 60 per second, 0.51 s is 30.6 frames and runs 31. The small
    // subtraction keeps a quotient such as 30.00001 from costing an extra frame.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    RunFrames(frames);
}

void Runtime::RunFrames(int frames) {
    float dt = frameDeltaTime();
    for (int i = 0; i < frames; ++i) Frame(dt);
}

void Runtime::Frame(float unscaledDeltaTime) {
    auto& s = *state_;
    s.inFrame = true;
    // Only the game clocks are capped. With the default maximum, a 1 s frame adds 1/3 s to
    // unscaledTime but the full second to realtime and the device clock.
    float udt = std::min(unscaledDeltaTime, s.maximumDeltaTime);
    s.unscaledDeltaTime = udt;
    s.deltaTime = udt * s.timeScale;
    s.unscaledTime += udt;
    s.realtime += unscaledDeltaTime;
    DeviceClock::Advance(unscaledDeltaTime);

    // 1. Input.
    for (size_t i = 0; i < s.modules.size(); ++i) Debug::Contain([&] { s.modules[i]->SampleInput(); });

    // 2. Fixed steps.
    s.fixedAccumulator += s.deltaTime;
    int steps = 0;
    // Leftover time carries over: frames of 1/60 s with 0.02 s steps run no step in the first
    // frame (0.0167), then one in the second (0.0333, leaving 0.0133). The 1e-9 lets a step run
    // when rounding leaves the sum a hair short.
    while (s.fixedAccumulator + 1e-9 >= s.fixedDeltaTime && steps < s.maxFixedSteps) {
        s.fixedAccumulator -= s.fixedDeltaTime;
        ++steps;
        s.inFixedStep = true;
        s.fixedTime += s.fixedDeltaTime;
        // Repeated for each step, since the previous step's callbacks may have changed the
        // hierarchy.
        RefreshBehaviourList(s);
        StartThenCall(s, s.fixedUpdaters, [](Behaviour& b) { b.FixedUpdate(); });
        for (size_t i = 0; i < s.modules.size(); ++i) Debug::Contain([&] { s.modules[i]->Simulate(s.fixedDeltaTime); });
        s.inFixedStep = false;
    }
    // Drops a backlog that would otherwise burden later frames: with the default 8 steps, a 1/3 s
    // frame uses 0.16 s and discards the remaining 0.173 s. A remainder of at most one step is
    // kept.
    if (steps == s.maxFixedSteps && s.fixedAccumulator > s.fixedDeltaTime) s.fixedAccumulator = 0;

    s.time += s.deltaTime;

    // 3. Start, then Update.
    RefreshBehaviourList(s);
    StartThenCall(s, s.updaters, [](Behaviour& b) { b.Update(); });

    // 4. Routines, then tweens, timers and animation clocks.
    ResumeRoutines(s);
    // Module loops use an index and reread the size, so a module added during a call does not
    // invalidate the iteration.
    for (size_t i = 0; i < s.modules.size(); ++i) Debug::Contain([&] { s.modules[i]->Advance(s.deltaTime, s.unscaledDeltaTime); });

    // 5. LateUpdate.
    RefreshBehaviourList(s);
    for (std::size_t k = 0; k < s.lateUpdaters.size() && s.lateUpdaters[k] < s.behaviours.size(); ++k) {
        Behaviour* b = s.behaviours[s.lateUpdaters[k]].get();
        // Nothing is started in this phase; a behaviour whose Start has not run yet gets no
        // LateUpdate this frame.
        if (Runnable(b) && b->started()) Debug::Contain([&] { b->LateUpdate(); });
    }

    // 6. End of frame.
    RunPendingDestroys(s);
    SceneManager::ProcessPending();
    // Handles destroys queued while scenes were being loaded or unloaded, so they do not wait for
    // another frame.
    RunPendingDestroys(s);
    for (size_t i = 0; i < s.modules.size(); ++i) Debug::Contain([&] { s.modules[i]->EndOfFrame(); });
    ++s.frameCount;
    s.inFrame = false;
}

void Runtime::SetApplicationFocus(bool focused) {
    auto& s = *state_;
    s.focused = focused;
    RefreshBehaviourList(s);
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        Behaviour* b = s.behaviours[i].get();
        if (Runnable(b)) Debug::Contain([&] { b->OnApplicationFocus(focused); });
    }
}

void Runtime::SetApplicationPause(bool paused) {
    auto& s = *state_;
    RefreshBehaviourList(s);
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        Behaviour* b = s.behaviours[i].get();
        if (Runnable(b)) Debug::Contain([&] { b->OnApplicationPause(paused); });
    }
}

void Runtime::AddModule(RuntimeModule& module) {
    // A second registration is ignored; it would make the module run twice per frame.
    if (std::find(state_->modules.begin(), state_->modules.end(), &module) == state_->modules.end())
        state_->modules.push_back(&module);
}

// Only ends participation in the frame; an adopted module stays alive in ownedModules until the
// runtime ends.
void Runtime::RemoveModule(RuntimeModule& module) {
    auto& m = state_->modules;
    m.erase(std::remove(m.begin(), m.end(), &module), m.end());
}

RuntimeModule& Runtime::AdoptModule(std::unique_ptr<RuntimeModule> module) {
    RuntimeModule& ref = *module;
    state_->ownedModules.push_back(std::move(module));
    AddModule(ref);
    return ref;
}

// At least 1, because a limit of 0 would stop fixed steps altogether.
void Runtime::set_maxFixedStepsPerFrame(int n) { state_->maxFixedSteps = std::max(1, n); }

// Destruction.
void Destroy(GameObject& object) {
    if (object.IsDestroyPending()) return;
    object.SetDestroyPending();
    Runtime::current().state().pendingDestroy.emplace_back(&object);
}

void Destroy(Component& component) {
    if (component.IsDestroyPending()) return;
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("Destroying the transform component is not allowed; destroy the object instead");
        return;
    }
    // The flag makes Runnable false at once, so a behaviour gets no further frame calls while
    // queued, and it blocks a second queue entry.
    component.SetDestroyPending();
    Runtime::current().state().pendingDestroy.emplace_back(&component);
}

void DestroyImmediate(GameObject& object) {
    // Callbacks run while the object is still attached. One with neither scene nor parent has
    // nothing to be detached from, so the function stops after them.
    Hierarchy::RunDestroyCallbacks(object);
    if (object.scene() == nullptr && object.transform().parent() == nullptr) return;
    auto owned = Hierarchy::Detach(object);
    owned.reset();
}

void DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    if (component.IsBehaviour()) Hierarchy::RunDestroyCallbacks(static_cast<Behaviour&>(component));
    component.gameObject().EraseComponent(component);
}

// Process-start hooks.
namespace {
std::vector<void (*)()>& Hooks() {
    // A function-local static is built on first use, so hooks registered by static objects in
    // other source files do not depend on initialization order.
    static std::vector<void (*)()> hooks;
    return hooks;
}
bool g_processStarted = false;
}  // namespace

ProcessStart::ProcessStart(void (*hook)()) { Hooks().push_back(hook); }

void ProcessStart::RunOnce() {
    if (g_processStarted) return;
    // Set before the loop, so a nested call returns at once. Hooks registered after this run are
    // not called.
    g_processStarted = true;
    for (auto* h : Hooks()) Debug::Contain(h);
}

// Time.
namespace {
// Without a runtime this throws through Runtime::current(), and so do the Time functions using it.
RuntimeState& S() { return Runtime::current().state(); }
}  // namespace

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
float Time::time() { return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time); }
double Time::timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
float Time::timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - S().levelLoadTime); }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
float Time::timeScale() { return S().timeScale; }
void Time::set_timeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }

}  // namespace engine
