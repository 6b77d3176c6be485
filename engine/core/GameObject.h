/*
 * Holds a node's components and answers typed queries over them, on the node itself, down its
 * children or up its parents. Components are owned here, and both AddComponent forms end in
 * Attach, which may wake the new behaviour at once. The child and parent searches reuse the
 * single-node ones and skip inactive nodes by the cached activeInHierarchy_ flag, unless told
 * otherwise. The Component templates at the end forward to the owning node.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: name, own active flag, tag, layer and its components; the first component
// is always its Transform.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l);

    // Adds a component; on an object active in a loaded scene it is woken (Awake, OnEnable) at once.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        // T is known only here, since Attach takes a plain Component, and the call comes before
        // Attach because that can already run Awake.
        if constexpr (std::is_base_of_v<Behaviour, T>) owned->template RecordCallsOf<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Appends in attachment order without clearing out, which lets GetComponentsInChildren gather
    // a whole subtree into one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Depth first, self first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive node makes its whole subtree inactive, so the search can stop here.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : transform_->children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const auto& child : transform_->children()) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            // Climbs on instead of stopping: an inactive child under an active parent is skipped,
            // and the parent's component is still found.
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (auto* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine internals: removal of one component (its OnDisable/OnDestroy have run).
    void EraseComponent(Component& c);

private:
    friend class Transform;
    friend class Scene;
    friend class Hierarchy;
    Component& Attach(std::unique_ptr<Component> component);

    // Non-owning; points at the Transform in components_[0].
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // The parent's state combined with activeSelf_, kept up to date by Hierarchy. It starts false,
    // so components added to a new object are not woken until it becomes active.
    bool activeInHierarchy_ = false;
};

// Defined here because GameObject must be complete. gameObject_ is not checked, so the component
// must already be attached.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
