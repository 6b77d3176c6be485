#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/Entity.h"

namespace game {

// A record as it is in one life of its entity, for what waits across frames (delayed credits):
// it reads as null once the entity's scene object is destroyed or the entity has entered play
// again (a pooled entity taken for its next use). Leaving play alone ends no life. A record that
// belongs to no entity is returned as it is.
template <class T>
class RecordHandle {
public:
    RecordHandle() = default;
    explicit RecordHandle(T* record) : record_(record) {
        Entity* entity = record ? record->owner() : nullptr;
        if (!entity) return;
        owned_ = true;
        holder_ = entity->sceneObject;
        life_ = entity->life();
    }

    T* get() const {
        if (!owned_) return record_;
        // The entity and its records live as long as the scene object that holds them.
        if (!holder_) return nullptr;
        return record_->owner()->life() == life_ ? record_ : nullptr;
    }

private:
    T* record_ = nullptr;
    engine::Ref<engine::GameObject> holder_;
    std::uint32_t life_ = 0;
    bool owned_ = false;
};

}  // namespace game
