/*
 * Takes a liveness slot when an object is constructed and returns it on destruction, raising the
 * generation so that older handles stop matching.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() {
    auto& t = detail::LiveObjects();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.generations.size());
        // Starts at 1 because an empty Ref holds generation 0.
        t.generations.push_back(1);
    }
    generation_ = t.generations[slot_];
    // Negative like the common engines' scene instances; only uniqueness matters.
    instanceId_ = -(t.nextInstanceId++);
}

Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() {
    auto& t = detail::LiveObjects();
    ++t.generations[slot_];
    t.freeSlots.push_back(slot_);
}

}  // namespace engine
