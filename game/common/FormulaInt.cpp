/*
 * Computes integer formula values from a base and keyed contributions: whole increments that are
 * added, or float multipliers whose sum scales the base. Adding or removing a key goes through
 * Calculate, which refreshes the cached value. For multipliers, Calculate and both previews share
 * Evaluate, so a preview follows the same floor and rounding as the real change.
 */
#include "game/common/FormulaInt.h"

#include <cmath>
#include <limits>

namespace game {

int FormulaInt::CeilToInt(float value) {
    if (std::isnan(value)) return 0;
    // The range is tested before the cast because converting an out-of-range float to int is
    // undefined. The bound is 2^31, since the largest int has no exact float.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    const int truncated = static_cast<int>(value);
    // 2.25 truncates to 2, which is below it, and gives 3; -2.25 truncates to -2, which is already
    // above it, and stays.
    return static_cast<float>(truncated) < value ? truncated + 1 : truncated;
}

FormulaInt_Incrementer::FormulaInt_Incrementer(int baseValue) : baseValue(baseValue), currentValue(baseValue) {}

int FormulaInt_Incrementer::Sum() const {
    int sum = 0;
    increments.ForEach([&](int, int v) { sum += v; });
    return sum;
}

int FormulaInt_Incrementer::Calculate() {
    currentValue = Sum() + baseValue;
    return currentValue;
}

void FormulaInt_Incrementer::AddIncrement(int key, int value) {
    increments.Set(key, value);
    Calculate();
}

void FormulaInt_Incrementer::RemoveIncrement(int key) {
    increments.Remove(key);
    Calculate();
}

int FormulaInt_Incrementer::PreviewAddIncrement(int value) const { return value + Sum() + baseValue; }

FormulaInt_Multiplier::FormulaInt_Multiplier(int baseValue, float minSumMultiplier)
    : baseValue(baseValue), minSumMultiplier(minSumMultiplier), currentValue(baseValue) {}

int FormulaInt_Multiplier::Evaluate(float sum) const {
    const float m = sum < minSumMultiplier ? minSumMultiplier : sum;
    // Rounding up favours the larger result in both directions: base 5 gives 7 for a sum of 0.25
    // (1.25 becomes 2) and 4 for -0.25 (-1.25 becomes -1).
    return baseValue + CeilToInt(m * static_cast<float>(baseValue));
}

int FormulaInt_Multiplier::Calculate() {
    float sum = 0.0f;
    multipliers.ForEach([&](int, float v) { sum += v; });
    currentValue = Evaluate(sum);
    return currentValue;
}

void FormulaInt_Multiplier::AddMultiplier(int key, float multiplier) {
    multipliers.Set(key, multiplier);
    Calculate();
}

void FormulaInt_Multiplier::RemoveMultiplier(int key) {
    multipliers.Remove(key);
    Calculate();
}

bool FormulaInt_Multiplier::HasMultiplier(int key) const { return multipliers.Has(key); }

int FormulaInt_Multiplier::PreviewAddMultiplier(float multiplier) const {
    float sum = multiplier;
    multipliers.ForEach([&](int, float v) { sum += v; });
    return Evaluate(sum);
}

int FormulaInt_Multiplier::PreviewReplaceMultiplier(int key, float newMultiplier) const {
    float sum = 0.0f;
    multipliers.ForEach([&](int k, float v) { sum += k == key ? newMultiplier : v; });
    return Evaluate(sum);
}

}  // namespace game
