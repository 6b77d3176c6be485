/*
 * Keeps a float base with contributions stored under integer keys, and recomputes a cached result
 * whenever a key is added or removed. One formula adds the contributions to the base, the other
 * scales the base by their floored sum. The previews run over the same stored contributions but
 * change neither them nor the cached result.
 */
#include "game/common/FormulaFloat.h"

namespace game {

FormulaFloat_Incrementer::FormulaFloat_Incrementer(float baseValue) : baseValue(baseValue), currentValue(baseValue) {}

float FormulaFloat_Incrementer::Sum(float start) const {
    float sum = start;
    increments.ForEach([&](int, float v) { sum += v; });
    return sum;
}

float FormulaFloat_Incrementer::Calculate() {
    currentValue = Sum(0.0f) + baseValue;
    return currentValue;
}

void FormulaFloat_Incrementer::AddIncrement(int key, float value) {
    increments.Set(key, value);
    Calculate();
}

void FormulaFloat_Incrementer::RemoveIncrement(int key) {
    increments.Remove(key);
    Calculate();
}

float FormulaFloat_Incrementer::PreviewAddIncrement(float value) const { return Sum(0.0f) + value + baseValue; }

FormulaFloat_Multiplier::FormulaFloat_Multiplier(float baseValue, float minSumMultiplier)
    : baseValue(baseValue), minSumMultiplier(minSumMultiplier), currentValue(baseValue) {}

float FormulaFloat_Multiplier::Calculate() {
    float sum = 0.0f;
    multipliers.ForEach([&](int, float v) { sum += v; });
    // With base 10, floor -0.5 and multipliers -0.4 and -0.3, the sum -0.7 is raised to -0.5 and
    // the result is -5.
    currentValue = baseValue * Floored(sum);
    return currentValue;
}

void FormulaFloat_Multiplier::AddMultiplier(int key, float multiplier) {
    multipliers.Set(key, multiplier);
    Calculate();
}

void FormulaFloat_Multiplier::RemoveMultiplier(int key) {
    multipliers.Remove(key);
    Calculate();
}

bool FormulaFloat_Multiplier::HasMultiplier(int key) const { return multipliers.Has(key); }

float FormulaFloat_Multiplier::PreviewAddMultiplier(float multiplier) const {
    // The argument counts as a further contribution; for a key already stored,
    // PreviewReplaceMultiplier avoids counting both values.
    float sum = multiplier;
    multipliers.ForEach([&](int, float v) { sum += v; });
    return baseValue + baseValue * Floored(sum);
}

float FormulaFloat_Multiplier::PreviewReplaceMultiplier(int key, float newMultiplier) const {
    float sum = 0.0f;
    // Substituting in place keeps the order of summing that Set would leave, so the rounding
    // matches.
    multipliers.ForEach([&](int k, float v) { sum += k == key ? newMultiplier : v; });
    return baseValue + baseValue * Floored(sum);
}

}  // namespace game
