/*
 * Registers the transactor with its references and settings; hooks, flights and counters are left
 * out, since every set-up resets them.
 */
#include "game/machines/ResConverterTransactorComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/ui/AnimationCurves_Transfer.h"

namespace game {

ZX_REGISTER(ResConverterTransactorComponent, ZX_BASES(game::IComponent), transactionCollider, autoCollectorCollider,
            transferCurves, endPos, endPosRandomRange, canShowLowResPopUpPanel);

}  // namespace game
