#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// The project's quality levels, by index, and the current one. The levels are project data:
// "Low", "Medium", "High" with the highest current until the project or a test sets others.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Replaces the levels; `current` is clamped into them.
    static void SetLevels(std::vector<std::string> names, int current);
    // The project's levels from the content setting "qualityLevels" (an array of level names,
    // lowest first), the highest current; without the setting the levels stay as they are. A
    // setting that is not a non-empty array of non-empty names is bad content (ContentError).
    static void LoadProjectLevels();
    static int GetQualityLevel();
    // An index outside the levels is refused with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Whether the last change asked for the expensive changes too.
    static bool lastChangeAppliedExpensiveChanges();
    // (previous level, new level), raised when the level changes.
    static Delegate<void(int, int)>& activeQualityLevelChanged();
};

// The dynamic resolution of the render targets: a factor of the screen size per axis, in (0, 1].
class ScalableBufferManager {
public:
    static float widthScaleFactor();
    static float heightScaleFactor();
    // Factors are clamped into [0.01, 1].
    static void ResizeBuffers(float widthScale, float heightScale);
};

}  // namespace engine
