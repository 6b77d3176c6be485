#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

class Collider;
struct Collision;
class Routine;
class RoutineHandle;

// The per-frame and contact calls the engine delivers only to behaviours whose class overrides
// them (a bit set per behaviour, see Behaviour::overriddenCalls).
struct BehaviourCalls {
    enum : std::uint16_t {
        FixedUpdate = 1u << 0,
        Update = 1u << 1,
        LateUpdate = 1u << 2,
        TriggerEnter = 1u << 3,
        TriggerStay = 1u << 4,
        TriggerExit = 1u << 5,
        CollisionEnter = 1u << 6,
        CollisionStay = 1u << 7,
        CollisionExit = 1u << 8,
        All = (1u << 9) - 1,
    };
};

// A component with the engine's lifecycle calls. Awake runs once when its object first becomes
// active in a loaded scene (also while the behaviour is disabled); OnEnable/OnDisable follow every
// change of "active and enabled"; Start runs once before the first FixedUpdate or Update.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), calls_(other.calls_) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Timed routines owned by this behaviour; they stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // The BehaviourCalls that this behaviour's class overrides. Recorded once per behaviour when it
    // is made through AddComponent<T> or the type registry (and kept by copies); a behaviour made
    // any other way counts as overriding every call, which only costs visits.
    std::uint16_t overriddenCalls() const { return calls_; }
    // Found at compile time: naming a call through T finds Behaviour's own unless a class from
    // Behaviour down to T overrides it. An override T does not let us name (private, protected,
    // overloaded) counts as overriding.
    template <class T>
    static constexpr std::uint16_t CallsOverriddenBy();
    // Engine internal: T is the behaviour's own class.
    template <class T>
    void RecordCallsOf() {
        calls_ = CallsOverriddenBy<T>();
    }

private:
    friend class Lifecycle;
    template <class Signature>
    using Member = Signature Behaviour::*;

    bool enabled_ = true;
    std::uint16_t calls_ = BehaviourCalls::All;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyedCalled_ = false;
};

#define ZX_BEHAVIOUR_OVERRIDES(T, call, Signature)                                 \
    [] {                                                                          \
        if constexpr (requires { &T::call; })                                     \
            return !std::is_same_v<decltype(&T::call), Member<Signature>>;        \
        else                                                                      \
            return true;                                                          \
    }()

template <class T>
constexpr std::uint16_t Behaviour::CallsOverriddenBy() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    std::uint16_t calls = 0;
    if (ZX_BEHAVIOUR_OVERRIDES(T, FixedUpdate, void())) calls |= BehaviourCalls::FixedUpdate;
    if (ZX_BEHAVIOUR_OVERRIDES(T, Update, void())) calls |= BehaviourCalls::Update;
    if (ZX_BEHAVIOUR_OVERRIDES(T, LateUpdate, void())) calls |= BehaviourCalls::LateUpdate;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnTriggerEnter, void(Collider&))) calls |= BehaviourCalls::TriggerEnter;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnTriggerStay, void(Collider&))) calls |= BehaviourCalls::TriggerStay;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnTriggerExit, void(Collider&))) calls |= BehaviourCalls::TriggerExit;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnCollisionEnter, void(const Collision&))) calls |= BehaviourCalls::CollisionEnter;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnCollisionStay, void(const Collision&))) calls |= BehaviourCalls::CollisionStay;
    if (ZX_BEHAVIOUR_OVERRIDES(T, OnCollisionExit, void(const Collision&))) calls |= BehaviourCalls::CollisionExit;
    return calls;
}

#undef ZX_BEHAVIOUR_OVERRIDES

}  // namespace engine
