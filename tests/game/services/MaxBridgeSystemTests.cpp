/*
 * Drives the ad policy through its event bus and frame step, and reads the outcome from its
 * record, the ad service, the alert panel and the save data. A test first fills the save, then
 * Start boots a scene with the ad scripts, hands them to the record and starts the policy. After
 * that each stepped frame passes its delta time to the policy through a driver behaviour, so
 * countdowns run on stepped time. Some tests write the countdown directly to get close to a
 * threshold without stepping through minutes of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResItem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/services/InterstitialAlertUI.h"
#include "game/services/MaxBridge.h"
#include "game/services/MaxBridgeComponent.h"
#include "game/services/MaxBridgeSystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::AdFormat;
using Status = MaxBridgeComponent::InterruptingAdsStatus;
using Trigger = SaleTriggerConditions::SaleTriggerID;

constexpr const char* kSettings = R"({
  "log": {"ads": false},
  "ads": {"units": {"banner": "b000000000000001", "interstitial": "i000000000000001", "rewarded": "r000000000000001"}}
})";
// Must equal the banner unit in kSettings, because the tests ask the ad service about the banner
// by this id.
constexpr const char* kBanner = "b000000000000001";

// Runs the policy's frame step from the engine's update, as the host does.
class PolicyDriver : public engine::Behaviour {
public:
    // Not owned. The update does nothing while this is null, so the component may exist before it
    // is given a system.
    MaxBridgeSystem* system = nullptr;
    void Update() override {
        if (system) system->OnUpdate(engine::Time::deltaTime());
    }
};

struct Credit {
    ResItem* item;
    int count;
};

// The policy bound to a record of its own on a bus of its own; the records' script references
// stay empty unless the test fills them.
struct Policy {
    // The bus comes first so that it is destroyed last, after the system and the handlers' lists.
    GameEvent bus;
    MaxBridgeSystem system;
    MaxBridgeComponent record;
    Entity entity;
    std::vector<Credit> credits;
    std::vector<Trigger> sales;
    int interstitialEvents = 0;
    int receivedEvents = 0;

    Policy() {
        entity.AddComponent(&record);
        system.gameEvent = &bus;
        system.SetupEvents();
        // These handlers capture `this`, so a Policy has to stay at the address where it was
        // built; the fixture therefore holds it through a unique_ptr.
        bus.OnIncreaseCollectorItem += [this](ResCollectorComponent*, ResItem* item, int n) { credits.push_back({item, n}); };
        bus.OnStartSaleByTriggerID += [this](Trigger t) { sales.push_back(t); };
        bus.OnByteBrew_Event_Interstitial += [this] { ++interstitialEvents; };
        bus.OnByteBrew_Event_InterstitialReceived += [this] { ++receivedEvents; };
    }
    ~Policy() { system.Destroy(); }
    // The save is loaded before the record is announced, and the game starts last. With withRecord
    // false the entity is not announced, and the system has to run without a record.
    void Start(SaveData& save, bool withRecord = true) {
        system.Load(save);
        if (withRecord) bus.OnSetupEntity(&entity);
        system.StartGame();
    }
};

class MaxBridgeSystemTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The component definitions are set up before the Policy is built, since its constructor
        // already adds a component to an entity.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        policy = std::make_unique<Policy>();
    }
    // One start of the policy on the ad scripts and alert panel of a booted scene, from `save`.
    void Start(bool withRecord = true) {
        // A fixed start time lets tests write saved end dates relative to it, such as 12:00:30 for
        // a period with 30 seconds left.
        SetClock(engine::DateTime(2026, 3, 10, 12, 0, 0));
        Boot([this](engine::Scene& scene) {
            auto& ads = scene.CreateGameObject("Ads");
            banner = &ads.AddComponent<MaxBridgeBanner>();
            interstitial = &ads.AddComponent<MaxBridgeInterstitial>();
            rewarded = &ads.AddComponent<MaxBridgeRewarded>();
            ads.AddComponent<MaxBridge>();
            auto& panel = scene.CreateGameObject("InterstitialAlert");
            alert = &panel.AddComponent<InterstitialAlertUI>();
            alert->titleText = &scene.CreateGameObject("Title").AddComponent<engine::Text>();
            alert->rewardText = &scene.CreateGameObject("Reward").AddComponent<engine::Text>();
            scene.CreateGameObject("Driver").AddComponent<PolicyDriver>().system = &policy->system;
            // Created just when a test sets withTestButton before calling Start; otherwise the
            // record gets a null button.
            if (withTestButton) testButton = &scene.CreateGameObject("TestReward").AddComponent<engine::Button>();
        });
        ASSERT_TRUE(engine::Services::LoadSettingsText(kSettings));
        money.spriteAssetName = "money";
        // The pointers come from the scene callback above, so the record can be filled only after
        // Boot, and it must be complete before the policy starts.
        MaxBridgeComponent& r = policy->record;
        r.maxBridgeBanner = banner;
        r.maxBridgeInterstitial = interstitial;
        r.maxBridgeRewarded = rewarded;
        r.interstitialAlertUI = alert;
        r.defaultInterstitialRewardResItem = &money;
        r.testRewardButton = testButton;
        policy->Start(save, withRecord);
    }
    void TearDown() override {
        // The policy is destroyed while the scene objects its record points to still exist.
        policy.reset();
        EngineFixture::TearDown();
    }

    engine::AdService& ads() { return engine::Services::ads(); }
    int interstitialShows() { return ads().log().Count("Show interstitial"); }
    // Adding 0.5 before the cast rounds to the nearest frame count: 3.5 / 0.1 could land just
    // under 35, and plain truncation would then lose a frame.
    void StepSeconds(float seconds, float dt = 0.1f) { Step(static_cast<int>(seconds / dt + 0.5f), dt); }

    // Events write to this object directly, without a call to Save, so it has to outlive the
    // policy; declaring it first ensures that.
    SaveData save;
    std::unique_ptr<Policy> policy;
    ResItem money;
    MaxBridgeBanner* banner = nullptr;
    MaxBridgeInterstitial* interstitial = nullptr;
    MaxBridgeRewarded* rewarded = nullptr;
    InterstitialAlertUI* alert = nullptr;
    bool withTestButton = false;
    engine::Button* testButton = nullptr;
    MaxBridgeComponent& record() { return policy->record; }
    GameEvent& bus() { return policy->bus; }
};

TEST_F(MaxBridgeSystemTest, TheFirstCountdownDependsOnTheSavedPlayTime) {
    // The expected value is max(200 - play time, 180). In the last row 200 - 1100 is negative, so
    // the interval of 180 wins.
    struct Case {
        int playTime;
        bool flagged;
        float cooldown;
        bool running;
    } cases[] = {
        {0, false, 200, false},    // a new player: max(200 - 0, 180)
        {150, false, 180, false},  // max(200 - 150, 180)
        {0, true, 200, true},      // the one-time flag allows the countdown from the start
        {1100, false, 180, true},  // above 1080 s of play
    };
    for (const Case& c : cases) {
        SaveData fresh;
        fresh.Player().set_PlayTime(c.playTime);
        if (c.flagged) fresh.Tutorial().AddTutorial(SaveData::OneTimeTutorialFixedID::CanCooldownInterstitial);
        // A new policy for each case, so no countdown or permission carries over from the previous
        // row. No scene is booted, and the ad script pointers stay null.
        Policy p;
        p.Start(fresh);
        EXPECT_EQ(p.record.interstitialCooldown, c.cooldown) << c.playTime;
        EXPECT_EQ(p.record.canCooldownInterstitial, c.running) << c.playTime;
    }
    Policy p;
    p.Start(save);
    // With 2 seconds left the alert would be due at once, since it opens below 5. Granting
    // permission lifts the value to 6.
    p.record.interstitialCooldown = 2;
    p.bus.OnMax_SetTrueCanCooldownInterstitial();
    EXPECT_EQ(p.record.interstitialCooldown, 6) << "the alert shows one second later";
}

TEST_F(MaxBridgeSystemTest, ANewPlayersCountdownWaitsForPermissionOr1080Seconds) {
    Start();
    StepSeconds(600);
    EXPECT_EQ(record().interstitialCooldown, 200) << "the countdown does not run before it is allowed";
    EXPECT_EQ(interstitialShows(), 0);

    // The shop closing (or the ninth quest) allows it; the one-time flag is recorded.
    bus().OnMax_SetTrueCanCooldownInterstitial();
    EXPECT_TRUE(save.Tutorial().HasTutorial(SaveData::OneTimeTutorialFixedID::CanCooldownInterstitial));
    bus().OnMax_SetFalseCanCooldownInterstitial();
    StepSeconds(100);
    EXPECT_EQ(record().interstitialCooldown, 200) << "a pause keeps the value";

    // 600 + 100 s were played without permission; the automatic one comes at 1080.
    StepSeconds(385);
    EXPECT_TRUE(record().canCooldownInterstitial);
    EXPECT_LT(record().interstitialCooldown, 200);
}

TEST_F(MaxBridgeSystemTest, AtMostOneInterstitialPerIntervalOverTenMinutesAndEachPaysItsReward) {
    // 1200 s is above the 1080 s threshold, so the countdown runs from the start, beginning at
    // 180.
    save.Player().set_PlayTime(1200);
    Start();
    std::vector<float> requests;
    float clock = 0;
    int seen = 0;
    // 6000 frames of 0.1 s make 600 s. A fourth request would fall at 720 s, outside the run.
    for (int frame = 0; frame < 6000; ++frame) {
        Step(1, 0.1f);
        clock += 0.1f;
        // Notes the time of the frame in which the counter changed. Two requests in one frame
        // would leave a single entry, which the separate count of shows below would reveal.
        if (policy->interstitialEvents != seen) {
            seen = policy->interstitialEvents;
            requests.push_back(clock);
        }
    }
    ASSERT_EQ(requests.size(), 3u) << "at 180, 360 and 540 s";
    // The slack of 0.11 covers one 0.1 s frame plus the rounding error of the summed float clock.
    for (std::size_t i = 1; i < requests.size(); ++i) EXPECT_GE(requests[i] - requests[i - 1], 180.0f - 0.11f);
    EXPECT_EQ(interstitialShows(), 3);
    EXPECT_EQ(policy->receivedEvents, 3);
    // The calculator's default 100 gives 100 / 20 = 5, raised to the floor of 50.
    ASSERT_EQ(policy->credits.size(), 3u);
    EXPECT_EQ(policy->credits[0].item, &money);
    EXPECT_EQ(policy->credits[0].count, 50);
    EXPECT_EQ(std::count(policy->sales.begin(), policy->sales.end(), Trigger::NoAdsOneDay), 3);
}

TEST_F(MaxBridgeSystemTest, TheAlertOpensBelowFiveSecondsWithTheCeilingAndThanksAfterTheAd) {
    save.Player().set_PlayTime(1200);
    Start();
    // One frame of 0.04 s takes 5.02 to 4.98. That is below 5, so the alert opens, and its ceiling
    // is shown as 5.
    record().interstitialCooldown = 5.02f;
    Step(1, 0.04f);
    ASSERT_TRUE(alert->gameObject().activeSelf());
    EXPECT_EQ(alert->titleText->text, "AD Break! ...5");
    EXPECT_EQ(alert->rewardText->text, "You get +50<sprite name=\"money\">");
    // 4.98 - 0.5 = 4.48, whose ceiling is still 5.
    Step(5, 0.1f);
    EXPECT_EQ(alert->titleText->text, "AD Break! ...5") << "the text changes about once a second";
    // Another 0.7 s leaves 3.78, so the ceiling drops to 4.
    Step(7, 0.1f);
    EXPECT_EQ(alert->titleText->text, "AD Break! ...4");

    // The ad is due after the remaining 3.78 s, which leaves a little over one second of the
    // thanks when the panel is checked.
    StepSeconds(5);
    EXPECT_EQ(policy->receivedEvents, 1);
    EXPECT_TRUE(alert->gameObject().activeSelf()) << "thanking";
    StepSeconds(3.5f);
    EXPECT_FALSE(alert->gameObject().activeSelf());
}

TEST_F(MaxBridgeSystemTest, ARewardedAdRestartsTheCountdownAndRunsItsActionOnlyOnTheReward) {
    save.Player().set_PlayTime(1200);
    Start();
    Step(3);  // the service starts and loads
    // Below the alert's limit of 5, so the next frame opens the panel that the rewarded ad must
    // then close.
    record().interstitialCooldown = 3;
    Step(1, 0.1f);
    ASSERT_TRUE(alert->gameObject().activeSelf());
    int rewardedCount = 0;
    bus().OnMax_ShowRewardedAds([&] { ++rewardedCount; });
    // Checked before another frame runs: the request itself sets the countdown back to the full
    // interval, without waiting for the ad to finish.
    EXPECT_FLOAT_EQ(record().interstitialCooldown, 180);
    StepSeconds(2);
    EXPECT_FALSE(alert->gameObject().activeSelf());
    EXPECT_EQ(rewardedCount, 1);
    EXPECT_EQ(policy->sales.back(), Trigger::Diamond100);

    // The ad still shows but ends without a reward. The count staying at 1 proves that the action
    // depends on the reward, not on the ad closing.
    ads().behaviour(AdFormat::Rewarded).rewards = false;  // closed early
    StepSeconds(1);
    bus().OnMax_ShowRewardedAds([&] { ++rewardedCount; });
    StepSeconds(2);
    EXPECT_EQ(rewardedCount, 1);
}

TEST_F(MaxBridgeSystemTest, TheTestButtonAsksForARewardedAdThatCreditsItsItem) {
    ResItem gems;
    // The flag and the test reward have to be set before Start, which creates the button and
    // starts the policy with the finished record.
    withTestButton = true;
    policy->record.testRewardItem = &gems;
    policy->record.testRewardAmount = 25;
    Start();
    Step(3);
    ASSERT_NE(testButton, nullptr);
    testButton->onClick.Invoke();
    StepSeconds(1);
    ASSERT_EQ(policy->credits.size(), 1u);
    EXPECT_EQ(policy->credits[0].item, &gems);
    EXPECT_EQ(policy->credits[0].count, 25);
    EXPECT_EQ(policy->sales.back(), Trigger::Diamond100);
}

TEST_F(MaxBridgeSystemTest, BannerFollowsTheNoAdsStatus) {
    Start();
    // Six seconds outlast the five-second delay of the pending show.
    StepSeconds(6);  // asked before the service had started: shown 5 seconds later
    EXPECT_TRUE(ads().IsBannerShowing(kBanner));

    bus().OnMax_DisableInterruptingAdsTemporarily(TimeSpan::FromDays(1));
    EXPECT_EQ(record().interruptingAdsStatus, Status::DisabledTemporarily);
    // No frame is stepped after the event, so the banner has to disappear within the call itself.
    EXPECT_FALSE(ads().IsBannerShowing(kBanner));
    // A show the banner script delays by itself (a failed load's retry) falls due in the period.
    banner->isInitialized = false;
    // Showing while isInitialized is false takes the delayed path. Setting it back at once lets
    // that show fall due during the no-ads period, where the policy has to stop it.
    banner->ShowBannerAds();
    banner->isInitialized = true;
    StepSeconds(8);
    EXPECT_FALSE(ads().IsBannerShowing(kBanner));
    // Kept so that the second grant can be compared with the old end: two one-day grants add up to
    // two days.
    const engine::DateTime end = save.Ads().DisableAdsUntil().ToDateTime();

    // Extended from the old end, not from now.
    bus().OnMax_DisableInterruptingAdsTemporarily(TimeSpan::FromDays(1));
    EXPECT_EQ(save.Ads().DisableAdsUntil().ToDateTime(), end.AddDays(1));

    bus().OnMax_EnableInterruptingAds();
    StepSeconds(0.5f);
    EXPECT_TRUE(ads().IsBannerShowing(kBanner));
    EXPECT_EQ(save.Ads().DisableAdsUntil(), SaveData::DateTimeRaw::Inactive);
    EXPECT_EQ(policy->sales.back(), Trigger::VIPPack);

    // Paid for ever: a later temporary disable, its end and an enable leave it so.
    bus().OnMax_DisableInterruptingAdsForever();
    EXPECT_TRUE(save.Ads().IsNoAdsForever());
    // The one-second period is over well within the three seconds stepped, so its expiry is also
    // tested against the permanent status.
    bus().OnMax_DisableInterruptingAdsTemporarily(TimeSpan::FromSeconds(1));
    StepSeconds(3);
    bus().OnMax_EnableInterruptingAds();
    // Long enough for a delayed banner show to appear, had the enable call started one.
    StepSeconds(6);
    EXPECT_EQ(record().interruptingAdsStatus, Status::DisabledForever);
    EXPECT_FALSE(ads().IsBannerShowing(kBanner));
    bus().OnMax_ShowInterstitialAds();
    EXPECT_EQ(policy->interstitialEvents, 0) << "nothing is requested while disabled";
}

TEST_F(MaxBridgeSystemTest, ATemporaryPeriodRunsOutAndItsSavedEndNeverMovesEarlier) {
    // A purchase grant ending later than the saved date decides at load.
    save.Ads().set_DisableAdsUntil(SaveData::DateTimeRaw(2026, 3, 10, 12, 0, 30));
    // At 12:00:00 the saved end is 30 s away and this grant 60 s, so about 60 s must be left. The
    // tolerance of 1 allows for time spent in frames.
    save.IAP().AddGrantData(IAPGrantID::NoAds, SaveData::DateTimeRaw(2026, 3, 10, 12, 1, 0));
    Start();
    EXPECT_EQ(record().interruptingAdsStatus, Status::DisabledTemporarily);
    EXPECT_NEAR(record().disableInterruptingAdsDurationLeft, 60, 1);
    StepSeconds(1);
    EXPECT_FALSE(ads().IsBannerShowing(kBanner));

    // One second in, the time left still reaches to 12:01:00, so the saved minute moves from 0 to
    // 1.
    policy->system.Save(save);
    EXPECT_EQ(save.Ads().DisableAdsUntil().minute, 1) << "now + seconds left is later than the saved date";

    // Together with the earlier second this makes 61 s, just past the end. The policy then brings
    // the banner back without any event.
    StepSeconds(60);
    EXPECT_EQ(record().interruptingAdsStatus, Status::Enabled);
    EXPECT_TRUE(ads().IsBannerShowing(kBanner));
}

TEST_F(MaxBridgeSystemTest, RemoteValuesAreClampedAndAConfigUpdateRecomputesTheCountdown) {
    std::string interval = "0";
    bus().GetByteBrew_Config_IsReady = [] { return true; };
    // Captures `interval` by reference, so assigning the string later changes the answer without
    // binding again. Other keys return the fallback they were given.
    bus().GetByteBrew_Config = [&](std::string key, std::string fallback) {
        return key == "interstitial_interval" ? interval : fallback;
    };
    save.Player().set_PlayTime(1200);
    Start();
    EXPECT_EQ(record().interstitialInterval, 30) << "a zero interval would ask for an interstitial every frame";
    EXPECT_TRUE(record().hasUpdatedPropertiesFromRemoteConfig);
    EXPECT_EQ(bus().GetMax_InterstitialInterval(), 30);
    EXPECT_EQ(bus().GetMax_Interstitial1stDelay(), 200) << "the default answer is our own value";

    interval = "abc";
    // An arbitrary value that the update has to overwrite; if it were still 7, no recomputation
    // took place.
    record().interstitialCooldown = 7;
    bus().CbByteBrew_Config_Updated();
    // An unreadable answer keeps the last accepted value of 30 and does not go back to the default
    // of 180.
    EXPECT_EQ(record().interstitialInterval, 30);
    // max(200 - 1200, 30) gives 30, using the interval now in force.
    EXPECT_EQ(record().interstitialCooldown, 30) << "recomputed: play time is past the first delay";

    interval = "240.5";
    bus().CbByteBrew_Config_Updated();
    // 240.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(record().interstitialInterval, 240.5f);
}

TEST_F(MaxBridgeSystemTest, WithoutARecordRequestsAreRefusedWithAnError) {
    Start(false);
    engine::Debug::StartCapture();
    int ran = 0;
    bus().OnMax_ShowRewardedAds([&] { ++ran; });
    bus().OnMax_ShowInterstitialAds();
    bus().OnMax_DisableInterruptingAdsTemporarily(TimeSpan::FromHours(1));
    // Twenty frames without a record must add no error of their own: the count below is one for
    // each of the three requests.
    StepSeconds(2);
    int errors = 0;
    for (const auto& entry : engine::Debug::StopCapture())
        if (entry.type == engine::LogType::Error && entry.text.starts_with("MaxBridgeSystem: no MaxBridgeComponent")) ++errors;
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(bus().GetMax_InterstitialInterval(), 0);
}

TEST_F(MaxBridgeSystemTest, TheAlertPanelCanBeShownAgainWhileHidingAndThanksAfterItHid) {
    // A new player's countdown does not run, so the policy leaves the panel alone and the test
    // controls it directly.
    Start();
    alert->ShowUI(5, &money, 50);
    alert->HideUI();
    StepSeconds(0.5f);
    alert->ShowUI(4, &money, 50);  // within the hide animation
    // Two seconds go past the point where the first hide would have closed the panel. The text
    // still reads 4, because the panel does not count down by itself.
    StepSeconds(2);
    EXPECT_TRUE(alert->gameObject().activeSelf()) << "the pending hide was stopped";
    EXPECT_EQ(alert->titleText->text, "AD Break! ...4");
    alert->HideUI();
    StepSeconds(1.5f);
    EXPECT_FALSE(alert->gameObject().activeSelf());

    alert->HideUI();  // an inactive panel has nothing to hide
    EXPECT_FALSE(alert->isHidePending());
    alert->ShowThankYouUI();
    EXPECT_TRUE(alert->gameObject().activeSelf());
    // The thanks stay open for more than 2.5 s and are gone by 3.5 s.
    StepSeconds(2.5f);
    EXPECT_TRUE(alert->gameObject().activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(alert->gameObject().activeSelf());
    // Placeholders with an argument are replaced. {2} has none and {x is never closed, so both
    // stay as written.
    EXPECT_EQ(InterstitialAlertUI::FormatText("{0}s {1} {2} {x", "3", "money"), "3s money {2} {x");
}

TEST(MaxBridgeSystemReward, InterstitialRewardAmounts) {
    // A twentieth of the money, rounded down and never below 50: 1500 / 20 = 75 gives 50, 2100 /
    // 20 = 105 gives 100, and 30000 / 20 = 1500 stays as it is.
    struct Case {
        int money;
        int reward;
    } cases[] = {{100, 50}, {1500, 50}, {2100, 100}, {30000, 1500}, {0, 50}, {30000000, 1500000}};
    for (const Case& c : cases) EXPECT_EQ(MaxBridgeSystem::InterstitialRewardAmount(c.money), c.reward) << c.money;
}

}  // namespace
}  // namespace game
