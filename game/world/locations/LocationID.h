#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace game {

class LocationTag;

// The default colours of a location's icon dot and GPS pointer background.
inline constexpr engine::Color kLocationDotColor{0.65f, 1.0f, 0.48f, 1.0f};
inline constexpr engine::Color kLocationGPSIconColor{0.83f, 1.0f, 0.75f, 1.0f};

// The authored identity of a location: its id, tags, name and the colours and icon of its
// screen-edge icon.
class LocationID : public engine::Asset {
public:
    std::string id;
    std::vector<LocationTag*> tags;
    std::string displayName;
    engine::Color dotColor = kLocationDotColor;
    engine::Color gpsIconColor = kLocationGPSIconColor;
    engine::Sprite* icon = nullptr;

    const std::string& ID() const { return id; }
    const std::vector<LocationTag*>& Tags() const { return tags; }
    const std::string& DisplayName() const { return displayName; }
    // The dot colour.
    engine::Color Color() const { return dotColor; }
    // The GPS icon colour.
    engine::Color IconBGColor() const { return gpsIconColor; }
    engine::Sprite* Icon() const { return icon; }
};

}  // namespace game
