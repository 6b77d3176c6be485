/*
 * Advances the picture on a timer that restarts from zero at each switch, dropping any time beyond
 * the interval.
 */
#include "game/world/BillboardAdsAnimator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void BillboardAdsAnimator::Update() {
    time += engine::Time::deltaTime();
    if (!(time > interval)) return;
    time = 0.0f;
    // Also keeps the modulo below from dividing by zero; with three pictures the index runs 0, 1,
    // 2, 0.
    if (billboardAds.empty()) return;
    currentAdIndex = (currentAdIndex + 1) % static_cast<int>(billboardAds.size());
    if (sr) sr->sprite = billboardAds[static_cast<std::size_t>(currentAdIndex)];
}

ZX_REGISTER(BillboardAdsAnimator, ZX_BASES(engine::Behaviour), sr, billboardAds, interval);
ZX_NON_NEGATIVE(BillboardAdsAnimator, interval);

}  // namespace game
