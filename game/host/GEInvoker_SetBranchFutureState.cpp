/*
 * Sends the planned state of each listed branch to one activator over the bus.
 */
#include "game/host/GEInvoker_SetBranchFutureState.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

using Branch = GEInvoker_SetBranchFutureState::Branch;
ZX_REGISTER_AS(Branch, "GEInvoker_SetBranchFutureState.Branch", ZX_NO_BASES, id, futureState);

void GEInvoker_SetBranchFutureState::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    auto* activator = GEInvokerUtility::Resolve<BranchActivatorComponent>(branchActivatorEC);
    // Both checks hold for the whole list, so they are made once before the loop.
    if (!activator || !gameEvent->OnSetBranchFutureState) return;
    // Sent in list order, so if an id is listed twice its later entry is requested last. An entry
    // left at its default asks for Current.
    for (const Branch& branch : branches) gameEvent->OnSetBranchFutureState(activator, branch.ID(), branch.FutureState());
}

ZX_REGISTER(GEInvoker_SetBranchFutureState, ZX_BASES(engine::Behaviour), branchActivatorEC, branches);
ZX_SCENE_METHOD(GEInvoker_SetBranchFutureState, InvokeGE);

}  // namespace game
