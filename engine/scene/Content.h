#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

// The authored game data under a content folder:
//   build.json               {"scenes": ["Base", ...], "settings": {...}}
//   scenes/<Name>.json       {"objects": [object, ...]}
//   prefabs/<Name>.json      object            (names may contain '/': prefabs/drops/trash.json)
//   assets/<Kind>/<id>.json  {"type": "Class", ...fields}; its id is "<Kind>/<id>"
// An object is {"name", "active", "tag", "layer", "transform": {"position", "rotation", "scale"},
// "components": [{"type": "Class", ...fields}], "children": [object, ...]}, or a prefab instance
// {"prefab": "name", "name"?, "active"?, "transform"?}.
// Data assets and prefab templates are loaded on first use and kept for the whole process.
// A bad file throws ContentError naming the file, the JSON path and what was expected.
class Content {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // Reads build.json and installs its scenes as the runtime's build list.
    static void InstallBuildList();
    static std::vector<std::string> SceneNames();
    // A value of build.json's "settings" object, or nullptr.
    static const nlohmann::ordered_json* Setting(std::string_view key);

    static void BuildScene(Scene& scene, const std::string& name);
    static GameObject& Prefab(std::string_view name);
    static Asset& LoadAsset(std::string_view id);
    template <class T>
    static T& Load(std::string_view id) {
        auto* t = dynamic_cast<T*>(&LoadAsset(id));
        if (!t) ThrowWrongKind(id);
        return *t;
    }
    // Every asset of a kind folder, ordered by id.
    static std::vector<Asset*> LoadAll(std::string_view kind);

    // Loads every scene, prefab and asset once, so that a bad file is reported at start-up.
    static void ValidateAll();
    // Forgets loaded assets and prefabs (tests).
    static void Reset();

private:
    [[noreturn]] static void ThrowWrongKind(std::string_view id);
};

// Deep copy of an object tree with its components and records; references inside the tree are
// remapped to the copy, references outside it (assets, other objects) are shared. The copy goes
// under `parent` or to the roots of the active scene and wakes when active.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject& copy = Instantiate(component.gameObject(), parent, false);
    return *copy.GetComponent<T>();
}

}  // namespace engine
