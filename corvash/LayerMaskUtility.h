#pragma once
#include <vector>

namespace corvash {

// The layers of a layer mask (its 32-bit value, one bit per layer 0 to 31).
class LayerMaskUtility {
public:
    // The values (powers of two) of the member layers, highest first. A mask of 0, or one whose
    // value is negative (layer 31 set), gives an empty list.
    static std::vector<int> GetMemberLayerValues(int layerMask);
    // The layer numbers of those values, in the same order.
    static std::vector<int> GetMemberLayerNumbers(int layerMask);
    static bool HasLayerValue(int layerMask, int targetLayerValue);
    static bool HasMemberLayerNumber(int layerMask, int targetLayerNumber);
};

}  // namespace corvash
