#pragma once
#include "game/common/KeyInt.h"

namespace game {

// A base value changed by contributions that features add and remove under their own keys. Every
// change recalculates at once, so CurrentValue is a plain read.
class FormulaInt {
public:
    virtual ~FormulaInt() = default;
    virtual int CurrentValue() const = 0;
    virtual int Calculate() = 0;

    // Truncation toward zero, plus one when that is below the argument; saturates at the int range.
    static int CeilToInt(float value);
};

class FormulaInt_Incrementer final : public FormulaInt {
public:
    explicit FormulaInt_Incrementer(int baseValue);

    int CurrentValue() const override { return currentValue; }
    int Calculate() override;

    void AddIncrement(int key, int value);
    void RemoveIncrement(int key);
    int PreviewAddIncrement(int value) const;

private:
    int Sum() const;

    int baseValue;
    KeyedContributions<int> increments;
    int currentValue;
};

// Multipliers are fractions on top of the base: their sum M, raised to the floor, yields
// base + ceiling(base × M), so 0.5 on a base of 100 gives 150.
class FormulaInt_Multiplier final : public FormulaInt {
public:
    // The floor is first applied at the first recalculation: a new formula reports the base.
    FormulaInt_Multiplier(int baseValue, float minSumMultiplier);

    int CurrentValue() const override { return currentValue; }
    int Calculate() override;

    void AddMultiplier(int key, float multiplier);
    void RemoveMultiplier(int key);
    bool HasMultiplier(int key) const;
    int PreviewAddMultiplier(float multiplier) const;
    // With a key that has no multiplier the stored sum is used unchanged (the new one is not added).
    int PreviewReplaceMultiplier(int key, float newMultiplier) const;

private:
    int Evaluate(float sum) const;

    int baseValue;
    float minSumMultiplier;
    KeyedContributions<float> multipliers;
    int currentValue;
};

}  // namespace game
