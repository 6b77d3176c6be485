/*
 * Registers the advertisement record's configured fields with the type registry and declares its
 * three timings non-negative. Run-time state such as interstitialCooldown is not listed;
 * ResetRuntimeData sets it.
 */
#include "game/services/MaxBridgeComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "game/resources/ResItem.h"
#include "game/services/InterstitialAlertUI.h"
#include "game/services/MaxBridge.h"

namespace game {

ZX_REGISTER(MaxBridgeComponent, ZX_BASES(game::IComponent), maxBridgeBanner, maxBridgeRewarded, maxBridgeInterstitial,
            interstitial1stDelay, interstitialInterval, interstitialAlertTiming, defaultInterstitialRewardResItem,
            interstitialAlertUI, testRewardButton, testRewardItem, testRewardAmount);
ZX_NON_NEGATIVE(MaxBridgeComponent, interstitial1stDelay, interstitialInterval, interstitialAlertTiming);

}  // namespace game
