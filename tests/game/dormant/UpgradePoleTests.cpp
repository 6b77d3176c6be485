// In-world upgrade poles: the shower volume, the pooled pole with its level and costs, the buy,
// and the hand-over with a static price pole on the same entity.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/UpgradeDotPoleComponent.h"
#include "game/dormant/UpgradeDotPoleShowerSystem.h"
#include "game/dormant/UpgradeDotPoleSpawnerComponent.h"
#include "game/dormant/UpgradeDotPoleSpawnerSystem.h"
#include "game/dormant/UpgradeDotPoleSystem.h"
#include "game/machines/StaticDotPoleShowerComponent.h"
#include "game/machines/UpgradeDotPoleShowerComponent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/Upgrade_Stamina.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/services/HapticsType.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::UpgradeDotPoleComponent;

// Builds a scene with the shower, spawner and pole systems, one pole template and one upgrade, and
// turns the bus calls that a purchase or a hand-over makes into lines of log. Tests compare log as
// a whole, so both a wrong order and an extra call fail them.
class UpgradePoleTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::UpgradeDotPoleShowerSystem>());
        systems.push_back(std::make_unique<game::UpgradeDotPoleSpawnerSystem>());
        systems.push_back(std::make_unique<game::UpgradeDotPoleSystem>());
        Start(std::move(systems));
        engine::GameObject& cam = activeScene().CreateGameObject("Camera");
        cam.set_tag("MainCamera");
        cam.AddComponent<engine::Camera>();

        bolt = Item("bolt");
        nut = Item("nut");
        bolt->icon = Asset<engine::Sprite>("bolt-icon");
        upgrade = Asset<game::Upgrade_Stamina>("stamina");
        upgrade->id = "Upgrade_Stamina";
        upgrade->icon = Asset<engine::Sprite>("stamina-icon");
        // Costs stored at an index are the price of reaching that level, and the highest index is
        // the last level. A holder at level 1 therefore pays levels_Stamina[2]: 10 bolts and 2
        // nuts.
        upgrade->levels_Stamina.resize(3);
        upgrade->levels_Stamina[1].costs = {{bolt, 5}};
        upgrade->levels_Stamina[2].costs = {{bolt, 10}, {nut, 2}};
        other = Asset<game::Upgrade_Stamina>("other");
        other->levels_Stamina.resize(2);

        // Answers whether the collector can pay the full list. The first entry for an item
        // decides, a count equal to the cost is enough, an item the collector does not list counts
        // as missing, and an empty list is affordable.
        bus->DoesCollectorHaveItems = [](game::ResCollectorComponent* c, const std::vector<game::ResCount>& costs) {
            return std::all_of(costs.begin(), costs.end(), [c](const game::ResCount& cost) {
                for (const game::ResRuntime& r : c->currentItems)
                    if (r.item == cost.item) return r.count >= cost.count;
                return false;
            });
        };
        // Payment is just logged; currentItems stays as it was, so the counts after a purchase are
        // still the ones the test set.
        bus->OnDecreaseCollectorItem = [this](game::ResCollectorComponent*, game::ResItem* item, int count) {
            log.push_back("pay " + item->id + " " + std::to_string(count));
        };
        bus->OnQuest_Upgraded = [this](game::Upgrade*, int level) { log.push_back("quest " + std::to_string(level)); };
        bus->OnVibrate = [this](game::HapticsType h) { log.push_back(h == game::HapticsType::Light ? "light" : "other"); };
        bus->OnByteBrew_Event_Upgraded = [this](std::string id, int level) {
            log.push_back("analytics " + id + " " + std::to_string(level));
        };
        bus->OnStaticDotPoleShowerHide = [this](game::StaticDotPoleShowerComponent*) { log.push_back("price hide"); };
        bus->OnStaticDotPoleShowerShow = [this](game::StaticDotPoleShowerComponent*) { log.push_back("price show"); };

        // The pole template: level text, icon, a button and a cost list of rows.
        game::EntityComponent& poleHolder = Holder("UpgradePole", {}, true);
        UpgradeDotPoleComponent* pole = Add<UpgradeDotPoleComponent>(poleHolder);
        poleHolder.gameObject().AddComponent<engine::RectTransform>();
        pole->canvasGroup = &poleHolder.gameObject().AddComponent<engine::CanvasGroup>();
        pole->levelText = &Child(poleHolder, "Level").AddComponent<engine::Text>();
        pole->iconImage = &Child(poleHolder, "Icon").AddComponent<engine::Image>();
        pole->upgradeButton = &Child(poleHolder, "Buy").AddComponent<engine::Button>();
        pole->resCountParent = &Child(poleHolder, "Costs").AddComponent<engine::RectTransform>();
        pole->descParent = &Child(poleHolder, "Descs").AddComponent<engine::RectTransform>();
        engine::GameObject& row = engine::SceneManager::TemplateScene().CreateGameObject("CostRow");
        row.AddComponent<engine::RectTransform>();
        auto& rowScript = row.AddComponent<game::UpgradeDotPole_ResCount_Panel>();
        rowScript.iconImage = &row.AddComponent<engine::Image>();
        rowScript.countText = &engine::SceneManager::TemplateScene().CreateGameObject("Count", &row.transform()).AddComponent<engine::Text>();
        pole->resCountPanelPrefab = &rowScript;

        game::EntityComponent& canvas = Holder("Canvas");
        poleParent = &canvas.gameObject().AddComponent<engine::RectTransform>();
        auto* spawner = Add<game::UpgradeDotPoleSpawnerComponent>(canvas);
        // The parent and the prefab are set before Init, so the spawner has both when it is
        // initialised. ShownPole later searches this same parent.
        spawner->dotPoleParent = poleParent;
        spawner->dotPolePrefab = &poleHolder;
        Init(canvas);
    }
    // A shower for `u` at (10, 0, 0), with a static price shower on the same entity.
    game::UpgradeDotPoleShowerComponent* Shower(game::Upgrade* u, bool active) {
        game::EntityComponent& holder = Holder("Workshop", {10, 0, 0});
        Add<game::StaticDotPoleShowerComponent>(holder);
        game::UpgradeDotPoleShowerComponent* s = Add<game::UpgradeDotPoleShowerComponent>(holder);
        // Activity, upgrade, proxy and position are filled in before Init, because an active
        // shower already hides the price pole by the time this helper returns.
        s->isInitiallyActive = active;
        s->upgrade = u;
        engine::GameObject& volume = Child(holder, "Volume");
        auto& box = volume.AddComponent<engine::BoxCollider>();
        // The trigger reaches 2 units from its centre to each side, so a player at x = 10 is
        // inside and one at 0 or -10 is well outside, even with its 0.5 radius.
        box.size = {4, 4, 4};
        box.isTrigger = true;
        s->colliderProxy = &volume.AddComponent<game::ColliderTriggerProxy>();
        s->showPos = &Child(holder, "Top").transform();
        Init(holder);
        return s;
    }
    // The player at level 1 of the upgrade, holding 10 bolts and `nuts` nuts.
    engine::Transform& Player(int nuts) {
        game::EntityComponent& holder = Holder("Player", {0, 0, 0});
        holder.gameObject().AddComponent<engine::SphereCollider>().radius = 0.5f;
        holder.components.emplace_back(std::make_unique<game::UpgradeHolderComponent>());
        // The holder owns the component; upgrades is a plain pointer to it, through which the
        // tests read the level.
        upgrades = static_cast<game::UpgradeHolderComponent*>(holder.components.back().get());
        upgrades->upgrades = {game::UpgradeHolderComponent::UpgradeRuntime(upgrade, 1)};
        collector = Add<game::ResCollectorComponent>(holder);
        Init(holder);
        collector->currentItems = {{bolt, 10}, {nut, nuts}};
        return holder.transform();
    }
    // Looks through the children of the spawner's parent for the first active one that has an
    // entity, and returns its pole. Inactive children are passed over because a hidden pole is
    // switched off at the end of its hiding time; null means that no pole is showing.
    UpgradeDotPoleComponent* ShownPole() {
        for (int i = 0; i < poleParent->transform().childCount(); ++i) {
            engine::GameObject& go = poleParent->transform().GetChild(i).gameObject();
            if (!go.activeSelf()) continue;
            auto* holder = go.GetComponent<game::EntityComponent>();
            if (auto* e = holder ? holder->owner() : nullptr) return e->GetComponent<UpgradeDotPoleComponent>();
        }
        return nullptr;
    }
    std::vector<std::pair<std::string, bool>> Costs(UpgradeDotPoleComponent* pole) {
        std::vector<std::pair<std::string, bool>> out;
        engine::Transform& parent = pole->resCountParent->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* row = parent.GetChild(i).gameObject().GetComponent<game::UpgradeDotPole_ResCount_Panel>();
            // White means the player holds enough of that item, so the bool reads as affordable.
            // Each child of the cost parent has to be a cost row for this to work.
            out.emplace_back(row->countText->text, row->countText->color == engine::Color(1, 1, 1, 1));
        }
        return out;
    }

    game::ResItem* bolt = nullptr;
    game::ResItem* nut = nullptr;
    game::Upgrade_Stamina* upgrade = nullptr;
    game::Upgrade_Stamina* other = nullptr;
    engine::RectTransform* poleParent = nullptr;
    game::UpgradeHolderComponent* upgrades = nullptr;
    game::ResCollectorComponent* collector = nullptr;
};

