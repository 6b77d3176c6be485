#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/core/EnumValues.h"

namespace engine {
class Animator;
}

namespace corvash {

// Authored animator parameters: a name, a kind and a value (fixed or drawn at random) that can
// be written into any animator.
class GameplayUtilityClass {
public:
    struct Vector2Int {
        static constexpr bool zxRegisteredStruct = true;
        int x = 0;
        int y = 0;
    };

    class AnimatorParameter {
    public:
        enum class DataType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

        std::string paramName;
        DataType dataType = DataType::Float;
        // The name under which a caller may set this parameter (TrySetParam).
        std::string setterName;
        // Filled by Init.
        int hash = 0;

        virtual ~AnimatorParameter() = default;

        const std::string& ParamName() const { return paramName; }
        DataType Type() const { return dataType; }
        const std::string& SetterName() const { return setterName; }

        virtual int IntValue() const = 0;
        virtual float FloatValue() const = 0;
        virtual bool BoolValue() const = 0;

        // Must run before SetParam.
        void Init();
        virtual void SetParam(engine::Animator& animator) const;
        virtual bool TrySetParam(engine::Animator& animator, const std::string& setterName) const;

    protected:
        AnimatorParameter() = default;
        AnimatorParameter(std::string name, DataType type) : paramName(std::move(name)), dataType(type) {}
    };

    class AnimatorParameterStatic : public AnimatorParameter {
    public:
        int intValue = 0;
        float floatValue = 0.0f;
        bool boolValue = false;

        AnimatorParameterStatic() = default;
        AnimatorParameterStatic(std::string name, int value);
        AnimatorParameterStatic(std::string name, float value);
        AnimatorParameterStatic(std::string name, bool value);
        // A trigger.
        explicit AnimatorParameterStatic(std::string name);

        int IntValue() const override { return intValue; }
        float FloatValue() const override { return floatValue; }
        bool BoolValue() const override { return boolValue; }
    };

    // Every read draws a new value from the engine's shared random source. List mode with an
    // empty list is outside the contract of IntValue and FloatValue.
    class AnimatorParameterRandom : public AnimatorParameter {
    public:
        enum class NumberRandomMode { Between = 0, List = 1 };

        NumberRandomMode numberRandomMode = NumberRandomMode::Between;
        std::vector<int> intRandomList;
        // x included, y excluded.
        Vector2Int intRandomBetween;
        std::vector<float> floatRandomList;
        // Both ends included.
        engine::Vector2 floatRandomBetween;
        // 0 to 1.
        float boolTrueChance = 0.0f;

        AnimatorParameterRandom() = default;
        // The kind and the random mode keep their defaults (Float, Between) until authored.
        AnimatorParameterRandom(std::string name, std::vector<int> list);
        AnimatorParameterRandom(std::string name, std::vector<float> list);
        AnimatorParameterRandom(std::string name, float trueChance);

        const std::vector<int>& IntRandomList() const { return intRandomList; }
        Vector2Int IntRandomBetween() const { return intRandomBetween; }
        const std::vector<float>& FloatRandomList() const { return floatRandomList; }
        engine::Vector2 FloatRandomBetween() const { return floatRandomBetween; }
        float BoolTrueChance() const { return boolTrueChance; }

        int IntValue() const override;
        float FloatValue() const override;
        bool BoolValue() const override;
    };
};

ZX_ENUM_VALUES(GameplayUtilityClass::AnimatorParameter::DataType, Float, Int, Bool, Trigger);
ZX_ENUM_VALUES(GameplayUtilityClass::AnimatorParameterRandom::NumberRandomMode, Between, List);

}  // namespace corvash
