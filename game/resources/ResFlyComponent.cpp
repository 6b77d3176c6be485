/*
 * Registers the authored fields of ResFlyComponent and declares both durations non-negative; the
 * state of a running flight is not registered.
 */
#include "game/resources/ResFlyComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResFlyComponent, ZX_BASES(game::IComponent), resCounts, model, increaseTargetPriority, flyTargetPriority,
            flyDuration, flyDurationRandomRange, flyCurve, scaleCurve, finalScale);
ZX_NON_NEGATIVE(ResFlyComponent, flyDuration, flyDurationRandomRange);

}  // namespace game
