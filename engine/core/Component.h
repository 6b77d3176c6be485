/*
 * Defines the base of everything attached to a game object: a back pointer to the owner, open to
 * GameObject as a friend, plus shortcuts for finding related components.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    Component() = default;
    // The owner is not copied, so a copy is unattached until a GameObject takes it.
    Component(const Component& other) : Object(other) {}

    // Needs an owner, as this dereferences the pointer; ask attached() first where there may be
    // none.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool attached() const { return gameObject_ != nullptr; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    virtual bool IsBehaviour() const { return false; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
