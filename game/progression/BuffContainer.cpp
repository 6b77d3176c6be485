/*
 * Supplies what the panels show for a buff container, decides whether its drop may be collected,
 * and finds containers by text key. Display data comes from the first buff kind that offers its
 * own, with the container's fields as the fallback. Collection is open unless an optional rule
 * object refuses it. The registrations at the end hand the asset fields to the type registry.
 */
#include "game/progression/BuffContainer.h"

#include "engine/render/Sprite.h"
#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/progression/BuffApplierComponent.h"

namespace game {

// Prices are converted into a fresh vector, but the buff list is passed by address, so the result
// must not outlive this container.
BuffContainer::DynamicData BuffContainer::OwnDynamicData(std::string text) const {
    std::vector<ResCount> counts;
    counts.reserve(price.size());
    for (const ResRuntime& r : price) counts.emplace_back(r);
    return DynamicData(displayName, std::move(text), icon, std::move(counts), &buffs, promptPanelColor,
                       effectOverlayColor);
}

BuffContainer::DynamicData BuffContainer::GetDynamicData(GameEvent* gameEvent, BuffApplierComponent* applier) {
    // List order decides: if two kinds both offer data, the earlier one is used. Null kinds are
    // skipped, and a kind that keeps the base answer, nullopt, passes the choice on.
    for (engine::Poly<Buff>& b : buffs)
        if (b)
            if (std::optional<DynamicData> d = b->GetDynamicData(applier, this, gameEvent)) return std::move(*d);
    return OwnDynamicData(desc);
}

bool BuffContainer::CanBeCollected(BuffApplierComponent* applier, GameEvent* gameEvent) {
    return !canBeCollectedValidation || canBeCollectedValidation->Validate(applier, gameEvent);
}

// Linear search that skips null entries; the first of several equal ids wins. A miss sets out to
// null, so no earlier value lingers in it.
bool BuffContainerList::TryGetID(const std::string& wanted, BuffContainer*& out) const {
    for (BuffContainer* c : buffContainers)
        if (c && c->id == wanted) return (out = c), true;
    out = nullptr;
    return false;
}

bool BuffContainerList::TryGetCategoryID(const std::string& wanted, BuffContainer*& out) const {
    for (BuffContainer* c : buffContainers)
        if (c && c->categoryID == wanted) return (out = c), true;
    out = nullptr;
    return false;
}

// A missing applier, entity or vehicle component counts as being on foot, so collection is then
// allowed.
bool CanBeCollectedValidations::Mushroom::Validate(BuffApplierComponent* applier, GameEvent* /*gameEvent*/) {
    const Entity* entity = applier ? applier->owner() : nullptr;
    const VehicleApplierComponent* vehicle = entity ? entity->GetComponent<VehicleApplierComponent>() : nullptr;
    return !vehicle || vehicle->currentVehicleType == VehicleType::None;
}

std::optional<BuffContainer::DynamicData> Buff::GetDynamicData(BuffApplierComponent*, BuffContainer*, GameEvent*) {
    return std::nullopt;
}

ZX_REGISTER_AS(CanBeCollectedValidations::CanBeCollectedValidation, "CanBeCollectedValidations.CanBeCollectedValidation",
               ZX_NO_BASES);
ZX_REGISTER_AS(CanBeCollectedValidations::Mushroom, "CanBeCollectedValidations.Mushroom",
               ZX_BASES(::game::CanBeCollectedValidations::CanBeCollectedValidation));
ZX_REGISTER(Buff, ZX_NO_BASES);
ZX_REGISTER(BuffContainer, ZX_BASES(engine::Asset), id, categoryID, isSyncIAPGrant, syncIAPGrantID, tag, displayName,
            desc, icon, price, buffs, canBeCollectedValidation, uncombinableWithTags, promptPanelColor,
            effectOverlayColor);
ZX_REGISTER(BuffContainerList, ZX_BASES(engine::Asset), buffContainers);

}  // namespace game
