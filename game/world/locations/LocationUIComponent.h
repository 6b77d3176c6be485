#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class Entity;
struct LocationComponent;
struct LocationIconComponent;

// The canvas of the screen-edge location icons; its children are the icons in use.
struct LocationUIComponent : IComponent {
    struct LocationIconProperties {
        LocationComponent* location = nullptr;
        LocationIconComponent* iconComponent = nullptr;
        bool isShowing = false;
    };

    // Fraction of the remaining turn per second.
    static constexpr float ICON_ROTATE_SPEED = 5.0f;
    // Degrees.
    static constexpr float ICON_ROTATE_OFFSET = 90.0f;
    // Metres.
    static constexpr float ICON_CLOSE_DISTANCE = 10.0f;
    static constexpr float ICON_FAR_DISTANCE = 75.0f;
    static constexpr std::string_view DISTANCE_PREFIX = "<size=42>m";

    // Screen-edge margins in pixels of the canvas scaler's reference resolution.
    float paddingTop = 190.0f;
    float paddingRight = 32.0f;
    float paddingBottom = 175.0f;
    float paddingLeft = 32.0f;
    engine::Ref<EntityComponent> locationIconPrefab;

    // The margins in screen pixels.
    float calibratedPaddingTop = 0.0f;
    float calibratedPaddingRight = 0.0f;
    float calibratedPaddingBottom = 0.0f;
    float calibratedPaddingLeft = 0.0f;
    // One entry per location whose icon is live; an icon on its way back to the pool has none.
    std::vector<LocationIconProperties> locationProperties;
    Entity* player = nullptr;

    // Calibrates the margins, forgets the entries and the player and destroys every child object
    // (the authored placeholders) at the end of the frame.
    void ResetRuntimeData();
};

}  // namespace game