TEST_F(UpgradePoleTest, APoleShowsTheLevelAndColoursCostsByWhatThePlayerHolds) {
    game::UpgradeDotPoleShowerComponent* shower = Shower(upgrade, true);
    EXPECT_EQ(log, std::vector<std::string>{"price hide"}) << "an active shower hides the price pole";
    log.clear();
    engine::Transform& player = Player(1);
    player.set_position({10, 0, 0});
    Run(0.1f);
    UpgradeDotPoleComponent* pole = ShownPole();
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(shower->currentDotPole, pole);
    // The holder stores level 1 and the text shows one more. The cost rows below come from index
    // 2, the level a purchase would reach.
    EXPECT_EQ(pole->levelText->text, "LVL 2");
    EXPECT_EQ(pole->iconImage->sprite, upgrade->icon);
    EXPECT_TRUE(pole->upgradeButton->gameObject().activeSelf());
    EXPECT_TRUE(pole->canvasGroup->interactable);
    EXPECT_EQ(Costs(pole), (std::vector<std::pair<std::string, bool>>{{"10", true}, {"2", false}}))
        << "10 bolts held exactly: white; one nut short: red";
    // Showing the upgrade pole hides the price pole once more, although activation had done so
    // before log was cleared.
    EXPECT_EQ(log, std::vector<std::string>{"price hide"});

    // One nut of the two needed refuses the whole purchase. The later comparison of log, which
    // holds no pay line, shows that the bolts were not taken either.
    pole->upgradeButton->onClick.Invoke();
    EXPECT_EQ(upgrades->upgrades[0].level, 1) << "not enough nuts: nothing bought";

    player.set_position({-10, 0, 0});
    Run(0.1f);
    // Leaving cuts the link, brings back the price pole and blocks clicks within 0.1 s, while the
    // object stays active. The further 0.6 s brings the total to 0.7 s, past the hiding time, and
    // by then the pole has also let go of its target.
    EXPECT_EQ(shower->currentDotPole, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"price hide", "price show"}));
    EXPECT_FALSE(pole->canvasGroup->interactable);
    EXPECT_TRUE(pole->owner()->sceneObject->activeSelf()) << "hiding takes half a second";
    Run(0.6f);
    EXPECT_FALSE(pole->owner()->sceneObject->activeSelf());
    EXPECT_EQ(pole->targetPos.get(), nullptr);
}

