/*
 * Finds the sign record behind a scene object by going from its entity holder to the entity, and
 * registers the sign scripts with the fields that are set in the scene.
 */
#include "game/machines/StaticDotPole.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/StaticDotPoleComponent.h"

namespace game {

bool StaticDotPole::TryGetStaticDotPoleComponent(StaticDotPoleComponent*& component) const {
    // Cleared first, so after a false result the caller holds null instead of an old pointer.
    component = nullptr;
    const EntityComponent* holder = gameObject().GetComponent<EntityComponent>();
    Entity* entity = holder ? holder->owner() : nullptr;
    return entity && entity->TryGetComponent(component);
}

ZX_REGISTER(StaticDotPole, ZX_BASES(engine::Behaviour));
ZX_REGISTER(StaticDotPoleConversion, ZX_BASES(game::StaticDotPole), conversionRateText, fillImage, fromIconImage,
            fromCountText, fromCountTextAnimator, toIconImage, toCountText);
ZX_REGISTER(StaticDotPoleTimer, ZX_BASES(game::StaticDotPole), timerText, getButton, adsButton, payButton,
            payButtonText);

}  // namespace game
