#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace game {

class MasterSystem;
class EntityManager;
class SaveData;
class ComponentChunk;
class ComponentGroup;
struct GameEvent;

// Base of every game system. The master system sets the three references before SetupEvents.
//
// Handlers attached through Connect and Assign are recorded and detached by Destroy, so a system
// that leaves (at the end of the game or through MasterSystem::RemoveSystem) leaves no handler
// behind; OnDestroy is for what else the system has to undo.
class AGameSystem {
public:
    AGameSystem() = default;
    AGameSystem(const AGameSystem&) = delete;
    AGameSystem& operator=(const AGameSystem&) = delete;
    virtual ~AGameSystem() = default;

    MasterSystem* masterSystem = nullptr;
    GameEvent* gameEvent = nullptr;
    EntityManager* entityManager = nullptr;

    // Attach handlers to the bus and to component chunks; only systems created earlier have
    // attached theirs.
    virtual void SetupEvents() {}
    virtual void Load(SaveData& /*saveData*/) {}
    virtual void Save(SaveData& /*saveData*/) {}
    virtual void StartGame() {}
    virtual void OnDestroy() {}

    // OnDestroy, then every recorded handler is detached. The delegates must still be alive.
    void Destroy();
    // Recorded handlers still attached.
    std::size_t ConnectionCount() const { return connections_.size(); }

protected:
    // Appends the handler to the delegate and records it.
    template <class Signature, class Handler>
    engine::DelegateToken Connect(engine::Delegate<Signature>& delegate, Handler&& handler) {
        const engine::DelegateToken token = delegate += std::forward<Handler>(handler);
        connections_.push_back({&delegate, token, &DetachToken<Signature>});
        return token;
    }

    // A query field has one owner: the handler replaces the field's handlers, and Destroy
    // removes it only while it is still attached, so a later owner's handler stays.
    template <class Signature, class Handler>
    engine::DelegateToken Assign(engine::Delegate<Signature>& delegate, Handler&& handler) {
        delegate = nullptr;
        return Connect(delegate, std::forward<Handler>(handler));
    }

    // Detaches now what this system recorded on the delegate (a listener whose work is done).
    template <class Signature>
    void Disconnect(engine::Delegate<Signature>& delegate) {
        DisconnectAt(&delegate);
    }

    // The chunk's component set-up (or after-set-up) handler: Method of this system, recorded
    // like any other connection. Returns the chunk.
    template <auto Method>
    ComponentChunk* ConnectSetup(ComponentChunk& chunk) {
        Connect(SetupDelegateOf(chunk), engine::Bind<Method>(Self<Method>()));
        return &chunk;
    }
    template <auto Method>
    ComponentChunk* ConnectAfterSetup(ComponentChunk& chunk) {
        Connect(AfterSetupDelegateOf(chunk), engine::Bind<Method>(Self<Method>()));
        return &chunk;
    }

private:
    struct Connection {
        void* delegate;
        engine::DelegateToken token;
        void (*detach)(const Connection&) noexcept;
    };

    template <class Signature>
    static void DetachToken(const Connection& c) noexcept {
        *static_cast<engine::Delegate<Signature>*>(c.delegate) -= c.token;
    }

    template <class C, class F>
    static C* ClassOf(F C::*);
    template <auto Method>
    auto* Self() {
        using Derived = std::remove_pointer_t<decltype(ClassOf(Method))>;
        return static_cast<Derived*>(this);
    }

    static engine::Delegate<void(ComponentGroup*)>& SetupDelegateOf(ComponentChunk& chunk);
    static engine::Delegate<void(ComponentGroup*)>& AfterSetupDelegateOf(ComponentChunk& chunk);
    void DisconnectAt(const void* delegate);

    std::vector<Connection> connections_;
};

}  // namespace game
