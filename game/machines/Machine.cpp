/*
 * Fills a converter machine's signs from the converter on its entity: the input icon, the output
 * icon and the count of the first input entry. Setup reaches the converter through the
 * EntityComponent on the same object, then uses the static getters, which need nothing but a
 * converter.
 */
#include "game/machines/Machine.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResItem.h"
#include "game/ui/UIAnimators.h"

namespace game {

namespace {

// Only the first entry counts: if it has no item the result is null, even when a later entry has
// one.
engine::Sprite* FirstIcon(const std::vector<ResRuntime>& entries) {
    return !entries.empty() && entries.front().item ? entries.front().item->Icon() : nullptr;
}

}  // namespace

void Machine::Setup(BuildingTransactorComponent* nextBuildingTransactor) {
    // Stored ahead of the early return, so the link is kept even when no entity or converter is
    // found.
    nextBuildingTransactorToEnable = nextBuildingTransactor;
    EntityComponent* holder = gameObject().GetComponent<EntityComponent>();
    ResConverterComponent* converter = nullptr;
    if (!holder || !holder->owner() || !holder->owner()->TryGetComponent(converter)) return;
    // A null icon is assigned as well, which clears a sprite left from before.
    if (engine::SpriteRenderer* icon = fromIcon.get()) icon->sprite = GetFromIcon(*converter);
    if (engine::SpriteRenderer* icon = toIcon.get()) icon->sprite = GetToIcon(*converter);
    UpdateNumberSetter(GetFromCount(*converter));
}

void Machine::UpdateNumberSetter(int count) {
    if (MaterialNumberSetter* setter = fromMaterialNumberSetter.get()) setter->SetNumber(count);
}

engine::Sprite* Machine::GetFromIcon(const ResConverterComponent& converter) {
    return converter.fromItemIconOverride ? converter.fromItemIconOverride : FirstIcon(converter.fromItems);
}

engine::Sprite* Machine::GetToIcon(const ResConverterComponent& converter) {
    return converter.toItemIconOverride ? converter.toItemIconOverride : FirstIcon(converter.toItems);
}

int Machine::GetFromCount(const ResConverterComponent& converter) {
    return converter.fromItems.empty() ? 0 : converter.fromItems.front().count;
}

ZX_REGISTER(Machine, ZX_BASES(engine::Behaviour), fromIcon, toIcon, fromMaterialNumberSetter);

}  // namespace game
