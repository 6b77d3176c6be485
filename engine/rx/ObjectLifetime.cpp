/*
 * Binds a subscription to an object by putting its handle in the object's ObjectDisposables,
 * adding that component when GetComponent finds none.
 */
#include "engine/rx/ObjectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Disposable AddTo(Disposable subscription, GameObject& owner) {
    auto* group = owner.GetComponent<ObjectDisposables>();
    if (!group) group = &owner.AddComponent<ObjectDisposables>();
    group->Add(subscription);
    return subscription;
}

ZX_REGISTER(ObjectDisposables, ZX_BASES(Behaviour));

}  // namespace engine
