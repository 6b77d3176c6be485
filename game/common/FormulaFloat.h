#pragma once
#include "game/common/KeyInt.h"

namespace game {

// The floating-point family of keyed formula values (see FormulaInt).
class FormulaFloat {
public:
    virtual ~FormulaFloat() = default;
    virtual float CurrentValue() const = 0;
    virtual float Calculate() = 0;
};

class FormulaFloat_Incrementer final : public FormulaFloat {
public:
    explicit FormulaFloat_Incrementer(float baseValue);

    float CurrentValue() const override { return currentValue; }
    float Calculate() override;

    void AddIncrement(int key, float value);
    void RemoveIncrement(int key);
    float PreviewAddIncrement(float value) const;

private:
    float Sum(float start) const;

    float baseValue;
    KeyedContributions<float> increments;
    float currentValue;
};

// Calculate yields base × M (M: the sum of multipliers raised to the floor) without adding the
// base: the owner adds its own size on top (size + size × CurrentValue). The previews, unlike
// Calculate, return base + base × M.
class FormulaFloat_Multiplier final : public FormulaFloat {
public:
    // The floor is first applied at the first recalculation: a new formula reports the base.
    FormulaFloat_Multiplier(float baseValue, float minSumMultiplier);

    float CurrentValue() const override { return currentValue; }
    float Calculate() override;

    void AddMultiplier(int key, float multiplier);
    void RemoveMultiplier(int key);
    bool HasMultiplier(int key) const;
    float PreviewAddMultiplier(float multiplier) const;
    // With a key that has no multiplier the stored sum is used unchanged (the new one is not added).
    float PreviewReplaceMultiplier(int key, float newMultiplier) const;

private:
    float Floored(float sum) const { return sum < minSumMultiplier ? minSumMultiplier : sum; }

    float baseValue;
    float minSumMultiplier;
    KeyedContributions<float> multipliers;
    float currentValue;
};

}  // namespace game
