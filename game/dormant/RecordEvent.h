#pragma once
#include "engine/core/Delegate.h"

namespace game {

// A per-entity event held by a record. Its handlers belong to one life of one entity, so a copied
// record (a prefab instance) starts without any; otherwise it is the engine's delegate.
template <class Signature>
class RecordEvent : public engine::Delegate<Signature> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) : engine::Delegate<Signature>() {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
    using engine::Delegate<Signature>::operator=;
};

}  // namespace game
