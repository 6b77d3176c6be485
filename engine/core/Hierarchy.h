#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// Engine-internal operations on the object tree and the lifecycle calls it triggers. The parts
// that reach into a scene's roots are defined with the scene (engine/scene/Scene.cpp).
class Hierarchy {
public:
    // Monotonic counter of structural changes (objects or components added, removed or moved);
    // the frame loop rebuilds its behaviour list only when it changes.
    static std::uint64_t version();
    static void Touch();
    // Set when a behaviour that has not started becomes active and enabled (so it waits for its
    // Start); the frame loop takes it before a pass that starts every waiting behaviour.
    static bool startWaiting();
    static bool TakeStartWaiting();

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
    // The list that owns `go` (its parent's children or its scene's roots); null for a lone object.
    static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject& go);
    // Appends a detached object to the roots of `scene`, or of the template holder when it has
    // none (an object with no scene and no parent has nobody else to own it); returns that scene.
    static Scene& AddRoot(std::unique_ptr<GameObject> go, Scene* scene);
    // Calls fn(Behaviour&) for every behaviour below `go` in hierarchy order.
    template <class F>
    static void ForEachBehaviour(GameObject& go, F&& fn) {
        for (auto& c : go.components_)
            if (c->IsBehaviour()) fn(static_cast<Behaviour&>(*c));
        for (auto& child : go.transform_->children_) ForEachBehaviour(*child, fn);
    }

private:
    // Whether the parent of `go`, or its scene when it is a root, is active.
    static bool ParentActive(const GameObject& go);
};

}  // namespace engine
