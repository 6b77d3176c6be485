#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/framework/ECSDefinition.h"
#include "game/framework/IComponent.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EntityManager;

// A scene object taken into the framework. Its arrays are sized from ECSDefinition, which must
// be built before the first entity is made. Every lookup goes by the exact class of a record.
class Entity {
public:
    Entity();
    // An entity that dies in play (its scene object destroyed without OnUninitializeEntity, as
    // when the runtime unloads every scene at exit) leaves its groups first, so that no walk of
    // a chunk reaches its freed records.
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    engine::GameObject* sceneObject = nullptr;
    engine::Transform* transform = nullptr;
    std::vector<IComponent*> components;
    std::vector<int> groupIds;
    std::vector<std::uint64_t> bitset;

    void AddComponent(IComponent* component);

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[static_cast<size_t>(ComponentCache<T>::Id())]);
    }
    template <class T>
    bool HasComponent() const {
        const int id = ComponentCache<T>::Id();
        return (bitset[static_cast<size_t>(id / 64)] >> (id % 64)) & 1u;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        if (HasComponent<T>()) {
            out = GetComponent<T>();
            return true;
        }
        out = nullptr;
        return false;
    }

    // True when every bit of `target` is also set here; an empty target passes.
    bool HasComponents(std::span<const std::uint64_t> target) const {
        for (size_t i = 0; i < target.size(); ++i)
            if (target[i] & ~bitset[i]) return false;
        return true;
    }

    // Between InitializeEntity and UninitializeEntity, while that manager lasts.
    bool inPlay() const { return inPlay_ && manager_ && *manager_; }
    // How many times the entity entered play: a pooled entity taken again starts a new life.
    std::uint32_t life() const { return life_; }

private:
    friend class EntityManager;
    bool inPlay_ = false;
    std::uint32_t life_ = 0;
    // The manager that put it into play (empty out of play); it reads null once that manager is
    // gone, so an entity may outlive it.
    std::shared_ptr<EntityManager* const> manager_;
};

}  // namespace game
