/*
 * Tests the banner, interstitial and rewarded scripts against the engine's ad service, without the
 * policy on top. The fixture boots a scene with all of them on one object, loads the unit ids and
 * steps until the bridge reports that the service has started. Tests then change how the service
 * behaves for a format, or raise its events by hand, and watch the callbacks, the retry count and
 * the banner state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/ServiceCore.h"
#include "game/services/MaxBridge.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::AdFormat;

constexpr const char* kSettings = R"({
  "log": {"ads": false},
  "ads": {"units": {"banner": "b000000000000001", "interstitial": "i000000000000001", "rewarded": "r000000000000001"}}
})";

class MaxBridgeTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // This callback runs again when the scene is loaded anew, and then points the fixture's
        // members at the new scripts.
        Boot([this](engine::Scene& scene) {
            auto& go = scene.CreateGameObject("Ads");
            banner = &go.AddComponent<MaxBridgeBanner>();
            interstitial = &go.AddComponent<MaxBridgeInterstitial>();
            rewarded = &go.AddComponent<MaxBridgeRewarded>();
            bridge = &go.AddComponent<MaxBridge>();
        });
        ASSERT_TRUE(engine::Services::LoadSettingsText(kSettings));
        // The service needs a few frames to start; the assertion below stops a test whose scripts
        // are not ready.
        Step(3);
        ASSERT_TRUE(bridge->IsSdkInitialized);
    }
    engine::AdService& ads() { return engine::Services::ads(); }

    MaxBridge* bridge = nullptr;
    MaxBridgeBanner* banner = nullptr;
    MaxBridgeInterstitial* interstitial = nullptr;
    MaxBridgeRewarded* rewarded = nullptr;
};

TEST_F(MaxBridgeTest, TwoRewardNotificationsRunTheActionOnce) {
    int paid = 0;
    ASSERT_TRUE(ads().IsRewardedReady("r000000000000001"));
    rewarded->ShowRewardedAds([&] { ++paid; });
    Step(3);
    ASSERT_EQ(paid, 1);
    // The service reports the same reward again.
    ads().events(AdFormat::Rewarded).receivedReward("r000000000000001", {"reward", 1}, {});
    EXPECT_EQ(paid, 1);

    int shown = 0;
    interstitial->ShowInterstitialAds([&] { ++shown; });
    Step(3);
    ads().events(AdFormat::Interstitial).displayed("i000000000000001", {});
    EXPECT_EQ(shown, 1) << "a repeated displayed report pays nothing more";
}

TEST_F(MaxBridgeTest, NothingReadyRunsNothingAndLoads) {
    // Affects later loads only. The ad that is already loaded can still be shown once.
    ads().behaviour(AdFormat::Rewarded).fill = false;
    int paid = 0;
    rewarded->ShowRewardedAds([&] { ++paid; });  // uses up the loaded one
    Step(3);
    EXPECT_EQ(paid, 1);
    // Adds 10 rather than 1, so a wrongly run second action would show as 11.
    rewarded->ShowRewardedAds([&] { paid += 10; });
    Step(3);
    EXPECT_EQ(paid, 1) << "nothing was loaded: the action does not run";
}

TEST_F(MaxBridgeTest, FailedLoadsBackOffAndASuccessResetsTheCount) {
    // The delay is 2 to the power of the attempt, capped at 64: attempt 3 gives 8, attempt 6 gives
    // 64, and attempt 40 stays at 64.
    EXPECT_EQ(AdRetryDelaySeconds(1), 2);
    EXPECT_EQ(AdRetryDelaySeconds(3), 8);
    EXPECT_EQ(AdRetryDelaySeconds(6), 64);
    EXPECT_EQ(AdRetryDelaySeconds(40), 64);
    ads().behaviour(AdFormat::Interstitial).fill = false;
    // Uses up the loaded ad; the load that follows finds no fill and starts the retries.
    interstitial->ShowInterstitialAds([] {});
    Step(3);
    EXPECT_GE(interstitial->retryAttempt, 1);
    ads().behaviour(AdFormat::Interstitial).fill = true;
    Step(200, 0.05f);  // 10 s: the retries after 2 and 4 seconds
    EXPECT_EQ(interstitial->retryAttempt, 0);
}

TEST_F(MaxBridgeTest, APendingBannerShowAsksThePolicyAndAHideCancelsIt) {
    bool noAdsPeriod = true;
    // Reads the flag by reference, so a delayed show gets the answer valid when it falls due, not
    // when it was asked for.
    banner->canShow = [&] { return !noAdsPeriod; };
    banner->isInitialized = false;  // as before the service has started: the show is delayed
    banner->ShowBannerAds();
    banner->isInitialized = true;
    Step(7 * 60);
    EXPECT_FALSE(ads().IsBannerShowing("b000000000000001")) << "a show falling due in a paid no-ads period shows nothing";

    banner->isInitialized = false;
    // The policy now agrees, so only the hide can keep the banner away.
    noAdsPeriod = false;
    banner->ShowBannerAds();
    banner->isInitialized = true;
    banner->HideBannerAds();
    Step(7 * 60);
    EXPECT_FALSE(ads().IsBannerShowing("b000000000000001")) << "a hide cancels the pending show";

    // An initialised script shows at once, which also proves that the two earlier results did not
    // come from a banner unable to appear.
    banner->ShowBannerAds();
    Step(2);
    EXPECT_TRUE(ads().IsBannerShowing("b000000000000001"));
    banner->HideBannerAdsForever();
    banner->ShowBannerAds();
    Step(2);
    EXPECT_FALSE(ads().IsBannerShowing("b000000000000001"));
}

TEST_F(MaxBridgeTest, AReloadedSceneLearnsThatTheServiceHasStarted) {
    engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
    ASSERT_FALSE(bridge->IsSdkInitialized) << "the scripts of the new scene";
    Step(3);
    EXPECT_TRUE(bridge->IsSdkInitialized);
    EXPECT_TRUE(interstitial->isInitialized);
    EXPECT_TRUE(ads().IsInterstitialReady("i000000000000001"));
}

}  // namespace
}  // namespace game
