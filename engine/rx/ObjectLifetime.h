#pragma once
#include "engine/core/Behaviour.h"
#include "engine/rx/Disposable.h"

namespace engine {

class GameObject;

// The subscriptions bound to one object: all of them are disposed when the object is destroyed
// (with its scene, or by Destroy). Added to the object on the first binding; a copy of the object
// starts with none, since the copy's subscriptions are its own.
class ObjectDisposables final : public Behaviour {
public:
    ObjectDisposables() = default;
    ObjectDisposables(const ObjectDisposables& other) : Behaviour(other) {}
    ~ObjectDisposables() override { group_.Dispose(); }

    void Add(Disposable d) { group_.Add(std::move(d)); }
    int Count() const { return group_.Count(); }
    void OnDestroy() override { group_.Dispose(); }

private:
    CompositeDisposable group_;
};

// Binds `subscription` to the lifetime of `owner` and returns it. Binding to an object that is
// already being destroyed disposes the subscription at once.
Disposable AddTo(Disposable subscription, GameObject& owner);

}  // namespace engine
