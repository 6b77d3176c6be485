/*
 * Checks which of the four menu buttons are shown, what a press raises and what is stored in the
 * save. Each test prepares the save and the first-map switch, then starts the system, which
 * receives the record through an entity announced on the bus. Reveal commands go in through the
 * bus and come out as active buttons, an enabled canvas and tutorial flags, while presses come out
 * as words in an ordered log. One test sends the save through its file and starts a second system
 * on the result; another follows the animator parameters behind fingers and notification dots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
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
            // The buttons are left active, and this is the authored state that the test past the
            // first group compares with.
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& b = s.CreateGameObject("Button" + std::to_string(i), &root.transform());
                b.AddComponent<engine::RectTransform>();
                *slots[i] = &b.AddComponent<engine::Button>();
            }
        });
        // Each handler logs one word, so a test can check both which events a press raises and
        // their order. IsFirstMap reads the member when called, so a test can change it before
        // Start.
        bus.OnShowMapsUI += [this] { log.push_back("maps"); };
        bus.OnPlaySFXClick = [this] { log.push_back("click"); };
        bus.OnDeactivatePlayerMove = [this] { log.push_back("freeze"); };
        bus.IsFirstMap = [this] { return firstMap; };
    }

    // Kept apart from SetUp so that a test can first fill the save, switch firstMap or attach
    // animators. The events are hooked before OnSetupEntity is raised, so that the system can hear
    // it, and the save is loaded before StartGame.
    void Start() {
        system.gameEvent = &bus;
        system.SetupEvents();
        system.Load(save);
        entity = std::make_unique<Entity>();
        entity->AddComponent(&record);
        bus.OnSetupEntity(entity.get());
        system.StartGame();
    }
    // The id's number is the index into the slots, so the array must follow the order of the
    // enumeration. The id must be one of the four: the 7 used in a test below would read past the
    // end.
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

    // The reveal writes into the same save object that was given to Load, so its maps flag joins
    // the shop flag and the count below is 2.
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
    // Maps is visible here without a reveal command, so no flag may be written for it.
    EXPECT_FALSE(save.Tutorial().HasTutorial(Flag::HasShownMapsUIOnce));
}

TEST_F(MenuButtonsTest, TheMapsButtonOpensTheMapsScreenWithAClick) {
    firstMap = false;
    Start();
    record.mapsButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "maps"}));
    log.clear();
    record.collectionButton->Press();
    // The collection press plays no click sound, and its opening leaves no word because this test
    // adds no handler to OnShowCollectionUI.
    EXPECT_EQ(log, (std::vector<std::string>{"freeze"}));
}

TEST_F(MenuButtonsTest, AShownButtonIsRecordedAndShownAgainAfterAReloadThroughTheSaveFile) {
    Start();
    for (ID id : {ID::UpgradeMagnet, ID::Collection, ID::Shop, ID::Maps}) EXPECT_FALSE(Active(id));
    bus.OnShowMenuButton(ID::Shop);
    EXPECT_TRUE(Active(ID::Shop));
    EXPECT_TRUE(save.Tutorial().HasTutorial(Flag::HasShownShopUIOnce));

    // The round trip yields a separate save object, so the flag checked next comes from the stored
    // data and not from the first object's memory.
    auto next = zx::test::ThroughTheFile(save);
    ASSERT_TRUE(next->Tutorial().HasTutorial(Flag::HasShownShopUIOnce));
    // The old system must let go of the bus before the new one hooks on, or both could answer the
    // events raised below.
    system.Destroy();
    // The second system gets the same record, so what the first one switched on must be switched
    // off by hand; otherwise the last checks would pass even if the new system did nothing.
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
    // The shop gives click and then shop, with no freeze; the collection gives its opening and
    // then freeze, with no click.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "shop", "collection", "freeze"}));
    EXPECT_EQ(bus.GetCollectionButton(), record.collectionButton.get());
}

// Each button's animator carries its finger and its notification dot: the dot commands touch the
// dot only, a click clears the dot of the collection, shop and maps buttons (the collection's
// before its screen opens) and only the upgrade button's click clears its finger.
TEST_F(MenuButtonsTest, NotificationDotsAndFingersFollowTheirCommandsAndClicks) {
    // The controller is built by hand with both Bool parameters and two states. The layer is
    // copied when it is assigned, so its states must be added before that, and OnLoaded runs once
    // parameters and layers are in place.
    engine::AnimatorController controller;
    for (const char* name : {MenuButtonsUIComponent::Parameter_Finger, MenuButtonsUIComponent::Parameter_Notif}) {
        engine::AnimatorControllerParameter p;
        p.name = name;
        p.type = engine::AnimatorControllerParameterType::Bool;
        controller.parameters.push_back(p);
    }
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    for (const char* name : {"idle", MenuButtonsUIComponent::Animation_Click}) {
        engine::AnimatorState state;
        state.name = name;
        base.states.push_back(state);
    }
    controller.layers = {base};
    controller.OnLoaded();
    const engine::Ref<engine::Button>* slots[] = {&record.upgradeMagnetButton, &record.collectionButton,
                                                  &record.shopButton, &record.mapsButton};
    // The animators are attached before Start, so they already exist when the entity is announced.
    for (const auto* slot : slots)
        (*slot)->gameObject().AddComponent<engine::Animator>().runtimeAnimatorController = &controller;
    auto animator = [&slots](ID id) { return (*slots[static_cast<int>(id)])->gameObject().GetComponent<engine::Animator>(); };
    auto dot = [&](ID id) { return animator(id)->GetBool(MenuButtonsUIComponent::Parameter_Notif); };
    auto finger = [&](ID id) { return animator(id)->GetBool(MenuButtonsUIComponent::Parameter_Finger); };
    Start();
    // Starts as true so that the check below also fails if the collection's event is not raised at
    // all. The handler samples the dot at the moment of opening.
    bool dotWhenCollectionOpened = true;
    bus.OnShowCollectionUI += [&] { dotWhenCollectionOpened = dot(ID::Collection); };

    bus.OnShowMenuButtonWithTutorial(ID::Maps);
    bus.OnShowMenuButtonNotif(ID::Maps);
    EXPECT_TRUE(dot(ID::Maps));
    EXPECT_TRUE(finger(ID::Maps)) << "the dot leaves the finger as it was";
    EXPECT_FALSE(dot(ID::Shop));
    bus.OnHideMenuButtonNotif(ID::Maps);
    EXPECT_FALSE(dot(ID::Maps));
    EXPECT_TRUE(Active(ID::Maps)) << "the dot commands leave the button shown";

    // Each button enters its press with both finger and dot on, maps getting back the dot hidden
    // above, so whatever is off afterwards was cleared by a click.
    for (ID id : {ID::UpgradeMagnet, ID::Collection, ID::Shop, ID::Maps}) {
        bus.OnShowMenuButtonWithTutorial(id);
        bus.OnShowMenuButtonNotif(id);
        (*slots[static_cast<int>(id)])->Press();
    }
    EXPECT_FALSE(dotWhenCollectionOpened) << "the dot is cleared before the collection opens";
    EXPECT_FALSE(dot(ID::Collection));
    EXPECT_FALSE(dot(ID::Shop));
    EXPECT_FALSE(dot(ID::Maps));
    EXPECT_TRUE(dot(ID::UpgradeMagnet)) << "the upgrade click leaves its dot";
    EXPECT_FALSE(finger(ID::UpgradeMagnet));
    EXPECT_TRUE(finger(ID::Collection));
    EXPECT_TRUE(finger(ID::Shop));
    EXPECT_TRUE(finger(ID::Maps));
    // No frame is stepped between the press and this check, so the click state must already be
    // current when the press returns. Layer 0 is the single Base layer.
    EXPECT_TRUE(animator(ID::UpgradeMagnet)->GetCurrentAnimatorStateInfo(0).IsName(MenuButtonsUIComponent::Animation_Click));
}

TEST_F(MenuButtonsTest, TheMenuStaysHiddenUntilAButtonShows) {
    // With an empty save on the first group no button is revealed, so nothing switches the canvas
    // on.
    Start();
    EXPECT_FALSE(record.canvas->enabled());
    EXPECT_FALSE(record.isShowing);
}

}  // namespace
}  // namespace game
