#pragma once
#include <cstddef>

namespace game {

class Entity;

// Base of every component record. A copy (a prefab instance's record) belongs to no entity
// until its own holder is converted.
struct IComponent {
    IComponent() = default;
    IComponent(const IComponent&) noexcept {}
    IComponent& operator=(const IComponent&) noexcept { return *this; }
    virtual ~IComponent() = default;

    // Records come from process-wide slabs, packed by size: the records of one class made one
    // after another sit in a few dense cache lines, which is what a chunk walk reads.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Entity* owner() const { return owner_; }
    void set_owner(Entity* entity) { owner_ = entity; }

private:
    Entity* owner_ = nullptr;
};

}  // namespace game
