#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/runtime/Time.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameManager.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/save/SaveData.h"
#include "game/shop/CollectionPack.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

struct Raise {
    float at;
    int amount;
};

engine::GameObject* InHarbour(std::string_view root, std::string_view rest) {
    engine::Scene* harbour = engine::SceneManager::GetSceneByName("Harbour");
    if (!harbour) return nullptr;
    for (const auto& r : harbour->roots())
        if (r->name() == root) {
            engine::Transform* t = r->transform().Find(rest);
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// The record of the entity converted from the Harbour object at `path` below `root`.
template <class T>
T* HarbourRecord(std::string_view root, std::string_view path) {
    engine::GameObject* go = InHarbour(root, path);
    auto* holder = go ? go->GetComponent<game::EntityComponent>() : nullptr;
    T* record = nullptr;
    if (holder && holder->owner()) holder->owner()->TryGetComponent(record);
    return record;
}

using ScreenID = game::UpgradeScreenUIComponent::UpgradeScreenUIID;

// The shipped tour in the Harbour: it picks up treasures and pays them into the grinder, whose
// queue opens their packs one by one, pays the estate, which then produces by the map's estate
// rule (2 every 4 s, not its own 1 every 5 s), and the map group clears through its machines: the
// progress that the warehouse line adds for the crates it is paid is what completes it.
TEST(DemoTour, TheHarbourGrinderOpensThePaidTreasuresAndTheMachinesCompleteTheClear) {
    ShippedGame game(FreshDataDir("zx_e2e_harbour_machines"), "content/demo/touches.json");
    std::vector<Raise> raises, estate;
    std::vector<std::string> packs;
    int paidTreasures = 0;
    float clearedAt = -1.0f;
    float estateClosedAt = -1.0f, estateOpenedAt = -1.0f, estatePaidAt = -1.0f, plotsOpenedAt = -1.0f;
    engine::Ref<game::GameManager> seen;
    while (engine::Time::time() < 180.0f && clearedAt < 0.0f) {
        game.Frame();
        if (!game.Started()) continue;
        const std::string group = game.Save()->CurrentMapGroupID().value_or("");
        if (!seen) {
            seen = game.Host();
            if (group == "g1") {
                game::GameEvent& bus = *game.Bus();
                bus.OnIncreaseProgress += [&raises](int n) { raises.push_back({engine::Time::time(), n}); };
                bus.OnMultipleConvert += [&estate](game::ResConverterComponent* c, int n) {
                    if (c && c->id == "estate") estate.push_back({engine::Time::time(), n});
                };
                bus.OnStartPayingToConvertTreasure += [&paidTreasures](game::ResConverterTreasureComponent*,
                                                                       game::ResItem*) { ++paidTreasures; };
                bus.OnOpenCollectionPackFromTreasure += [&packs](game::CollectorComponent*, game::CollectionPack* pack,
                                                                 const std::vector<game::ResCount>&, engine::Sprite*) {
                    packs.push_back(pack->name());
                };
            }
        }
        if (group == "g1" && game.Save()->GetTotalClearCount() == 2) clearedAt = engine::Time::time();
        if (group != "g1") continue;
        // The estate's plot is closed until the hero walks through its gate, and opens before
        // anything is paid into it.
        if (auto* pay = HarbourRecord<game::BuildingTransactorComponent>("EstateBay", "Estate")) {
            if (estateClosedAt < 0.0f && !pay->isDetectable) estateClosedAt = engine::Time::time();
            if (estateOpenedAt < 0.0f && pay->isDetectable) estateOpenedAt = engine::Time::time();
            if (estatePaidAt < 0.0f && !pay->prices.empty() && pay->prices.front().paidCount > 0)
                estatePaidAt = engine::Time::time();
        }
        if (auto* plot = HarbourRecord<game::BuildingTransactorComponent>("EstateBay", "Estate/PlotNorth");
            plot && plot->isDetectable && plotsOpenedAt < 0.0f)
            plotsOpenedAt = engine::Time::time();
    }
    ASSERT_GT(clearedAt, 0.0f) << "the Harbour clears";
    EXPECT_GT(estateClosedAt, 0.0f) << "the estate starts closed";
    EXPECT_GT(estateOpenedAt, estateClosedAt) << "the gate opens it";
    EXPECT_GT(estatePaidAt, estateOpenedAt) << "and it is paid once open";
    // Its completion finishes its garden and opens the two cottage plots beside it.
    auto* garden = HarbourRecord<game::BuildingBuilderComponent>("EstateBay", "Estate/Garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_TRUE(garden->isBuilt);
    EXPECT_TRUE(InHarbour("EstateBay", "Estate/Garden/Beds")->activeSelf());
    EXPECT_TRUE(InHarbour("EstateBay", "Estate/Garden/Fence")->activeSelf());
    EXPECT_GT(plotsOpenedAt, estatePaidAt);
    for (const char* plot : {"Estate/PlotNorth", "Estate/PlotSouth"}) {
        auto* pay = HarbourRecord<game::BuildingTransactorComponent>("EstateBay", plot);
        ASSERT_NE(pay, nullptr) << plot;
        EXPECT_TRUE(pay->isDetectable) << plot;
        EXPECT_FALSE(pay->IsAllPaid()) << plot;
        EXPECT_TRUE(InHarbour("EstateBay", std::string(plot) + "/PayPoint/Circle")->activeSelf()) << plot;
    }
    EXPECT_EQ(paidTreasures, 2) << "both treasures lying in the yard";
    EXPECT_EQ(packs, (std::vector<std::string>{"packs/treasure_chest", "packs/treasure_chest"}));
    ASSERT_GE(estate.size(), 2u) << "the paid estate produces";
    for (size_t i = 0; i < estate.size(); ++i) {
        EXPECT_EQ(estate[i].amount, 2) << i;
        if (i > 0) {
            EXPECT_NEAR(estate[i].at - estate[i - 1].at, 4.0f, 0.05f) << i;
        }
    }
    // The packer's and the warehouse's completions, five paid crates through the warehouse line,
    // and the cleaned polluted area, which completes the 100: without the crates it stops at 75.
    std::vector<int> amounts;
    for (const Raise& r : raises) amounts.push_back(r.amount);
    EXPECT_EQ(amounts, (std::vector<int>{40, 25, 5, 5, 5, 5, 5, 10}));
}

// The Harbour's machines as the tour plays them: standing in the packer's output area opens the
// machine upgrade screen until the hero walks on; while paid treasures wait the camera turns to
// the grinder's mouth for a while and back to the hero; and each treasure ground glows and throws
// giblets from its grinding animation.
TEST(DemoTour, TheHarbourMachinesOpenTheirUpgradeScreenTurnTheCameraAndGrindWithGibletsAndGlow) {
    ShippedGame game(FreshDataDir("zx_e2e_harbour_presentation"), "content/demo/touches.json");
    std::vector<ScreenID> shown, hidden;
    bool screenOpen = false;
    std::vector<engine::Transform*> turns;
    std::vector<float> turnDurations;
    int backToHero = 0;
    std::vector<size_t> giblets;
    std::vector<float> lastPlayed;
    int glows = 0;
    bool glowing = false;
    engine::Ref<game::GameManager> seen;
    engine::Ref<game::GrinderAnimator> grinder;
    while (engine::Time::time() < 160.0f) {
        game.Frame();
        if (!game.Started()) continue;
        const std::string group = game.Save()->CurrentMapGroupID().value_or("");
        if (!seen) {
            seen = game.Host();
            if (group == "g1") {
                game::GameEvent& bus = *game.Bus();
                bus.OnShowUpgradeScreenUI += [&shown](ScreenID id) { shown.push_back(id); };
                bus.OnHideUpgradeScreenUI += [&hidden](ScreenID id) { hidden.push_back(id); };
                bus.OnChangeCameraTarget += [&turns, &turnDurations](engine::Transform* target, float duration) {
                    turns.push_back(target);
                    turnDurations.push_back(duration);
                };
                bus.OnChangeCameraTargetToPlayer += [&backToHero] { ++backToHero; };
            }
        }
        if (group != "g1") continue;
        if (engine::GameObject* screen = FindInBase("Canvas", "UpgradeScreenMachine"))
            screenOpen = screenOpen || screen->GetComponent<engine::Canvas>()->enabled();
        if (!grinder)
            if (engine::GameObject* blades = InHarbour("TreasureYard", "TreasureGrinder/Blades"))
                grinder.reset(blades->GetComponent<game::GrinderAnimator>());
        if (!grinder) continue;
        lastPlayed.resize(grinder->gibletRuntimes.size(), 0.0f);
        for (size_t i = 0; i < lastPlayed.size(); ++i)
            if (grinder->gibletRuntimes[i].LastPlayedTime != lastPlayed[i]) {
                lastPlayed[i] = grinder->gibletRuntimes[i].LastPlayedTime;
                giblets.push_back(i);
            }
        const bool lit = grinder->glow && grinder->glow->color.a > 0.0f;
        if (lit && !glowing) ++glows;
        glowing = lit;
    }
    EXPECT_EQ(shown, (std::vector<ScreenID>{ScreenID::Machine_A}));
    ASSERT_FALSE(hidden.empty()) << "walking on hides the screen";
    EXPECT_EQ(hidden.front(), ScreenID::Machine_A);
    EXPECT_TRUE(screenOpen);

    engine::GameObject* mouth = InHarbour("TreasureYard", "TreasureGrinder/Mouth");
    ASSERT_NE(mouth, nullptr);
    ASSERT_FALSE(turns.empty()) << "the camera turns to the grinder while treasures wait";
    for (size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(turns[i], &mouth->transform()) << i;
        EXPECT_FLOAT_EQ(turnDurations[i], 3.0f) << "4 s before the opening times 0.75";
    }
    EXPECT_EQ(backToHero, static_cast<int>(turns.size())) << "and back to the hero each time";

    EXPECT_EQ(glows, 2) << "one glow for each treasure ground";
    // The grinding animation throws giblets twice, 0.4 s apart: the effects take turns.
    EXPECT_EQ(giblets, (std::vector<size_t>{0, 1, 0, 1}));
}

}  // namespace
}  // namespace zx::test
