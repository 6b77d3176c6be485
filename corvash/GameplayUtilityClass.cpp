/*
 * Writes authored parameters into an animator. Init hashes the name, SetParam chooses the animator
 * call by kind, and the value comes from the subclass through a virtual getter: stored in the
 * static one, drawn on each read in the random one. The registrations at the end list the fields
 * by name but not the hash, so Init has to fill it for each object.
 */
#include "corvash/GameplayUtilityClass.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

namespace corvash {

using AnimatorParameter = GameplayUtilityClass::AnimatorParameter;
using AnimatorParameterStatic = GameplayUtilityClass::AnimatorParameterStatic;
using AnimatorParameterRandom = GameplayUtilityClass::AnimatorParameterRandom;
using Vector2Int = GameplayUtilityClass::Vector2Int;

// Hashes the name as it is now; after a change to paramName the old hash stays until Init runs
// again.
void AnimatorParameter::Init() { hash = engine::Animator::StringToHash(paramName); }

void AnimatorParameter::SetParam(engine::Animator& animator) const {
    // Only the getter of the chosen kind is called, so a random parameter draws once per write,
    // and a trigger reads no value at all.
    switch (dataType) {
        case DataType::Float: animator.SetFloat(hash, FloatValue()); break;
        case DataType::Int: animator.SetInteger(hash, IntValue()); break;
        case DataType::Bool: animator.SetBool(hash, BoolValue()); break;
        case DataType::Trigger: animator.SetTrigger(hash); break;
    }
}

bool AnimatorParameter::TrySetParam(engine::Animator& animator, const std::string& name) const {
    // Compared with setterName, not with paramName. On a mismatch nothing is written and no random
    // value is drawn.
    if (name != setterName) return false;
    SetParam(animator);
    return true;
}

// The type of the second argument decides the kind: 1 makes an Int, 1.0f a Float, true a Bool. The
// values of the other kinds keep their defaults.
AnimatorParameterStatic::AnimatorParameterStatic(std::string name, int value)
    : AnimatorParameter(std::move(name), DataType::Int), intValue(value) {}
AnimatorParameterStatic::AnimatorParameterStatic(std::string name, float value)
    : AnimatorParameter(std::move(name), DataType::Float), floatValue(value) {}
AnimatorParameterStatic::AnimatorParameterStatic(std::string name, bool value)
    : AnimatorParameter(std::move(name), DataType::Bool), boolValue(value) {}
AnimatorParameterStatic::AnimatorParameterStatic(std::string name)
    : AnimatorParameter(std::move(name), DataType::Trigger) {}

AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<int> list)
    : intRandomList(std::move(list)) {
    paramName = std::move(name);
}
AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<float> list)
    : floatRandomList(std::move(list)) {
    paramName = std::move(name);
}
AnimatorParameterRandom::AnimatorParameterRandom(std::string name, float trueChance) : boolTrueChance(trueChance) {
    paramName = std::move(name);
}

int AnimatorParameterRandom::IntValue() const {
    switch (numberRandomMode) {
        case NumberRandomMode::List:
            // The integer Range leaves out its upper bound, so the size can be passed as it is:
            // three entries give index 0, 1 or 2.
            return intRandomList[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(intRandomList.size())))];
        case NumberRandomMode::Between: return engine::Random::Range(intRandomBetween.x, intRandomBetween.y);
    }
    // Reached only if the mode holds a number outside the enumeration.
    return 0;
}

float AnimatorParameterRandom::FloatValue() const {
    switch (numberRandomMode) {
        case NumberRandomMode::List:
            return floatRandomList[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(floatRandomList.size())))];
        case NumberRandomMode::Between: return engine::Random::Range(floatRandomBetween.x, floatRandomBetween.y);
    }
    return 0.0f;
}

// Strictly less: with a chance of 0.25 a draw of 0.1 is true, while a draw of exactly 0.25 is
// false.
bool AnimatorParameterRandom::BoolValue() const { return engine::Random::value() < boolTrueChance; }

ZX_REGISTER_AS(Vector2Int, "GameplayUtilityClass.Vector2Int", ZX_NO_BASES, x, y);
ZX_REGISTER_AS(AnimatorParameter, "AnimatorParameter", ZX_NO_BASES, paramName, dataType, setterName);
// The base's fields are not repeated here; they are in the registration of AnimatorParameter
// above.
ZX_REGISTER_AS(AnimatorParameterStatic, "AnimatorParameterStatic", ZX_BASES(AnimatorParameter), intValue,
               floatValue, boolValue);
ZX_REGISTER_AS(AnimatorParameterRandom, "AnimatorParameterRandom", ZX_BASES(AnimatorParameter), numberRandomMode,
               intRandomList, intRandomBetween, floatRandomList, floatRandomBetween, boolTrueChance);

}  // namespace corvash
