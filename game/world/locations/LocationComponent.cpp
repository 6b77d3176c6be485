/*
 * Registers the location record and works out the identity it uses in play. Initialize settles
 * each value on its own, from the override, then the asset, then a default, so one location can
 * override its name and still take its icon from the asset.
 */
#include "game/world/locations/LocationComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"
#include "game/world/locations/LocationID.h"

namespace game {

ZX_REGISTER_AS(LocationComponent::LocationIDRuntime, "LocationComponent.LocationIDRuntime", ZX_NO_BASES, locationID,
               isOverrideID, overrideID, isOverrideDisplayName, overrideDisplayName, isOverrideDotColor,
               overrideDotColor, isOverrideGPSIconColor, overrideGpsIconColor, isOverrideIcon, overrideIcon);
ZX_REGISTER(LocationComponent, ZX_BASES(game::IComponent), id, isInitiallyShowIcon, locationPos,
            overrideIconCloseDistance, overrideIconFarDistance);

// Running this again discards whatever the setters changed since the last run.
void LocationComponent::LocationIDRuntime::Initialize() {
    // The namespace is spelled out because the struct's own LocationID method hides the class name
    // here.
    const game::LocationID* asset = locationID;
    // The flag decides, not the content: a set flag with an empty override still wins over the
    // asset.
    id_ = isOverrideID ? overrideID : asset ? asset->ID() : std::string();
    displayName_ = isOverrideDisplayName ? overrideDisplayName : asset ? asset->DisplayName() : std::string();
    dotColor_ = isOverrideDotColor ? overrideDotColor : asset ? asset->Color() : kLocationDotColor;
    gpsIconColor_ = isOverrideGPSIconColor ? overrideGpsIconColor : asset ? asset->IconBGColor() : kLocationGPSIconColor;
    icon_ = isOverrideIcon ? overrideIcon : asset ? asset->Icon() : nullptr;
    isOverrideID_ = isOverrideID;
    isOverrideDisplayName_ = isOverrideDisplayName;
    isOverrideDotColor_ = isOverrideDotColor;
    isOverrideGPSIconColor_ = isOverrideGPSIconColor;
    isOverrideIcon_ = isOverrideIcon;
}

void LocationComponent::ResetRuntimeData() {
    id.Initialize();
    // An authored point is kept; the owner's transform only fills an empty one.
    if (!locationPos && owner() && owner()->transform) locationPos.reset(owner()->transform);
}

}  // namespace game
