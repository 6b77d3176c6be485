#pragma once

namespace game {

class Entity;

// Base of every component record. A copy (a prefab instance's record) belongs to no entity
// until its own holder is converted.
struct IComponent {
    IComponent() = default;
    IComponent(const IComponent&) noexcept {}
    IComponent& operator=(const IComponent&) noexcept { return *this; }
    virtual ~IComponent() = default;

    Entity* owner() const { return owner_; }
    void set_owner(Entity* entity) { owner_ = entity; }

private:
    Entity* owner_ = nullptr;
};

}  // namespace game
