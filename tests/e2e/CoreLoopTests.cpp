#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ShippedGame.h"
#include "engine/core/Transform.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/Slotter.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerComponent.h"

namespace zx::test {
namespace {

constexpr const char* kTouches = "content/demo/touches.json";

// Models of the item that have landed on the hero's back.
int Stacked(game::GameEvent& bus, const char* id) {
    game::ResCollectorComponent* collector = bus.GetPlayerResCollector ? bus.GetPlayerResCollector() : nullptr;
    game::ResDropDisplayerComponent* stack = nullptr;
    if (!collector || !collector->owner()->TryGetComponent(stack) || !stack->slotter) return 0;
    int n = 0;
    for (const auto& m : stack->currentModels) {
        const engine::Transform* slot = m.EntityModel()->transform->parent();
        if (m.ResItem_ && m.ResItem_->ID() == id && slot && slot->parent() == &stack->slotter->transform()) ++n;
    }
    return n;
}

game::ResConverterComponent* Converter(game::GameEvent& bus, const char* id) {
    if (!bus.GetAllResConverters) return nullptr;
    for (game::ResConverterComponent* c : bus.GetAllResConverters())
        if (c && c->id == id) return c;
    return nullptr;
}

bool AnyBuildingBuilt(game::GameEvent& bus) {
    if (!bus.GetAllBuildings) return false;
    for (game::BuildingComponent* b : bus.GetAllBuildings()) {
        if (!b) continue;
        game::BuildingBuilderComponent* builder = nullptr;
        if (b->owner()->TryGetComponent(builder) && builder->isBuilt) return true;
    }
    return false;
}

// When each step of the loop was first seen, in seconds of game time (-1: never).
struct Milestones {
    float trashCollected = -1, grinderPaid = -1, moneyCollected = -1, buildingBuilt = -1, recyclerActive = -1,
          cleared = -1, nextGroupLoaded = -1;
    int maxTrash = 0, maxStacked = 0, maxMoney = 0, progress = 0, clears = 0;
    std::string endGroup;
    int endClearCount = 0, endMoney = 0;
    float endX = 0, endZ = 0;
};

void Mark(float& at, bool now, float t) {
    if (now && at < 0) at = t;
}

// Plays the demo touch script on a fresh save for `seconds` and notes the loop's steps.
Milestones PlayDemo(const std::string& dirName, float seconds) {
    ShippedGame game(FreshDataDir(dirName), kTouches);
    Milestones m;
    EXPECT_TRUE(game.RunUntilStarted());
    // Empty once its scene has gone: each load (a travel, a move on) has a new bus.
    engine::Ref<game::GameManager> subscribed;
    // Game time: the touch script runs on it, whatever number of frames the start-up took.
    while (engine::Time::time() < seconds) {
        game.Frame();
        const float t = engine::Time::time();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        if (!bus) continue;
        if (!subscribed && m.cleared < 0) {
            subscribed = game.Host();
            bus->OnIncreaseProgress += [&m](int increment) { m.progress += increment; };
            bus->OnClearCurrentMapGroup += [&m] { ++m.clears; };
        }
        const int trash = Carried(*bus, "trash_bottle");
        const int money = Carried(*bus, "money");
        m.maxTrash = std::max(m.maxTrash, trash);
        m.maxStacked = std::max(m.maxStacked, Stacked(*bus, "trash_bottle"));
        Mark(m.trashCollected, trash >= 5, t);
        Mark(m.grinderPaid, m.trashCollected >= 0 && trash == 0 && SceneLoaded("Scrapyard"), t);
        Mark(m.moneyCollected, money > 0, t);
        m.maxMoney = std::max(m.maxMoney, money);
        Mark(m.buildingBuilt, AnyBuildingBuilt(*bus) && SceneLoaded("Scrapyard"), t);
        game::ResConverterComponent* recycler = Converter(*bus, "recycler");
        Mark(m.recyclerActive, recycler && recycler->isActive && SceneLoaded("Scrapyard"), t);
        Mark(m.cleared, m.clears > 0, t);
        Mark(m.nextGroupLoaded, SceneLoaded("Harbour") && !SceneLoaded("Scrapyard"), t);
    }
    if (game::SaveData* save = game.Save()) {
        m.endGroup = save->CurrentMapGroupID().value_or("");
        m.endClearCount = save->GetTotalClearCount();
        for (const auto& r : save->Res())
            if (r.ID() == "money") m.endMoney = r.Count();
    }
    if (game::GameEvent* bus = game.Bus(); bus && bus->GetPlayer && bus->GetPlayer()) {
        engine::Vector3 p = bus->GetPlayer()->owner()->transform->position();
        m.endX = p.x;
        m.endZ = p.z;
    }
    return m;
}

// The demo touch script plays the first group's loop from a fresh save: trash is collected and
// paid into the grinder, its money collected and paid into the workshop, which completes and
// starts its recycler; the progress reaches the maximum, the group clears and the harbour loads.
TEST(CoreLoop, TheDemoScriptPlaysTheFirstGroupToItsClearAndTheNextGroupLoads) {
    const Milestones m = PlayDemo("zx_e2e_loop", 56.0f);
    EXPECT_GE(m.trashCollected, 0) << "trash collected";
    EXPECT_EQ(m.maxStacked, m.maxTrash) << "every bottle carried is shown on the hero's back";
    EXPECT_GT(m.grinderPaid, m.trashCollected) << "the grinder took the trash";
    EXPECT_GT(m.moneyCollected, m.grinderPaid) << "its money was collected";
    EXPECT_GT(m.buildingBuilt, m.moneyCollected) << "the workshop was paid and built";
    EXPECT_GE(m.recyclerActive, m.buildingBuilt) << "the workshop's machine started";
    EXPECT_EQ(m.progress, 100);
    EXPECT_GE(m.cleared, m.buildingBuilt);
    EXPECT_EQ(m.clears, 1);
    EXPECT_GT(m.nextGroupLoaded, m.cleared);

    // The save file of the new run holds the new group, the clear and the money.
    ShippedGame again(zx::test::DataDir("zx_e2e_loop"));
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_EQ(again.Save()->CurrentMapGroupID().value_or(""), "g1");
    EXPECT_EQ(again.Save()->GetTotalClearCount(), 1);
    int money = 0;
    for (const auto& r : again.Save()->Res())
        if (r.ID() == "money") money = r.Count();
    EXPECT_EQ(money, m.endMoney);
    EXPECT_GT(money, 0);
}

std::string SaveBytes(const std::string& dirName) {
    std::ifstream in(zx::test::DataDir(dirName) / "vt_zx_sd.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same script from the same device time gives the same end state and the same save bytes
// (the new player's id included) on every run, over the whole tour: travel, three clears and
// the wrap.
TEST(CoreLoop, TheDemoScriptEndsInTheSameStateOnEveryRun) {
    const engine::DateTime start(2026, 3, 14, 9, 30, 0);
    engine::DeviceClock::SetLocal(start);
    const Milestones a = PlayDemo("zx_e2e_loop_a", 250.0f);
    engine::DeviceClock::SetLocal(start);
    const Milestones b = PlayDemo("zx_e2e_loop_b", 250.0f);
    engine::DeviceClock::ResetToSystem();
    const std::string bytes = SaveBytes("zx_e2e_loop_a");
    EXPECT_NE(bytes.find(R"("lastLoginDate":{"y":2026,"mo":3,"d":14,"h":9,"m":3)"), std::string::npos)
        << "saved at the set device time: " << bytes.substr(0, 300);
    EXPECT_NE(bytes.find(R"("player":{"id":")"), std::string::npos) << bytes.substr(0, 300);
    EXPECT_EQ(bytes, SaveBytes("zx_e2e_loop_b"));
    EXPECT_EQ(a.endGroup, "g1");
    EXPECT_EQ(a.endClearCount, 3);
    EXPECT_EQ(a.endGroup, b.endGroup);
    EXPECT_EQ(a.endClearCount, b.endClearCount);
    EXPECT_EQ(a.endMoney, b.endMoney);
    EXPECT_FLOAT_EQ(a.endX, b.endX);
    EXPECT_FLOAT_EQ(a.endZ, b.endZ);
    EXPECT_FLOAT_EQ(a.buildingBuilt, b.buildingBuilt);
    EXPECT_FLOAT_EQ(a.nextGroupLoaded, b.nextGroupLoaded);
}

}  // namespace
}  // namespace zx::test
