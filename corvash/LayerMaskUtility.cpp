/*
 * Splits a layer mask into single bits. The layer numbers are derived from the values, and both
 * membership tests search these lists, so a mask of 0 or below has no members for any of them.
 */
#include "corvash/LayerMaskUtility.h"

#include <algorithm>

namespace corvash {

std::vector<int> LayerMaskUtility::GetMemberLayerValues(int layerMask) {
    std::vector<int> values;
    if (layerMask <= 0) return values;
    // Bit 31 is the sign bit, and negative masks have already returned, so 30 is the highest left.
    // A mask of 10 gives 8, then 2.
    for (int bit = 30; bit >= 0; --bit)
        if (layerMask & (1 << bit)) values.push_back(1 << bit);
    return values;
}

std::vector<int> LayerMaskUtility::GetMemberLayerNumbers(int layerMask) {
    std::vector<int> numbers;
    for (int value : GetMemberLayerValues(layerMask)) {
        // The search ends because each value is a single power of two: 8 gives 3.
        int n = 0;
        while ((1 << n) != value) ++n;
        numbers.push_back(n);
    }
    return numbers;
}

bool LayerMaskUtility::HasLayerValue(int layerMask, int targetLayerValue) {
    // The list holds single bits only, so a combined target such as 10 is not found even in a mask
    // of 10.
    const auto values = GetMemberLayerValues(layerMask);
    return std::find(values.begin(), values.end(), targetLayerValue) != values.end();
}

bool LayerMaskUtility::HasMemberLayerNumber(int layerMask, int targetLayerNumber) {
    const auto numbers = GetMemberLayerNumbers(layerMask);
    return std::find(numbers.begin(), numbers.end(), targetLayerNumber) != numbers.end();
}

}  // namespace corvash
