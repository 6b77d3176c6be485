#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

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
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

protected:
    std::string name_;

private:
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroyPending_ = false;
};

}  // namespace engine
