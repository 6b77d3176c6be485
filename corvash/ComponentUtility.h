#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Content.h"

namespace corvash {

// Searches and clears of the scene hierarchy.
class ComponentUtility {
public:
    // The first object of the loaded scenes, inactive ones included, named `goName` (scene
    // order, then hierarchy order, depth first); nullptr when none.
    static engine::GameObject* Find(std::string_view goName);

    // The direct children first, in index order; then each child's subtree in index order, so a
    // deeper match under an earlier child wins over one under a later child. Root not included.
    static engine::Transform* FindDescendant(const engine::Transform& root, std::string_view targetName);
    static bool TryFindDescendant(const engine::Transform& root, std::string_view targetName,
                                  engine::Transform*& foundTarget);

    // Every child object, last first: DestroyChildren at the end of the frame, the other at once.
    static void DestroyChildren(const engine::Transform& parent);
    static void DestroyImmediateChildren(const engine::Transform& parent);
    // Direct children whose own active flag is set.
    static int GetActiveChildrenCount(const engine::Transform& parent);

    // On the object, else the nearest ancestor, else a descendant (the engine's searches, which
    // skip inactive ancestors and descendants); nullptr when none.
    template <class T>
    static T* GetComponentInFamily(const engine::GameObject& go) {
        if (T* c = go.GetComponent<T>()) return c;
        if (T* c = go.GetComponentInParent<T>()) return c;
        return go.GetComponentInChildren<T>();
    }
    template <class T>
    static T* GetComponentInFamily(const engine::Component& component) {
        return GetComponentInFamily<T>(component.gameObject());
    }
    template <class T, class Of>
    static bool TryGetComponentInFamily(const Of& of, T*& targetComponent) {
        targetComponent = GetComponentInFamily<T>(of);
        return targetComponent != nullptr;
    }
    template <class T>
    static bool TryGetComponentInChildren(const engine::Component& component, T*& targetComponent) {
        targetComponent = component.GetComponentInChildren<T>();
        return targetComponent != nullptr;
    }
    // The object's own, then its ancestors', then its descendants' components of type T, each once.
    template <class T>
    static std::vector<T*> GetComponentsInFamily(const engine::GameObject& go) {
        std::vector<T*> found;
        go.GetComponents(found);
        for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
            if (t->gameObject().activeInHierarchy()) t->gameObject().GetComponents(found);
        for (const auto& child : go.transform().children()) child->GetComponentsInChildren(found);
        std::vector<T*> unique;
        for (T* c : found)
            if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
        return unique;
    }

    // Instantiates the template under `parent` when it is not null.
    template <class T>
    static bool TryInstantiate(const T* original, T*& instance, engine::Transform* parent) {
        if (!original) {
            instance = nullptr;
            return false;
        }
        instance = &engine::Instantiate(*original, parent);
        return true;
    }
};

}  // namespace corvash
