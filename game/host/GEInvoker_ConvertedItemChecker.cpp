/*
 * Listens to one converter and raises a scene event when a finished conversion used up the wanted
 * item. Init resolves the converter's record and subscribes, each report is then checked against
 * the consumed list, and destruction takes the subscription back.
 */
#include "game/host/GEInvoker_ConvertedItemChecker.h"

#include "engine/core/TypeRegistry.h"
#include "game/host/GEInvokerUtility.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResItem.h"

namespace game {

void GEInvoker_ConvertedItemChecker::Init() {
    ResConverterComponent* converter = GEInvokerUtility::Resolve<ResConverterComponent>(resConverterEC);
    // Returning before Unsubscribe keeps an earlier subscription in place when the holder does not
    // resolve.
    if (!converter) return;
    Unsubscribe();
    resConverter = converter;
    // Kept apart from resConverterEC, which may be pointed elsewhere later, so that the liveness
    // test concerns the holder of the subscribed record.
    subscribedHolder = resConverterEC;
    subscription = resConverter->OnDoneConverting += [this](const std::vector<ResCount>& consumed,
                                                             const std::vector<ResCount>& produced) {
        OnDoneConverting(consumed, produced);
    };
}

void GEInvoker_ConvertedItemChecker::Unsubscribe() {
    // resConverter is a raw pointer to a record inside that holder, so it is not touched once the
    // holder is gone.
    if (subscription != engine::DelegateToken{} && subscribedHolder && resConverter)
        resConverter->OnDoneConverting -= subscription;
    subscription = engine::DelegateToken{};
    subscribedHolder.reset();
}

void GEInvoker_ConvertedItemChecker::OnDestroy() { Unsubscribe(); }

void GEInvoker_ConvertedItemChecker::OnDoneConverting(const std::vector<ResCount>& consumed,
                                                      const std::vector<ResCount>& /*produced*/) {
    for (const ResCount& entry : consumed)
        if (entry.item == fromItem) {
            onCorrect.Invoke();
            // One call per conversion, even if the item is listed twice among the consumed.
            return;
        }
}

ZX_REGISTER(GEInvoker_ConvertedItemChecker, ZX_BASES(engine::Behaviour), resConverterEC, fromItem, onCorrect);
ZX_SCENE_METHOD(GEInvoker_ConvertedItemChecker, Init);

}  // namespace game
