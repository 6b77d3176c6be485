/*
 * Checks when the attribution client connects, how a store receipt turns into transactions, and
 * when the privacy button is visible and can be pressed. Both fixtures build their scene inside
 * Boot, then load settings and set the consent geography, and only then step the runtime, so work
 * done during the steps sees those values. Results are read back from the engine services and from
 * captured log text. The receipt test makes its own event bus and system by hand and raises the
 * purchase event on that bus directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/AttributionService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/services/ServiceCore.h"
#include "engine/services/StoreService.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/services/MaxPrivacySettingsButton.h"
#include "game/services/TenjinBridgeSystem.h"
#include "game/services/MaxBridge.h"
#include "game/services/TenjinBridge.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class TenjinBridgeTest : public zx::test::EngineFixture {
protected:
    // Without an ad bridge maxBridge stays null, and the client has nothing to wait for. Geography
    // 1 is the value these tests treat as a GDPR region.
    void BootWith(bool withMaxBridge, int geography) {
        Boot([&](engine::Scene& scene) {
            auto& ads = scene.CreateGameObject("Ads");
            MaxBridge* max = withMaxBridge ? &ads.AddComponent<MaxBridge>() : nullptr;
            auto& go = scene.CreateGameObject("Attribution");
            auto& bridge = go.AddComponent<TenjinBridge>();
            go.AddComponent<TenjinToMax>();
            bridge.maxBridge = max;
        });
        ASSERT_TRUE(engine::Services::LoadSettingsText(
            R"({"log": {"ads": false, "attribution": false}, "attribution": {"sdkKey": "ATTRIBUTIONKEY0123456789ABCDEFGH"}})"));
        engine::Services::ads().mutableConfiguration().consentFlowUserGeography = geography;
    }
    engine::AttributionService& client() { return engine::Services::attribution(); }
};

TEST_F(TenjinBridgeTest, ConnectsAfterTheAdServiceStartsAndOnEveryResume) {
    BootWith(true, 1);
    EXPECT_EQ(client().connectCount(), 0) << "the consent flow of the ad service comes first";
    // The count is still 1 after four steps, so the bridge does not connect once per step.
    Step(4);
    EXPECT_EQ(client().connectCount(), 1);
    EXPECT_TRUE(client().optedIn()) << "GDPR region";
    EXPECT_TRUE(client().usingSettingsKey());
    EXPECT_TRUE(client().subscribedToAdImpressions());

    runtime().SetApplicationPause(true);
    EXPECT_EQ(client().connectCount(), 1) << "going to the background does not connect";
    runtime().SetApplicationPause(false);
    EXPECT_EQ(client().connectCount(), 2);
    // Searches for the start of the sdkKey loaded in BootWith, so a record that holds the whole
    // key or just its beginning fails.
    for (const auto& call : client().log().calls())
        EXPECT_EQ(call.detail.find("ATTRIBUTIONKEY"), std::string::npos) << "no key in the record: " << call.op;
}

TEST_F(TenjinBridgeTest, WithoutAnAdBridgeItConnectsAtOnceWithoutOptIn) {
    BootWith(false, 2);
    Step(1);
    EXPECT_EQ(client().connectCount(), 1);
    EXPECT_FALSE(client().optedIn());
}

TEST_F(TenjinBridgeTest, EachCartItemOfACompleteReceiptIsOneTransaction) {
    BootWith(false, 2);
    ASSERT_TRUE(engine::Services::LoadSettingsText(R"({"log": {"store": false}, "store": {"products": [
        {"id": "noads", "price": 2.99, "currency": "USD"}, {"id": "gems", "price": 0.99, "currency": "USD"}]}})"));
    // The order below carries only product ids and quantities, so the expected unit price of 0.99
    // can come only from the store's product list, which has to be ready first.
    engine::Services::store().Initialize();
    Step(2);
    GameEvent bus;
    TenjinBridgeSystem system;
    system.gameEvent = &bus;
    system.SetupEvents();
    // The receipt is JSON nested as text: Payload is a string holding an object, and its json
    // field is again a string. That is why dump runs once for the payload and once for the whole
    // receipt. The transaction must get the inner json text and the signature unchanged.
    const std::string payload = nlohmann::json{{"json", "{\"orderId\":\"GPA.7\"}"}, {"signature", "c2ln"}}.dump();
    engine::PurchaseOrder order{{{"noads", 1}, {"gems", 3}}, "GPA.7",
                                nlohmann::json{{"Store", "GooglePlay"}, {"Payload", payload}}.dump()};
    bus.OnTenjin_Transaction(order);
    ASSERT_EQ(client().transactions().size(), 2u);
    EXPECT_EQ(client().transactions()[1].productId, "gems");
    EXPECT_EQ(client().transactions()[1].quantity, 3);
    EXPECT_DOUBLE_EQ(client().transactions()[1].unitPrice, 0.99);
    EXPECT_EQ(client().transactions()[0].receipt, "{\"orderId\":\"GPA.7\"}");
    EXPECT_EQ(client().transactions()[0].signature, "c2ln");
    // The order id "GPA.7" is not passed on as a transaction id.
    EXPECT_TRUE(client().transactions()[0].transactionId.empty());

    // This payload has a json field but no signature. Neither cart item is sent, so the count
    // stays at 2, and each item logs its own message.
    order.receipt = nlohmann::json{{"Store", "GooglePlay"}, {"Payload", "{\"json\":\"{}\"}"}}.dump();
    engine::Debug::StartCapture();
    bus.OnTenjin_Transaction(order);
    const auto logged = engine::Debug::StopCapture();
    EXPECT_EQ(client().transactions().size(), 2u);
    ASSERT_EQ(logged.size(), 2u) << "one per cart item";
    EXPECT_EQ(logged[0].text, "TenjinBridgeSystem: No signature or json in receipt for Android IAP");
    system.Destroy();
}

class PrivacyButtonTest : public zx::test::EngineFixture {
protected:
    // The returned pointer belongs to the scene of this boot, so the test finishes with one button
    // before it boots the next.
    MaxPrivacySettingsButton* BootWith(int geography) {
        MaxPrivacySettingsButton* out = nullptr;
        Boot([&](engine::Scene& scene) {
            MaxBridge& max = scene.CreateGameObject("Ads").AddComponent<MaxBridge>();
            auto& go = scene.CreateGameObject("PrivacySettingsButton");
            // The test never assigns the component's button field, yet later expects it to be
            // filled, so the Button has to be on the same object.
            go.AddComponent<engine::Button>();
            out = &go.AddComponent<MaxPrivacySettingsButton>();
            out->maxBridge = &max;
        });
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_TRUE(engine::Services::LoadSettingsText(R"({"log": {"ads": false}})"));
        engine::Services::ads().mutableConfiguration().consentFlowUserGeography = geography;
        Step(3);
        return out;
    }
};

TEST_F(PrivacyButtonTest, ShownOnlyInAGdprRegionAndUsableAgainAfterTheFlow) {
    for (int geography : {0, 2}) {
        MaxPrivacySettingsButton* hidden = BootWith(geography);
        EXPECT_FALSE(hidden->gameObject().activeSelf()) << geography;
    }
    MaxPrivacySettingsButton* shown = BootWith(1);
    ASSERT_TRUE(shown->gameObject().activeSelf());
    engine::Button* button = shown->button.get();
    ASSERT_NE(button, nullptr);
    // Set after the boot and its steps, so it applies to the flow opened by the press.
    engine::Services::ads().consentFlowFails = true;
    engine::Debug::StartCapture();
    button->onClick.Invoke();
    EXPECT_FALSE(button->interactable) << "one flow at a time";
    Step(2);
    const auto logged = engine::Debug::StopCapture();
    EXPECT_TRUE(button->interactable);
    ASSERT_FALSE(logged.empty());
    // rfind with position 0 is a starts-with test; the text after the error code is free to
    // change.
    EXPECT_EQ(logged.back().text.rfind("MaxPrivacySettingsButton: CMP error (1) ", 0), 0u) << logged.back().text;
}

}  // namespace
}  // namespace game
