#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/ui/MenuButtonsUISystem.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"

namespace game {
namespace {

using ID = MenuButtonsUIComponent::MenuButtonsUIID;
using Flag = SaveData::OneTimeTutorialFixedID;

class MenuButtonsTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        Boot([this](engine::Scene& s) {
            engine::GameObject& root = s.CreateGameObject("Menu");
            root.AddComponent<engine::RectTransform>();
            record.canvas = &root.AddComponent<engine::Canvas>();
            engine::Ref<engine::Button>* slots[] = {&record.upgradeMagnetButton, &record.collectionButton,
                                                    &record.shopButton, &record.mapsButton};
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& b = s.CreateGameObject("Button" + std::to_string(i), &root.transform());
                b.AddComponent<engine::RectTransform>();
                *slots[i] = &b.AddComponent<engine::Button>();
            }
        });
        bus.OnShowMapsUI += [this] { log.push_back("maps"); };
        bus.OnPlaySFXClick = [this] { log.push_back("click"); };
        bus.OnDeactivatePlayerMove = [this] { log.push_back("freeze"); };
        bus.IsFirstMap = [this] { return firstMap; };
    }

    void Start() {
        system.gameEvent = &bus;
        system.SetupEvents();
        system.Load(save);
        entity = std::make_unique<Entity>();
        entity->AddComponent(&record);
        bus.OnSetupEntity(entity.get());
        system.StartGame();
    }
    bool Active(ID id) const {
        const engine::Ref<engine::Button>* slots[] = {&record.upgradeMagnetButton, &record.collectionButton,
                                                      &record.shopButton, &record.mapsButton};
        return (*slots[static_cast<int>(id)])->gameObject().activeSelf();
    }

    GameEvent bus;
    SaveData save;
    MenuButtonsUISystem system;
    MenuButtonsUIComponent record;
    std::unique_ptr<Entity> entity;
    bool firstMap = true;
    std::vector<std::string> log;
};

TEST_F(MenuButtonsTest, OnTheFirstGroupOnlyRevealedButtonsShowAndARevealIsKept) {
    save.Tutorial().AddTutorial(Flag::HasShownShopUIOnce);
    Start();
    EXPECT_FALSE(Active(ID::UpgradeMagnet));
    EXPECT_FALSE(Active(ID::Collection));
    EXPECT_TRUE(Active(ID::Shop));
    EXPECT_FALSE(Active(ID::Maps));
    EXPECT_TRUE(record.canvas->enabled()) << "showing the shop button enabled the menu";

    bus.OnShowMenuButton(ID::Maps);
    EXPECT_TRUE(Active(ID::Maps));
    EXPECT_TRUE(save.Tutorial().HasTutorial(Flag::HasShownMapsUIOnce));
    bus.OnShowMenuButton(ID::Maps);
    EXPECT_EQ(save.Tutorial().OneTimeTutorialFixedIDs().size(), 2u) << "no duplicate flag";
    bus.OnShowMenuButton(static_cast<ID>(7));  // outside the enumeration: nothing
    EXPECT_EQ(save.Tutorial().OneTimeTutorialFixedIDs().size(), 2u);
}

TEST_F(MenuButtonsTest, PastTheFirstGroupTheUpgradeButtonShowsAndTheOthersStayAsAuthored) {
    firstMap = false;
    Start();
    EXPECT_TRUE(record.canvas->enabled());
    EXPECT_TRUE(Active(ID::UpgradeMagnet));
    EXPECT_TRUE(Active(ID::Maps));
    EXPECT_FALSE(save.Tutorial().HasTutorial(Flag::HasShownMapsUIOnce));
}

TEST_F(MenuButtonsTest, TheMapsButtonOpensTheMapsScreenWithAClick) {
    firstMap = false;
    Start();
    record.mapsButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "maps"}));
    log.clear();
    record.collectionButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"freeze"}));
}

TEST_F(MenuButtonsTest, AShownButtonIsRecordedAndShownAgainAfterAReloadThroughTheSaveFile) {
    Start();
    for (ID id : {ID::UpgradeMagnet, ID::Collection, ID::Shop, ID::Maps}) EXPECT_FALSE(Active(id));
    bus.OnShowMenuButton(ID::Shop);
    EXPECT_TRUE(Active(ID::Shop));
    EXPECT_TRUE(save.Tutorial().HasTutorial(Flag::HasShownShopUIOnce));

    auto next = zx::test::ThroughTheFile(save);
    ASSERT_TRUE(next->Tutorial().HasTutorial(Flag::HasShownShopUIOnce));
    system.Destroy();
    record.shopButton->gameObject().SetActive(false);  // the scene comes back as authored
    record.canvas->set_enabled(false);
    MenuButtonsUISystem again;
    again.gameEvent = &bus;
    again.SetupEvents();
    again.Load(*next);
    bus.OnSetupEntity(entity.get());
    again.StartGame();
    EXPECT_TRUE(Active(ID::Shop));
    EXPECT_FALSE(Active(ID::Maps));
    EXPECT_TRUE(record.canvas->enabled());
}

TEST_F(MenuButtonsTest, EachButtonOpensItsScreen) {
    Start();
    std::vector<int> upgradeScreens;
    bus.OnShowUpgradeScreenUI += [&upgradeScreens](UpgradeScreenUIComponent::UpgradeScreenUIID id) {
        upgradeScreens.push_back(static_cast<int>(id));
    };
    bus.OnShowShopUI += [this] { log.push_back("shop"); };
    bus.OnShowCollectionUI += [this] { log.push_back("collection"); };
    bus.OnShowMenuButton(ID::UpgradeMagnet);
    record.upgradeMagnetButton->Press();
    EXPECT_EQ(upgradeScreens, (std::vector<int>{0}));
    EXPECT_EQ(log, (std::vector<std::string>{"click", "freeze"}));
    log.clear();
    bus.OnShowMenuButton(ID::Shop);
    record.shopButton->Press();
    bus.OnShowMenuButton(ID::Collection);
    record.collectionButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "shop", "collection", "freeze"}));
    EXPECT_EQ(bus.GetCollectionButton(), record.collectionButton.get());
}

TEST_F(MenuButtonsTest, TheMenuStaysHiddenUntilAButtonShows) {
    Start();
    EXPECT_FALSE(record.canvas->enabled());
    EXPECT_FALSE(record.isShowing);
}

}  // namespace
}  // namespace game
