#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace detail {
// The liveness slots: a slot's generation changes when its object dies, so a (slot, generation)
// pair taken from a live object never matches again once it is gone, even after the slot is reused.
// Only the main thread creates and destroys objects, so the table needs no lock.
struct LiveTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    int nextInstanceId = 1;
};
// Never destroyed: objects owned by other process-wide holders (prefab templates, data assets)
// are released during static destruction, possibly after this function's statics would be.
inline LiveTable& LiveObjects() {
    static LiveTable* table = new LiveTable;
    return *table;
}
}  // namespace detail

// Base of everything the engine can destroy while others still point at it. Each live object
// holds a slot in a process-wide table; the slot's generation changes when the object dies,
// which is how Ref<T> notices that its target is gone without owning it.
class Object {
public:
    Object();
    // A copy is a new object (own identity and liveness slot) with the same name; it is how
    // instantiation clones components.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Pending destruction (Destroy called, end of frame not reached yet).
    bool IsDestroyPending() const { return destroyPending_; }
    void SetDestroyPending() { destroyPending_ = true; }

    std::uint32_t liveSlot() const { return slot_; }
    std::uint32_t liveGeneration() const { return generation_; }

    // Whether a (slot, generation) pair still names a live object.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
        const auto& generations = detail::LiveObjects().generations;
        return slot < generations.size() && generations[slot] == generation;
    }

protected:
    std::string name_;

private:
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroyPending_ = false;
};

}  // namespace engine
