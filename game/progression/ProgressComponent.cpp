/*
 * Registers the progress component and its feature base, which reads its maximum from a component.
 */
#include "game/progression/ProgressComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// Without a component the maximum is 0, so callers dividing by it must check first.
int ProgressFeatures::Feature::CalculateMaxProgress() { return component_ ? component_->currentMaxProgress : 0; }

ZX_REGISTER_AS(ProgressFeatures::Feature, "ProgressFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER(ProgressComponent, ZX_BASES(game::IComponent), features);

}  // namespace game
