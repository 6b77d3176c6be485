#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Object.h"

namespace engine {

// A loaded scene: its root objects in order. Scenes are owned by the SceneManager; a scene that
// is not loaded (prefab templates live in one) never wakes its objects.
class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex, bool loaded);
    ~Scene() override;

    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Engine internal: a scene is built unloaded and switched on as a whole.
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    // A new empty object at the end of the roots (or under a parent); woken at once when active.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Takes ownership of an object tree built elsewhere and wakes it when it ends up active.
    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent = nullptr);

private:
    friend class Transform;
    friend class Hierarchy;
    friend class SceneManager;
    int buildIndex_;
    bool loaded_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
