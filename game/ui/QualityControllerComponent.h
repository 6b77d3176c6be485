#pragma once

namespace game {

// The graphics quality levels the quality controller applies; the settings panel steps through
// them and converts them to its own enumeration by name.
struct QualityControllerComponent {
    enum class Quality : int { Low = 0, Medium = 1, High = 2 };
};

}  // namespace game
