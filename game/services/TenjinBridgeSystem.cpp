/*
 * Turns purchase orders into attribution transactions, driven by two game events hooked up in
 * SetupEvents. The entity event is followed until the first entity with a TenjinBridgeComponent
 * turns up. Transaction reports through a static method, so it does not depend on that component
 * having been found.
 */
#include "game/services/TenjinBridgeSystem.h"

#include "engine/core/Debug.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/services/StoreReceipt.h"
#include "game/services/TenjinBridge.h"
#include "game/services/TenjinBridgeComponent.h"

namespace game {

void TenjinBridgeSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&TenjinBridgeSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnTenjin_Transaction, engine::Bind<&TenjinBridgeSystem::Transaction>(this));
}

void TenjinBridgeSystem::OnSetupEntity(Entity* entity) {
    TenjinBridgeComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
}

void TenjinBridgeSystem::Transaction(const engine::PurchaseOrder& order) {
    for (const engine::CartItem& item : order.cart) {
        const engine::StoreProduct* product = engine::Services::store().GetProduct(item.productId);
        // A product the store does not return has no price or currency to report, so its item is
        // skipped.
        if (!product) continue;
        // The receipt belongs to the whole order, so each item reads the same result; an
        // incomplete one logs an error per item with a known product.
        const GooglePlayReceipt receipt = ReadGooglePlayReceipt(order.receipt);
        if (receipt.kind == GooglePlayReceipt::Kind::Foreign) continue;
        if (receipt.kind == GooglePlayReceipt::Kind::Incomplete) {
            engine::Debug::LogError("TenjinBridgeSystem: No signature or json in receipt for Android IAP");
            continue;
        }
        TenjinBridge::Transaction(product->id, product->isoCurrencyCode, item.quantity, product->localizedPrice, "",
                                  receipt.json, receipt.signature);
    }
}

}  // namespace game
