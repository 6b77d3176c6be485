/*
 * Creates and tears down a scene node, and passes later changes of its components or active flag
 * to Hierarchy, which runs the lifecycle calls that follow. State is stored first and Hierarchy
 * told second, because those calls read it back.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Hierarchy.h"

namespace engine {

// The Transform goes in before anything else and so holds index 0.
GameObject::GameObject(std::string name) {
    name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, last first, then own components last first: the same order the destroy
    // callbacks ran in.
    auto& kids = transform_->children_;
    while (!kids.empty()) kids.pop_back();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::set_layer(int l) { layer_ = std::clamp(l, 0, 31); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Hierarchy::Refresh(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    Hierarchy::Touch();
    if (activeInHierarchy_ && ref.IsBehaviour()) Hierarchy::Wake(static_cast<Behaviour&>(ref));
    return ref;
}

void GameObject::EraseComponent(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == &c; });
    // Index 0 is the Transform, which transform_ points at, so it is refused.
    if (it != components_.end() && it != components_.begin()) {
        components_.erase(it);
        Hierarchy::Touch();
    }
}

}  // namespace engine
