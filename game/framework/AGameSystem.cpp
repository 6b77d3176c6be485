/*
 * Detaches the handlers a system recorded, all of them in Destroy or those of one delegate in
 * DisconnectAt, and gives the base class access to a chunk's two set-up delegates.
 */
#include "game/framework/AGameSystem.h"

#include "game/framework/ComponentChunk.h"

namespace game {

void AGameSystem::Destroy() {
    OnDestroy();
    // Newest first, the mirror of attaching.
    for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) it->detach(*it);
    connections_.clear();
}

engine::Delegate<void(ComponentGroup*)>& AGameSystem::SetupDelegateOf(ComponentChunk& chunk) {
    return chunk.OnSetupComponent;
}

engine::Delegate<void(ComponentGroup*)>& AGameSystem::AfterSetupDelegateOf(ComponentChunk& chunk) {
    return chunk.OnAfterSetupComponent;
}

void AGameSystem::DisconnectAt(const void* delegate) {
    std::erase_if(connections_, [delegate](const Connection& c) {
        if (c.delegate != delegate) return false;
        // Detached before the record is erased, since the record holds the token.
        c.detach(c);
        return true;
    });
}

}  // namespace game
