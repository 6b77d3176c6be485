#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceCore.h"
#include "game/services/MaxBridge.h"
#include "game/services/TenjinBridge.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class TenjinBridgeTest : public zx::test::EngineFixture {
protected:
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
    Step(4);
    EXPECT_EQ(client().connectCount(), 1);
    EXPECT_TRUE(client().optedIn()) << "GDPR region";
    EXPECT_TRUE(client().usingSettingsKey());
    EXPECT_TRUE(client().subscribedToAdImpressions());

    runtime().SetApplicationPause(true);
    EXPECT_EQ(client().connectCount(), 1) << "going to the background does not connect";
    runtime().SetApplicationPause(false);
    EXPECT_EQ(client().connectCount(), 2);
    for (const auto& call : client().log().calls())
        EXPECT_EQ(call.detail.find("ATTRIBUTIONKEY"), std::string::npos) << "no key in the record: " << call.op;
}

TEST_F(TenjinBridgeTest, WithoutAnAdBridgeItConnectsAtOnceWithoutOptIn) {
    BootWith(false, 2);
    Step(1);
    EXPECT_EQ(client().connectCount(), 1);
    EXPECT_FALSE(client().optedIn());
}

}  // namespace
}  // namespace game
