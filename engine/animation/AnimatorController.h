#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ZX_ENUM_VALUES(AnimatorControllerParameterType, Float, Int, Bool, Trigger);
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
ZX_ENUM_VALUES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorControllerParameter {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash = 0;  // filled when the controller loads
};

// `If`/`IfNot` test a bool or trigger; the others compare a float or int with `threshold`.
struct AnimatorCondition {
    static constexpr bool zxRegisteredStruct = true;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;

    int parameterHash = 0;
};

// Taken when every condition holds and, with `hasExitTime`, once the state's normalized time has
// reached `exitTime` (in each loop of a looping state). Switches at once, without blending.
struct AnimatorStateTransition {
    static constexpr bool zxRegisteredStruct = true;
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;

    int destination = -1;  // index of the state in its layer
};

struct AnimatorState {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    std::string tag;
    AnimationClip* motion = nullptr;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;

    int nameHash = 0;
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    int tagHash = 0;
};

struct AnimatorControllerLayer {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    float defaultWeight = 0.0f;  // the base layer always starts at 1
    std::string defaultState;    // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int defaultStateIndex = -1;
};

// The state machines an animator runs: parameters, and layers of states with clips.
class AnimatorController : public Asset {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Computes the hashes and resolves state names; call again after building one in code.
    void OnLoaded() override;
};

}  // namespace engine
