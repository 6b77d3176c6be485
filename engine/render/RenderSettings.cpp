/*
 * Maps scenes to lighting settings, created with defaults the first time a scene is asked for.
 * SceneRenderSettings writes its authored values into that entry on waking, and current() reads
 * the active scene's entry.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {
struct PerScene {
    Ref<Scene> scene;
    std::unique_ptr<RenderSettingsData> data;
};
std::vector<PerScene>& Table() {
    static std::vector<PerScene> table;
    return table;
}
}  // namespace

RenderSettingsData& RenderSettings::Of(const Scene& scene) {
    auto& table = Table();
    // Entries whose scene reference has gone empty are dropped on each lookup, so the table needs
    // no unload hook.
    table.erase(std::remove_if(table.begin(), table.end(), [](const PerScene& e) { return !e.scene; }), table.end());
    for (auto& e : table)
        if (e.scene.get() == &scene) return *e.data;
    // The data sits behind a unique_ptr, so references handed out earlier stay valid when the
    // vector grows.
    table.push_back({Ref<Scene>(const_cast<Scene*>(&scene)), std::make_unique<RenderSettingsData>()});
    return *table.back().data;
}

RenderSettingsData& RenderSettings::current() {
    if (Runtime::exists())
        if (Scene* s = SceneManager::GetActiveScene()) return Of(*s);
    static RenderSettingsData detached;
    return detached;
}

void SceneRenderSettings::Awake() {
    if (Scene* s = gameObject().scene()) RenderSettings::Of(*s) = settings;
}

}  // namespace engine
