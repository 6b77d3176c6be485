#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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

// Engine-internal operations on the object tree and the lifecycle calls it triggers.
class Hierarchy {
public:
    // Monotonic counter of structural changes (objects or components added, removed or moved);
    // the frame loop rebuilds its behaviour list only when it changes.
    static std::uint64_t version();
    static void Touch();

    // Recomputes activeInHierarchy below `go` and runs Awake/OnEnable/OnDisable for the changes.
    static void Refresh(GameObject& go);
    static void SetSceneRecursive(GameObject& go, Scene* scene);
    // Awake + OnEnable of a behaviour whose object is active (used when components are added).
    static void Wake(Behaviour& b);
    static void Enable(Behaviour& b);
    // Start, once, before the behaviour's first FixedUpdate or Update.
    static void Start(Behaviour& b);
    static void Disable(Behaviour& b);
    // OnDisable (when enabled and active) then OnDestroy (when it was woken) of every behaviour
    // below `go`, children last first, then the destroyed flags; memory is released by the caller.
    static void RunDestroyCallbacks(GameObject& go);
    static void RunDestroyCallbacks(Behaviour& b);
    // Detaches `go` from its parent or scene and returns the owning pointer.
    static std::unique_ptr<GameObject> Detach(GameObject& go);
    // Calls fn(Behaviour&) for every behaviour below `go` in hierarchy order.
    template <class F>
    static void ForEachBehaviour(GameObject& go, F&& fn) {
        for (auto& c : go.components_)
            if (c->IsBehaviour()) fn(static_cast<Behaviour&>(*c));
        for (auto& child : go.transform_->children_) ForEachBehaviour(*child, fn);
    }
};

}  // namespace engine
