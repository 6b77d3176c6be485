/*
 * Checks which vibration patterns reach the device's vibrator service when the vibrate event is
 * raised on a bus. The fixture boots an empty scene, marks a vibrator as present and connects the
 * system to a bus of its own. The tests raise events there and read the service's recorded
 * vibrations back as plain patterns. API level and vibrator presence are shared service state, so
 * they are set before the raise that depends on them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/services/DeviceServices.h"
#include "game/framework/GameEvent.h"
#include "game/services/HapticsSystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Pattern = std::vector<std::int64_t>;

class HapticsTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        engine::Services::vibrator().present = true;
        system.gameEvent = &bus;
        system.SetupEvents();
    }
    void TearDown() override {
        system.OnDestroy();
        EngineFixture::TearDown();
    }
    std::vector<Pattern> Made() const {
        std::vector<Pattern> out;
        for (const auto& v : engine::Services::vibrator().vibrations()) out.push_back(v.pattern);
        return out;
    }

    // Declared before the system: members are destroyed in reverse order, so the bus outlives its
    // subscriber.
    GameEvent bus;
    HapticsSystem system;
};

TEST_F(HapticsTest, DurationsFollowTheApiLevel) {
    // Patterns follow Android's waveform form, alternating pause and vibration in milliseconds:
    // {0, 60, 50, 60} starts at once, runs 60, rests 50 and runs 60 again.
    struct Case {
        int api;
        HapticsType type;
        std::vector<Pattern> made;
    } cases[] = {
        {28, HapticsType::Light, {{0, 40}}},
        {28, HapticsType::Medium, {{0, 60}}},
        {28, HapticsType::Success, {{0, 60, 50, 60}}},
        {28, HapticsType::Tiny, {}},
        {27, HapticsType::Light, {{0, 10}}},
        {27, HapticsType::Medium, {{0, 20}}},
        {27, HapticsType::Success, {{0, 20, 50, 20}}},
        {27, HapticsType::Tiny, {}},
        {34, static_cast<HapticsType>(7), {}},
    };
    for (const Case& c : cases) {
        // The service keeps the vibrations of earlier cases, so the first `before` entries are cut
        // off below and just this case's remain.
        const size_t before = engine::Services::vibrator().vibrations().size();
        engine::Services::device().apiLevel = c.api;
        bus.OnVibrate(c.type);
        std::vector<Pattern> made = Made();
        made.erase(made.begin(), made.begin() + static_cast<long>(before));
        EXPECT_EQ(made, c.made) << "api " << c.api << " type " << static_cast<int>(c.type);
    }
    ASSERT_FALSE(engine::Services::vibrator().vibrations().empty());
    EXPECT_EQ(engine::Services::vibrator().vibrations()[2].repeat, -1) << "the success pattern plays once";
}

TEST_F(HapticsTest, TheSwitchAndAMissingVibratorSilenceEveryRaise) {
    engine::Services::device().apiLevel = 34;
    bus.OnSetVibration(false);
    bus.OnVibrate(HapticsType::Medium);
    EXPECT_TRUE(Made().empty());
    bus.OnSetVibration(true);
    bus.OnVibrate(HapticsType::Medium);
    EXPECT_EQ(Made().size(), 1u) << "switching on takes effect on the next raise";

    engine::Services::vibrator().present = false;
    engine::Services::vibrator().log().Clear();
    bus.OnVibrate(HapticsType::Light);
    // Still the one Medium vibration from above: clearing the log leaves the recorded vibrations
    // in place.
    EXPECT_EQ(Made().size(), 1u);
    EXPECT_FALSE(engine::Services::vibrator().log().Has("Vibrate")) << "no call reaches a device without a vibrator";
}

}  // namespace
}  // namespace game
