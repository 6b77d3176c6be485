#pragma once
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumValues.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
ZX_ENUM_VALUES(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime);

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;

    // True for the state's own name or its "<layer>.<state>" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// Runs an AnimatorController: parameters by name hash, and per layer one current state whose
// time advances with the frame (step 4) times `speed` and the state's speed. Passing an event's
// time on the current clip sends it to the object's AnimationEventReceivers, once per pass, and
// again on each loop of a looping clip; events fire on the base layer and on layers of weight
// above 0. Transitions are checked after each advance and switch states instantly.
//
// A disabled animator, or one on an inactive object, does not advance. When it is enabled again
// without keepAnimatorStateOnDisable it starts over: default states and default parameter values.
// Unknown parameters and states are ignored (a state played by name that no layer has logs a
// warning).
class Animator final : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    AnimatorController* runtimeAnimatorController = nullptr;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // A fixed function of the name (32-bit FNV-1a), the same in every run and process.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    int parameterCount() const;

    int layerCount() const;
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Starts a state. `layer` -1 takes the first layer that has it. With the default time the
    // state starts from 0 unless it is already the layer's current state, which then goes on;
    // any other value starts it at that normalized time.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // As Play from the start of the state (or `normalizedTime`); there is no blending.
    void CrossFade(int stateNameHash, float transitionDuration, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float transitionDuration, int layer = -1, float normalizedTime = 0.0f) {
        CrossFade(StringToHash(stateName), transitionDuration, layer, normalizedTime);
    }
    bool HasState(int layer, int stateId) const;
    // The layer's current state; an empty info for a layer without one.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    bool isInitialized() const { return bound_ != nullptr && bound_ == runtimeAnimatorController; }
    // Back to the default states and parameter values of the controller.
    void Rebind();
    // Advances by `deltaTime` seconds of animator time (before `speed`), as one frame does.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    struct Parameter {
        int hash;
        AnimatorControllerParameterType type;
        float f;
        int i;
        bool b;
    };
    struct Layer {
        float weight = 0.0f;
        int state = -1;
        float time = 0.0f;  // seconds of clip time, not wrapped
        bool fresh = false;  // started since the last advance: events at its start time are due
        unsigned generation = 0;  // counts state changes, so an event handler's Play is noticed
    };

    void Bind() const;
    Parameter* Find(int hash) const;
    const AnimatorState* StateOf(int layer) const;
    float LengthOf(const AnimatorState& s) const;
    void Enter(int layer, int state, float normalizedTime);
    void FireEvents(int layer, float from, float to, bool includeFrom);
    void Dispatch(const AnimationEvent& e);
    bool Holds(const AnimatorStateTransition& t, float prevNorm, float norm, bool loop) const;
    void Consume(const AnimatorStateTransition& t);
    void CheckTransitions(int layer, float prevTime);

    mutable AnimatorController* bound_ = nullptr;
    mutable std::vector<Parameter> params_;
    mutable std::vector<Layer> layers_;
    bool resetOnEnable_ = false;
};

}  // namespace engine
