/*
 * Passes canShow to the dot-pole features of the converters whose id matches.
 */
#include "game/host/GEInvokerSO_SetCanShowResConverterFeatureDotPole.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/machines/ResConverterComponent.h"

namespace game {

void GEInvokerSO_SetCanShowResConverterFeatureDotPole::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    if (!gameEvent->GetAllResConverters) return;
    // The search does not stop at the first match, since several converters may share an id and
    // one converter may hold several such features; features of other types fail the cast and are
    // skipped.
    for (ResConverterComponent* converter : gameEvent->GetAllResConverters()) {
        if (!converter || converter->id != resConverterID) continue;
        for (const auto& feature : converter->features)
            if (auto* dotPole = dynamic_cast<ResConverterFeatures::Feature_DotPole*>(feature.get())) dotPole->SetCanShow(canShow);
    }
}

ZX_REGISTER(GEInvokerSO_SetCanShowResConverterFeatureDotPole, ZX_BASES(game::GEInvokerSO), resConverterID, canShow);

}  // namespace game
