/*
 * Registers the authored fields of resource objects and their drop entries with the type registry,
 * and works out how an entry's item is delivered.
 */
#include "game/dormant/ResObjComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/dormant/ResObjID.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResFlyComponent.h"

namespace game {

ZX_REGISTER_AS(ResObjComponent::ResDropProperties, "ResObjComponent.ResDropProperties", ZX_NO_BASES, prefab, chance,
               dropEvent);
ZX_REGISTER(ResObjComponent, ZX_BASES(game::IComponent), id, resDropPrefabs, dropMode, finalResDropPrefabs,
            finalDropMode, maxDropCount, dropRadiusMax, dropRadiusMin, dropStartPosOffset, dropAngleMin, dropAngleMax,
            canRegenerate, regenerateCollider, regenerateCooldownDuration, regeneratePos, sceneEvent_onRegenerated);
ZX_NON_NEGATIVE(ResObjComponent, maxDropCount, dropRadiusMax, dropRadiusMin, regenerateCooldownDuration);

// An authored value wins, and a computed one is stored, so a prefab changed later is not
// classified again. A template with both components counts as Drop, because that test comes first;
// a null prefab gives None.
ResObjComponent::DropEvent ResObjComponent::ResDropProperties::DropEvent() {
    if (dropEvent != ResObjComponent::DropEvent::Uninitialized) return dropEvent;
    const EntityComponent* template_ = prefab.get();
    if (template_ && template_->HasComponentRaw<ResDropComponent>())
        dropEvent = ResObjComponent::DropEvent::Drop;
    else if (template_ && template_->HasComponentRaw<ResFlyComponent>())
        dropEvent = ResObjComponent::DropEvent::Fly;
    else
        dropEvent = ResObjComponent::DropEvent::None;
    return dropEvent;
}

}  // namespace game
