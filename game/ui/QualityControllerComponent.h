#pragma once
#include "engine/core/EnumValues.h"
#include "game/framework/IComponent.h"

namespace game {

// The graphics quality in force. The settings panel steps through the qualities and converts
// them to its own enumeration by name.
struct QualityControllerComponent : IComponent {
    // Also the indices of the engine's quality levels.
    enum class Quality : int { Low = 0, Medium = 1, High = 2 };

    // The highest Android major version whose optimal quality is Low.
    static constexpr int LOW_QUALITY_ANDROID_VERSION_THRESHOLD = 11;

    Quality currentQuality = Quality::Medium;
};
ZX_ENUM_VALUES(QualityControllerComponent::Quality, Low, Medium, High);

}  // namespace game
