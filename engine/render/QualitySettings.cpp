/*
 * Holds the quality levels and the buffer scale factors in process-wide state that static methods
 * read and write. LoadProjectLevels checks the content setting and passes its names to SetLevels,
 * which swaps the list silently. SetQualityLevel is the one method that raises the change
 * delegate.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {
struct Quality {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int current = 2;
    bool expensive = true;
    Delegate<void(int, int)> changed;
};
Quality& Q() {
    static Quality q;
    return q;
}
float g_widthScale = 1.0f;
float g_heightScale = 1.0f;
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return Q().names; }

void QualitySettings::SetLevels(std::vector<std::string> names, int current) {
    Quality& q = Q();
    q.names = std::move(names);
    // The empty list is handled apart because std::clamp needs its upper bound not below its lower
    // one, and here it would be -1. With three names, 7 becomes 2 and -4 becomes 0.
    q.current = q.names.empty() ? 0 : std::clamp(current, 0, static_cast<int>(q.names.size()) - 1);
}

void QualitySettings::LoadProjectLevels() {
    const Json* setting = Content::Setting("qualityLevels");
    if (!setting) return;
    std::vector<std::string> levels;
    bool ok = setting->is_array() && !setting->empty();
    // The first bad entry ends the loop through `ok`. Names gather in a local list, so a throw
    // leaves the levels in force unchanged.
    for (std::size_t i = 0; ok && i < setting->size(); ++i) {
        const Json& name = (*setting)[i];
        ok = name.is_string() && !name.get<std::string>().empty();
        if (ok) levels.push_back(name.get<std::string>());
    }
    if (!ok)
        throw ContentError((Content::root() / "build.json").string() +
                           ": $.settings.qualityLevels: expected a non-empty array of level names");
    // Taken before the move below, which may leave `levels` empty.
    const int highest = static_cast<int>(levels.size()) - 1;
    SetLevels(std::move(levels), highest);
}

int QualitySettings::GetQualityLevel() { return Q().current; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    Quality& q = Q();
    if (index < 0 || index >= static_cast<int>(q.names.size())) {
        Debug::LogWarning("QualitySettings: no quality level " + std::to_string(index));
        return;
    }
    const int previous = q.current;
    q.current = index;
    q.expensive = applyExpensiveChanges;
    // The new state is stored first, so a listener that asks for the level gets the new index.
    // Choosing the current level again still updates `expensive` but raises nothing.
    if (previous != index) q.changed.Invoke(previous, index);
}

bool QualitySettings::lastChangeAppliedExpensiveChanges() { return Q().expensive; }

Delegate<void(int, int)>& QualitySettings::activeQualityLevelChanged() { return Q().changed; }

float ScalableBufferManager::widthScaleFactor() { return g_widthScale; }
float ScalableBufferManager::heightScaleFactor() { return g_heightScale; }

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    g_widthScale = std::clamp(widthScale, 0.01f, 1.0f);
    g_heightScale = std::clamp(heightScale, 0.01f, 1.0f);
}

}  // namespace engine
