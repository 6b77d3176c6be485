/*
 * Registers the converter's authored fields, leaving out run-time state such as isActive and the
 * processors, and looks up one feature kind by its dynamic type.
 */
#include "game/machines/ResConverterComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResConverterComponent, ZX_BASES(game::IComponent), isSaveable, id, isInitiallyActive, resItemList, fromMode,
            fromItems, toMode, toItems, baseConvertDuration, fromItemIconOverride, toItemIconOverride, features,
            objectsWhenActivated, objectsWhenDeactivated);
ZX_NON_NEGATIVE(ResConverterComponent, baseConvertDuration);

bool ResConverterComponent::TryGetFeatureEstateProducer(ResConverterFeatures::Feature_Estate_Producer*& out) const {
    for (const auto& f : features)
        if (auto* p = dynamic_cast<ResConverterFeatures::Feature_Estate_Producer*>(f.get())) {
            out = p;
            return true;
        }
    // Cleared on failure so no stale pointer stays behind; on success out borrows an object that
    // features still owns.
    out = nullptr;
    return false;
}

}  // namespace game
