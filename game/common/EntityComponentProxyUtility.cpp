/*
 * Finds the entity that a game object stands for, in widening searches: the object itself, then
 * its parent, then its children. Each wider search starts with the narrower one and stops at the
 * first hit. On one object, its own EntityComponent is preferred to one named by a proxy.
 */
#include "game/common/EntityComponentProxyUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/EntityComponentProxy.h"
#include "game/framework/EntityComponent.h"

namespace game {

// True means that a proxy exists, not that it leads anywhere: with an empty reference the result
// is true and entityComponent is null.
bool EntityComponentProxyUtility::TryGetEntityComponentProxy(const engine::GameObject& go,
                                                             EntityComponent*& entityComponent) {
    const EntityComponentProxy* proxy = go.GetComponent<EntityComponentProxy>();
    entityComponent = proxy ? proxy->EntityComponent() : nullptr;
    return proxy != nullptr;
}

bool EntityComponentProxyUtility::TryGetEntityComponent(const engine::GameObject& go,
                                                        EntityComponent*& entityComponent) {
    entityComponent = go.GetComponent<EntityComponent>();
    // The return value is ignored because the check below covers a proxy without a target.
    if (!entityComponent) TryGetEntityComponentProxy(go, entityComponent);
    // An entity component without an owner counts as not found, and the output is cleared so that
    // callers never see it. A direct component without an owner also hides a proxy on the same
    // object.
    if (entityComponent && entityComponent->owner()) return true;
    entityComponent = nullptr;
    return false;
}

bool EntityComponentProxyUtility::TryGetEntityComponentInParentToo(const engine::GameObject& go,
                                                                   EntityComponent*& entityComponent) {
    if (TryGetEntityComponent(go, entityComponent)) return true;
    const engine::Transform* parent = go.transform().parent();
    // Looks one level up only; a grandparent's entity is not found.
    return parent && TryGetEntityComponent(parent->gameObject(), entityComponent);
}

bool EntityComponentProxyUtility::TryGetEntityComponentInFamily(const engine::GameObject& go,
                                                                EntityComponent*& entityComponent) {
    if (TryGetEntityComponentInParentToo(go, entityComponent)) return true;
    // Direct children only, in their order, so with two matching children the earlier one wins.
    for (const auto& child : go.transform().children())
        if (TryGetEntityComponent(*child, entityComponent)) return true;
    return false;
}

bool EntityComponentProxyUtility::TryGetEntityComponentProxy(const engine::Component& component,
                                                             EntityComponent*& entityComponent) {
    // The component overloads only swap the component for its object.
    return TryGetEntityComponentProxy(component.gameObject(), entityComponent);
}
bool EntityComponentProxyUtility::TryGetEntityComponent(const engine::Component& component,
                                                        EntityComponent*& entityComponent) {
    return TryGetEntityComponent(component.gameObject(), entityComponent);
}
bool EntityComponentProxyUtility::TryGetEntityComponentInParentToo(const engine::Component& component,
                                                                   EntityComponent*& entityComponent) {
    return TryGetEntityComponentInParentToo(component.gameObject(), entityComponent);
}
bool EntityComponentProxyUtility::TryGetEntityComponentInFamily(const engine::Component& component,
                                                                EntityComponent*& entityComponent) {
    return TryGetEntityComponentInFamily(component.gameObject(), entityComponent);
}

}  // namespace game
