/*
 * Drives the left-side badge column through the event bus: requests spawn plain or sale badges,
 * the system orders them in one column, and removed ones go to idle lists for reuse. A fixed
 * starting clock and stepped frames let the countdown text and the single announcement of a sale's
 * end be checked at known moments. By default the fixture answers an ended sale by removing its
 * badge, as a listener in the game could. A table test checks the remaining-time text on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveClock.h"
#include "game/ui/LeftSideBadge.h"
#include "game/ui/LeftSideUIComponent.h"
#include "game/ui/LeftSideUISystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::DateTime;

class LeftSideTest : public zx::test::EngineFixture {
protected:
    // Boot fills the record's references first. The system then hooks its events before
    // OnSetupEntity is raised, so that the announcement can reach it, and the record is already
    // attached to the entity by then.
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        SetClock(DateTime(2026, 3, 3, 10, 0, 0));
        Boot([this](engine::Scene& s) {
            engine::GameObject& column = s.CreateGameObject("Column");
            record.badgeParent = &column.AddComponent<engine::RectTransform>();
            engine::GameObject& templates = s.CreateGameObject("Templates");
            record.badgePrefab = &MakeBadge(s, templates, "Plain");
            record.saleBadgePrefab = &MakeBadge(s, templates, "Sale");
        });
        // The removal runs inside the OnEndSale call, so the system must cope with its badge lists
        // changing while it announces an end.
        bus.OnEndSale += [this](const std::string& id) {
            ended.push_back(id);
            if (removeOnEnd) bus.OnRemoveSaleBadge(id);
        };
        system.gameEvent = &bus;
        system.SetupEvents();
        entity = std::make_unique<Entity>();
        entity->AddComponent(&record);
        bus.OnSetupEntity(entity.get());
        system.StartGame();
    }
    void TearDown() override {
        // The system goes first, while the badges and the scene are still there.
        system.Destroy();
        EngineFixture::TearDown();
    }
    static LeftSideBadge& MakeBadge(engine::Scene& s, engine::GameObject& parent, const std::string& name) {
        engine::GameObject& go = s.CreateGameObject(name, &parent.transform());
        go.AddComponent<engine::RectTransform>();
        auto& badge = go.AddComponent<LeftSideBadge>();
        engine::GameObject& label = s.CreateGameObject("Text", &go.transform());
        label.AddComponent<engine::RectTransform>();
        badge.text = &label.AddComponent<engine::Text>();
        badge.button = &go.AddComponent<engine::Button>();
        return badge;
    }
    static LeftSideBadge::Parameters Params(const std::string& id, std::function<void()> onClick = nullptr) {
        return LeftSideBadge::Parameters(id, engine::Color::white(), nullptr, "SALE", std::move(onClick));
    }
    // Child order stands for the order on screen, top first. Inactive children are skipped, so a
    // removed badge kept for reuse does not count.
    std::vector<std::string> ColumnIds() const {
        std::vector<std::string> ids;
        engine::Transform& t = record.badgeParent->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i).gameObject().activeSelf())
                ids.push_back(t.GetChild(i).gameObject().GetComponent<LeftSideBadge>()->ID());
        return ids;
    }
    static DateTime Now() { return SaveClock::Now(); }

    GameEvent bus;
    LeftSideUISystem system;
    LeftSideUIComponent record;
    std::unique_ptr<Entity> entity;
    std::vector<std::string> ended;
    bool removeOnEnd = true;
};

TEST_F(LeftSideTest, BadgesSortByOrderSmallestOnTop) {
    int clicks = 0;
    bus.OnSpawnLeftBadge(Params("b", [&clicks] { ++clicks; }), 101);
    // Spawned second, but its order 100 puts it above b at 101: plain and sale badges share one
    // ordering.
    bus.OnSpawnSaleBadge(Params("a"), 100, Now().AddHours(1));
    bus.OnSpawnLeftBadge(Params("c"), 102);
    EXPECT_EQ(ColumnIds(), (std::vector<std::string>{"a", "b", "c"}));
    // The front badge a was given no click handler, so this press must do nothing and leave b's
    // counter at 0.
    record.badges.front().first->button->Press();
    EXPECT_EQ(clicks, 0);
    record.badges[1].first->button->Press();
    EXPECT_EQ(clicks, 1);

    bus.OnRemoveSaleBadge("b");  // only a plain badge carries it
    EXPECT_EQ(ColumnIds().size(), 3u);
    bus.OnRemoveLeftBadge("b");
    Step(20, 0.02f);  // the 0.25 s bounce-out ends
    EXPECT_EQ(ColumnIds(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(record.inactiveBadges.size(), 1u);
    // Order 99 is below a's 100, so the reused badge must move to the top and not keep its old
    // place.
    bus.OnSpawnLeftBadge(Params("d"), 99);
    EXPECT_TRUE(record.inactiveBadges.empty()) << "the idle plain badge is taken again";
    EXPECT_EQ(ColumnIds(), (std::vector<std::string>{"d", "a", "c"}));
}

TEST_F(LeftSideTest, AnEndedSaleBadgeRaisesOnEndSaleOnceAndCountsDownMeanwhile) {
    bus.OnSpawnSaleBadge(Params("pack"), 100, Now().AddSeconds(3.5));
    EXPECT_EQ(record.badges.front().first->text->text, "SALE") << "the request's text until the first tick";
    // About 2.4 s of the 3.5 s are left by now, and the fraction is dropped, which gives 00:02.
    Step(55, 0.02f);  // 1.1 s
    EXPECT_EQ(record.badges.front().first->text->text, "00:02");
    EXPECT_TRUE(ended.empty());
    // These 150 frames add 3 s, for a total of 4.1 s, past the end at 3.5 s.
    Step(150, 0.02f);
    EXPECT_EQ(ended, (std::vector<std::string>{"pack"}));
    EXPECT_TRUE(record.badges.empty());
    EXPECT_TRUE(record.badgesWithEndTime.empty());
    Step(100, 0.02f);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(record.inactiveSaleBadges.size(), 1u);
}

TEST_F(LeftSideTest, AnEndInThePastEndsAtTheFirstChanceAndAMovedEndReplacesTheTimer) {
    bus.OnSpawnSaleBadge(Params("late"), 100, Now().AddSeconds(-10));
    EXPECT_TRUE(ended.empty()) << "a timer never fires inside the call that schedules it";
    Step();
    EXPECT_EQ(ended, (std::vector<std::string>{"late"}));

    ended.clear();
    removeOnEnd = false;
    // No badge has this id, so the call must not start a timer; one set for 1 s would show up in
    // the ended list during the 4 s stepped below.
    bus.OnUpdateSaleBadgeEndTime("nobody", Now().AddSeconds(1));
    bus.OnSpawnSaleBadge(Params("moved"), 100, Now().AddSeconds(2));
    bus.OnUpdateSaleBadgeEndTime("moved", Now().AddSeconds(600));
    EXPECT_EQ(record.badges.front().first->text->text, "10:00");
    // 200 frames make 4 s, past the replaced end at 2 s and far short of the new one at 600 s.
    Step(200, 0.02f);  // past the first end
    EXPECT_TRUE(ended.empty()) << "only the new end announces the sale";
}

TEST(LeftSideTextTest, RemainingTimeCountsWholeMinutesDaysIncluded) {
    const DateTime now(2026, 3, 3, 10, 0, 0);
    // Minutes run past 59 and do not roll over into hours: 93784 s is 1563 * 60 + 4. Fractions of
    // a second are cut, and a remaining time of zero or less gives an empty text.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {3725, "62:05"},                          // 1 h 2 min 5 s
        {59, "00:59"},
        {59.9, "00:59"},
        {86400 + 2 * 3600 + 3 * 60 + 4, "1563:04"},  // a day is not dropped
        {86400, "1440:00"},
        {0, ""},
        {-5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeftSideUISystem::RemainingTimeText(now.AddSeconds(c.seconds), now), c.text) << c.seconds;
}

}  // namespace
}  // namespace game
