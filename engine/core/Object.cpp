#include "engine/core/Object.h"

namespace engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
};

// Only the main thread creates and destroys objects, so the table needs no lock.
struct LiveTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    int nextInstanceId = 1;
};

// Never destroyed: objects owned by other process-wide holders (prefab templates, data assets)
// are released during static destruction, possibly after this function's statics would be.
LiveTable& Table() {
    static LiveTable* table = new LiveTable;
    return *table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[slot_].used = true;
    generation_ = t.slots[slot_].generation;
    // Negative like the common engines' scene instances; only uniqueness matters.
    instanceId_ = -(t.nextInstanceId++);
}

Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() {
    auto& t = Table();
    auto& s = t.slots[slot_];
    s.used = false;
    ++s.generation;
    t.freeSlots.push_back(slot_);
}

bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const auto& t = Table();
    return slot < t.slots.size() && t.slots[slot].used && t.slots[slot].generation == generation;
}

}  // namespace engine
