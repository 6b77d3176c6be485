/*
 * Runs the analytics path from game events to the analytics client and checks what the client
 * recorded. The main fixture boots a scene with the ad and analytics bridges, connects a
 * ByteBrewBridgeSystem to an event bus, and lets a small behaviour update that system on each
 * frame. Tests bind the record, raise events on the bus, step the engine where time matters, and
 * read the client's events, purchases, revenue and call log. A second fixture boots the bridge
 * alone to watch how it retries a client that does not start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/services/ByteBrewBridge.h"
#include "game/services/ByteBrewBridgeComponent.h"
#include "game/services/ByteBrewBridgeSystem.h"
#include "game/services/MaxBridge.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::EventParameters;

// These values return in the expectations: "240" must win over a caller's fallback, and 2.99 is
// the unit price behind the purchase amount. The analytics log switch is false, yet the tests
// still count calls through client().log(), so recording does not depend on it.
constexpr const char* kSettings = R"({
  "log": {"ads": false, "analytics": false, "store": false},
  "ads": {"units": {"banner": "b000000000000001", "interstitial": "i000000000000001", "rewarded": "r000000000000001"}},
  "analytics": {"remoteConfig": {"interstitial_interval": "240"}},
  "store": {"products": [{"id": "noads", "type": "nonConsumable", "price": 2.99, "priceString": "$2.99", "currency": "USD"}]}
})";

// The system is not a scene component, so this behaviour passes it the frame time. Without it,
// Step would advance the engine but not the system's timers.
class AnalyticsDriver : public engine::Behaviour {
public:
    ByteBrewBridgeSystem* system = nullptr;
    void Update() override {
        if (system) system->OnUpdate(engine::Time::deltaTime());
    }
};

class ByteBrewBridgeTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The ECS definitions are set up before the Entity and its component are used further
        // down.
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        Boot([this](engine::Scene& scene) {
            auto& ads = scene.CreateGameObject("Ads");
            ads.AddComponent<MaxBridgeInterstitial>();
            MaxBridge& max = ads.AddComponent<MaxBridge>();
            auto& analytics = scene.CreateGameObject("Analytics");
            bridge = &analytics.AddComponent<ByteBrewBridge>();
            bridge->maxBridge = &max;
            analytics.AddComponent<ByteBrewToMax>();
            scene.CreateGameObject("Driver").AddComponent<AnalyticsDriver>().system = &system;
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on missing
        // settings.
        ASSERT_TRUE(engine::Services::LoadSettingsText(kSettings));
        // The map group and play time must be in the save before system.Load; "g1" and "321" are
        // what the events later report.
        save.SetCurrentMapGroupID("g1");
        save.Player().set_PlayTime(321);
        record.byteBrewBridge = bridge;
        entity = std::make_unique<Entity>();
        entity->AddComponent(&record);
        system.gameEvent = &bus;
        system.SetupEvents();
        system.Load(save);
    }
    void TearDown() override {
        // The system is shut down while the engine still runs; the base class then takes down the
        // scene, whose driver holds a pointer to the system.
        system.Destroy();
        EngineFixture::TearDown();
    }
    // Kept out of SetUp so that a test can act before the record is bound, for instance log an
    // error or clear the bridge pointer. Binding comes before StartGame.
    void BindAndStart() {
        bus.OnSetupEntity(entity.get());
        system.StartGame();
    }
    engine::AnalyticsService& client() { return engine::Services::analytics(); }
    // Searches from the newest event back and returns null if none has that name. The pointer
    // leads into the client's own list, so read it before sending further events.
    const engine::AnalyticsEvent* Last(const std::string& name) {
        const auto& all = client().events();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    // The order of these members matters, because they are destroyed in reverse: the entity goes
    // before the record it points to, and the system before the bus it uses.
    ByteBrewBridge* bridge = nullptr;
    SaveData save;
    GameEvent bus;
    ByteBrewBridgeSystem system;
    ByteBrewBridgeComponent record;
    std::unique_ptr<Entity> entity;
};

TEST_F(ByteBrewBridgeTest, EventsCarryTheirParametersInOrder) {
    // No frame is stepped in this test, so the client has not started yet; the events are recorded
    // all the same.
    BindAndStart();
    bus.OnByteBrew_Event_MapCleared("g0", 2);
    bus.OnByteBrew_Event_Upgraded("magnet", 3);
    bus.OnByteBrew_Event_Reward("Refuel", "Bulldozer");
    bus.OnByteBrew_Event_HealthDied("crate");
    bus.OnByteBrew_Event_CollectionUpgraded("1004", 2);
    bus.OnByteBrew_Event_Interstitial();
    // Parameters are compared as an ordered list of text pairs, so a changed order or a missing
    // pair fails. MapCleared reports the group it was given, "g0", while the others that name a
    // group use the current one, "g1". Reward has no play time, and CollectionUpgraded has
    // neither.
    struct Case {
        const char* name;
        EventParameters parameters;
    } cases[] = {
        {"MapCleared", {{"mapGroupID", "g0"}, {"clearCount", "2"}, {"playTime", "321"}}},
        {"Upgraded", {{"id", "magnet"}, {"level", "3"}, {"mapGroupID", "g1"}, {"playTime", "321"}}},
        {"Reward", {{"id", "Refuel"}, {"desc", "Bulldozer"}, {"mapGroupID", "g1"}}},
        {"ResObjDied", {{"id", "crate"}, {"mapGroupID", "g1"}, {"playTime", "321"}}},
        {"CollectionUpgraded", {{"id", "1004"}, {"level", "2"}}},
        {"Interstitial", {{"mapGroupID", "g1"}, {"playTime", "321"}}},
    };
    for (const Case& c : cases) {
        const engine::AnalyticsEvent* sent = Last(c.name);
        ASSERT_NE(sent, nullptr) << c.name;
        EXPECT_EQ(sent->parameters, c.parameters) << c.name;
    }
}

TEST_F(ByteBrewBridgeTest, TheClientStartsAfterTheAdServiceAndTheConfigurationCallbackIsRegisteredOnce) {
    BindAndStart();
    EXPECT_FALSE(client().IsInitialized()) << "the consent flow of the ad service comes first";
    EXPECT_FALSE(bus.GetByteBrew_Config_IsReady());
    // 240 frames of 1/60 s make 4 s, which leaves room for one retry at 3 s.
    Step(240, 1.0f / 60);  // the 3-second retries register the callback once the client has started
    EXPECT_TRUE(client().IsInitialized());
    EXPECT_TRUE(system.isBridgeSetupped);
    EXPECT_EQ(client().log().Count("RemoteConfigsUpdated"), 1);
    EXPECT_TRUE(bus.GetByteBrew_Config_IsReady());
    // The first key is configured, so its "240" replaces the fallback "180". The second is not, so
    // the caller gets its own fallback "200" back.
    EXPECT_EQ(bus.GetByteBrew_Config("interstitial_interval", "180"), "240");
    EXPECT_EQ(bus.GetByteBrew_Config("interstitial_1st_delay", "200"), "200");

    // Paid impressions reach analytics under "paid_" + placement.
    engine::Services::ads().events(engine::AdFormat::AppOpen).revenuePaid(
        "a000000000000001", {"a000000000000001", engine::AdFormat::AppOpen, "Net", "start", 0.25});
    ASSERT_EQ(client().adRevenue().size(), 1u);
    // An app open impression is reported under the interstitial type; only the location still
    // tells where it came from.
    EXPECT_EQ(client().adRevenue()[0].adType, engine::AdRevenueType::Interstitial);
    EXPECT_EQ(client().adRevenue()[0].location, "paid_start");
}

TEST_F(ByteBrewBridgeTest, ErrorsAreForwardedScrubbedAndKeptForSupport) {
    engine::Debug::LogError("before binding");
    BindAndStart();
    Step(1);  // game time 0 stands for "never sent"
    const std::string token = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA";
    engine::Debug::LogError("purchase failed for token " + token);
    engine::Debug::LogError("purchase failed for token " + token);
    engine::Debug::LogWarning("a warning");
    EXPECT_EQ(client().Count("Log"), 1) << "the repeat within a minute is only counted";
    // Looks through every recorded call, not just the "Log" event, so the token must not reach the
    // client by another route either.
    for (const auto& call : client().log().calls()) EXPECT_EQ(call.detail.find(token), std::string::npos);

    bus.OnByteBrew_Event_ContactSupport("abcd1234", "20260310-120000-123");
    const engine::AnalyticsEvent* support = Last("ContactSupport");
    ASSERT_NE(support, nullptr);
    ASSERT_EQ(support->parameters.size(), 4u);
    EXPECT_EQ(support->parameters[2], (std::pair<std::string, std::string>{"recentErrorCount", "2"}))
        << "the error before the record was bound is not kept";
    EXPECT_EQ(support->parameters[3].second.find(token), std::string::npos);
    // rfind with position 0 tests whether the text starts this way. Entry [1] being the purchase
    // error also shows that "before binding" is not in the list.
    EXPECT_EQ(support->parameters[3].second.rfind("[1] Error: purchase failed for token [masked]", 0), 0u)
        << support->parameters[3].second;
}

TEST_F(ByteBrewBridgeTest, PurchasesAreReportedOnlyFromCompleteStoreReceipts) {
    BindAndStart();
    engine::Services::store().Initialize();
    // The amount is worked out from the product's price, so the store gets a few frames after
    // Initialize before an order is reported.
    Step(3);
    // The receipt is nested text: the payload is dumped to a string inside the outer JSON, and its
    // "json" field is again a string holding JSON. Each level has to be parsed separately.
    auto receipt = [](const std::string& store, const nlohmann::json& payload) {
        return nlohmann::json{{"Store", store}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}.dump();
    };
    const nlohmann::json complete{{"json", "{\"orderId\":\"GPA.1\"}"}, {"signature", "c2lnbmF0dXJl"}};
    engine::PurchaseOrder order{{{"noads", 2}}, "GPA.1", receipt("GooglePlay", complete)};
    bus.OnByteBrew_TrackIAP(order);
    ASSERT_EQ(client().purchases().size(), 1u);
    const engine::StorePurchaseReport& sent = client().purchases()[0];
    EXPECT_EQ(sent.store, "Google Play Store");
    EXPECT_EQ(sent.currency, "USD");
    // Two units at 2.99 give 5.98; the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(sent.amount, 5.98f);
    EXPECT_EQ(sent.itemId, "noads");
    EXPECT_EQ(sent.category, "IAP");
    EXPECT_EQ(sent.receipt, "{\"orderId\":\"GPA.1\"}");
    EXPECT_EQ(sent.signature, "c2lnbmF0dXJl");

    engine::Debug::StartCapture();
    // Three ways to be skipped: a receipt from another store, text that is not JSON, and valid
    // JSON that is an array instead of an object.
    for (const std::string& other : {receipt("AppleAppStore", complete), std::string("not json"), std::string("[1]")}) {
        order.receipt = other;
        bus.OnByteBrew_TrackIAP(order);
    }
    EXPECT_TRUE(engine::Debug::StopCapture().empty()) << "foreign and unreadable receipts are skipped silently";
    // A Google Play receipt without a signature is treated differently from the three above: it is
    // also not reported, but it logs one error.
    order.receipt = receipt("GooglePlay", nlohmann::json{{"json", "{}"}});
    engine::Debug::StartCapture();
    bus.OnByteBrew_TrackIAP(order);
    const auto logged = engine::Debug::StopCapture();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].text, "ByteBrewBridgeSystem: No signature or json in receipt for Android IAP");
    EXPECT_EQ(client().purchases().size(), 1u);
}

TEST_F(ByteBrewBridgeTest, WithoutABridgeRecordEventsAreDroppedWithOneError) {
    // Cleared before binding, so the system meets a record that has no bridge from the start.
    record.byteBrewBridge = nullptr;
    BindAndStart();
    // Capture begins after binding, so only messages caused by the two events count. Two events
    // and one message mean the second is dropped quietly.
    engine::Debug::StartCapture();
    bus.OnByteBrew_Event_Interstitial();
    bus.OnByteBrew_Event_Progress(40);
    const auto logged = engine::Debug::StopCapture();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, engine::LogType::Error);
    EXPECT_EQ(client().events().size(), 0u);
}

class ByteBrewBridgeStartTest : public zx::test::EngineFixture {};

TEST_F(ByteBrewBridgeStartTest, AClientThatDoesNotStartIsRetriedWithABackOff) {
    // No MaxBridge is connected here, so there is no ad service to wait for and the first attempt
    // falls on the first frame.
    Boot([](engine::Scene& scene) { scene.CreateGameObject("Analytics").AddComponent<ByteBrewBridge>(); });
    ASSERT_TRUE(engine::Services::LoadSettingsText(R"({"log": {"analytics": false}})"));
    engine::Services::set_defaultDelay({1, 1000});  // the client reports started only after 1000 s
    std::vector<int> attempts;  // whole seconds at which the client was asked to start
    int seen = 0;
    engine::Debug::StartCapture();
    // 1500 frames of 0.1 s cover 150 s, enough to see the attempt at 136 s.
    for (int frame = 0; frame < 150 * 10; ++frame) {
        Step(1, 0.1f);
        // The count is cumulative, so a rise since the last frame marks a new attempt.
        const int asked = engine::Services::analytics().log().Count("Initialize");
        if (asked != seen) {
            seen = asked;
            // Half a frame is added before the cast cuts off the fraction. The first frame gives
            // 0.15 and so 0; a product just under 10 still gives 10 and not 9.
            attempts.push_back(static_cast<int>(static_cast<float>(frame + 1) * 0.1f + 0.05f));
        }
    }
    const auto logged = engine::Debug::StopCapture();
    // The delay is shared by all services and outlives the test, so it is set back or later tests
    // would wait 1000 s for their clients.
    engine::Services::set_defaultDelay({1, 0});
    // Started on the first frame, checked after 10 s, then after 2, 4, 8, 16, 32 and 64 s.
    EXPECT_EQ(attempts, (std::vector<int>{0, 10, 12, 16, 24, 40, 72, 136}));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged[0].text, "ByteBrewBridge: Failed to initialize ByteBrew; Retrying...(0)");
}

}  // namespace
}  // namespace game
