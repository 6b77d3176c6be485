#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class EntityComponent;

// Which entity a collider (or any scene object) stands for. A holder counts as found only once
// it has been converted to an entity. Only the direct parent and direct children are looked at.
// Every operation leaves `entityComponent` null when it returns false.
class EntityComponentProxyUtility {
public:
    // True when the object carries an EntityComponentProxy, even one whose target is empty.
    static bool TryGetEntityComponentProxy(const engine::GameObject& go, EntityComponent*& entityComponent);
    static bool TryGetEntityComponentProxy(const engine::Component& component, EntityComponent*& entityComponent);

    // The object's own holder, else its proxy's target; the proxy is not consulted when the
    // object has a holder of its own, converted or not.
    static bool TryGetEntityComponent(const engine::GameObject& go, EntityComponent*& entityComponent);
    static bool TryGetEntityComponent(const engine::Component& component, EntityComponent*& entityComponent);

    // The object, then its direct parent.
    static bool TryGetEntityComponentInParentToo(const engine::GameObject& go, EntityComponent*& entityComponent);
    static bool TryGetEntityComponentInParentToo(const engine::Component& component,
                                                 EntityComponent*& entityComponent);

    // The object, its direct parent, then each direct child in child order.
    static bool TryGetEntityComponentInFamily(const engine::GameObject& go, EntityComponent*& entityComponent);
    static bool TryGetEntityComponentInFamily(const engine::Component& component,
                                              EntityComponent*& entityComponent);
};

}  // namespace game
