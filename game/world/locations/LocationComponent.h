#pragma once
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/world/locations/LocationID.h"

namespace game {

// A named point in the world, found by id, nearest id or tag, that may show a screen-edge icon.
struct LocationComponent : IComponent {
    // The location's identity as used in play: each value is its override when the override flag
    // is set, else the LocationID asset's value. Filled by Initialize; the properties may change
    // it afterwards.
    struct LocationIDRuntime {
        static constexpr bool zxRegisteredStruct = true;

        game::LocationID* locationID = nullptr;
        bool isOverrideID = false;
        std::string overrideID;
        bool isOverrideDisplayName = false;
        std::string overrideDisplayName;
        bool isOverrideDotColor = false;
        engine::Color overrideDotColor = kLocationDotColor;
        bool isOverrideGPSIconColor = false;
        engine::Color overrideGpsIconColor = kLocationGPSIconColor;
        bool isOverrideIcon = false;
        engine::Sprite* overrideIcon = nullptr;

        // Without a LocationID asset a value whose flag is not set stays empty (no id, no name,
        // the default colours, no icon).
        void Initialize();

        const game::LocationID* LocationID() const { return locationID; }
        const std::string& ID() const { return id_; }
        void set_ID(std::string value) { id_ = std::move(value); }
        const std::string& DisplayName() const { return displayName_; }
        void set_DisplayName(std::string value) { displayName_ = std::move(value); }
        engine::Color DotColor() const { return dotColor_; }
        void set_DotColor(engine::Color value) { dotColor_ = value; }
        engine::Color GPSIconColor() const { return gpsIconColor_; }
        void set_GPSIconColor(engine::Color value) { gpsIconColor_ = value; }
        engine::Sprite* Icon() const { return icon_; }
        void set_Icon(engine::Sprite* value) { icon_ = value; }
        bool IsOverrideID() const { return isOverrideID_; }
        void set_IsOverrideID(bool value) { isOverrideID_ = value; }
        bool IsOverrideDisplayName() const { return isOverrideDisplayName_; }
        void set_IsOverrideDisplayName(bool value) { isOverrideDisplayName_ = value; }
        bool IsOverrideDotColor() const { return isOverrideDotColor_; }
        void set_IsOverrideDotColor(bool value) { isOverrideDotColor_ = value; }
        bool IsOverrideGPSIconColor() const { return isOverrideGPSIconColor_; }
        void set_IsOverrideGPSIconColor(bool value) { isOverrideGPSIconColor_ = value; }
        bool IsOverrideIcon() const { return isOverrideIcon_; }
        void set_IsOverrideIcon(bool value) { isOverrideIcon_ = value; }

    private:
        std::string id_;
        std::string displayName_;
        engine::Color dotColor_ = kLocationDotColor;
        engine::Color gpsIconColor_ = kLocationGPSIconColor;
        engine::Sprite* icon_ = nullptr;
        bool isOverrideID_ = false;
        bool isOverrideDisplayName_ = false;
        bool isOverrideDotColor_ = false;
        bool isOverrideGPSIconColor_ = false;
        bool isOverrideIcon_ = false;
    };

    LocationIDRuntime id;
    bool isInitiallyShowIcon = true;
    // The owner entity's own transform when left empty.
    engine::Ref<engine::Transform> locationPos;
    // Metres; 0 or less means the icon's default limit.
    int overrideIconCloseDistance = -1;
    int overrideIconFarDistance = -1;

    void ResetRuntimeData();
};

class LocationComponentGroup : public ComponentGroup1<LocationComponentGroup, LocationComponent> {};

}  // namespace game
