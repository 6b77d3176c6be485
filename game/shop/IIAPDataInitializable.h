#pragma once
#include "game/save/SaveData.h"

namespace game {

// A display part of a shop category that shows the purchase record; the shop hands it the record
// once both the part and the record exist.
class IIAPDataInitializable {
public:
    virtual ~IIAPDataInitializable() = default;
    virtual void Initialize(SaveData::IAPData& iapData) = 0;
};

}  // namespace game