TEST_F(UpgradePoleTest, BuyingTakesTheCostsAndRaisesTheLevelUpToLvlMax) {
    Shower(upgrade, true);
    engine::Transform& player = Player(2);
    player.set_position({10, 0, 0});
    Run(0.1f);
    UpgradeDotPoleComponent* pole = ShownPole();
    ASSERT_NE(pole, nullptr);
    log.clear();

    // The cap is asked about the level to be reached: 2 > 1 refuses, whereas the current level 1
    // would have passed. The player can afford the costs here, so the cap alone is the cause.
    bus->IsUpgradeAboveMaxInCurrentMap = [](game::Upgrade*, int level) { return level > 1; };
    pole->upgradeButton->onClick.Invoke();
    EXPECT_EQ(upgrades->upgrades[0].level, 1) << "the map caps it below the next level";
    EXPECT_TRUE(log.empty());

    // An unbound cap handler counts as no cap, so the same click now goes through.
    bus->IsUpgradeAboveMaxInCurrentMap = nullptr;
    pole->upgradeButton->onClick.Invoke();
    EXPECT_EQ(upgrades->upgrades[0].level, 2);
    // Payments come first, in the order of the cost list, and the three notices follow. Quest and
    // analytics both report the new level 2, not the level before the purchase.
    EXPECT_EQ(log, (std::vector<std::string>{"pay bolt 10", "pay nut 2", "quest 2", "light", "analytics Upgrade_Stamina 2"}));
    EXPECT_EQ(pole->levelText->text, "LVL MAX");
    EXPECT_FALSE(pole->upgradeButton->gameObject().activeSelf());
    Step(1);
    EXPECT_TRUE(Costs(pole).empty()) << "no costs at the last level";
}

TEST_F(UpgradePoleTest, AHolderWithoutTheUpgradeAndAnInactiveShowerShowNothing) {
    // The player's holder lists the stamina upgrade and not this one, so entering the volume finds
    // no level to show.
    game::UpgradeDotPoleShowerComponent* foreign = Shower(other, true);
    engine::Transform& player = Player(2);
    player.set_position({10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(foreign->currentDotPole, nullptr);
    EXPECT_EQ(ShownPole(), nullptr);

    // The player leaves first because the next shower stands at the same spot; with the player
    // outside, the log lines below come from activation and not from a pole being shown.
    player.set_position({-10, 0, 0});
    Run(0.1f);
    log.clear();
    game::UpgradeDotPoleShowerComponent* idle = Shower(upgrade, false);
    EXPECT_TRUE(log.empty());
    // An inactive shower left the price pole alone at Init. Switching it on hides that pole and
    // switching it off brings it back, with no player needed.
    bus->OnActivateUpgradeDotPoleShower(idle);
    EXPECT_EQ(log, std::vector<std::string>{"price hide"});
    bus->OnDeactivateUpgradeDotPoleShower(idle);
    EXPECT_EQ(log, (std::vector<std::string>{"price hide", "price show"}));
}

}  // namespace
