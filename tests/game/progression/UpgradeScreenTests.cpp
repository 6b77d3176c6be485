/*
 * Checks the upgrade screen from its record down to the text on its button, driven by bus events,
 * pointer input and passing time. StartWithScreen makes the player before the screen and starts
 * the game last, so the screen finds a holder that owns the upgrade. From then on a change of
 * money reaches the button at a periodic refresh, while a purchase refreshes it directly. A press
 * leads either to a paid purchase or, when the screen offers it, to an advertisement whose reward
 * buys the sub-level. Showing, hiding and the pad are tested on the same kind of screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/progression/UpgradeScreenButton.h"
#include "game/progression/UpgradeScreenUIComponent.h"
#include "game/progression/UpgradeScreenUIShowerComponent.h"
#include "game/progression/UpgradeScreenUIShowerSystem.h"
#include "game/progression/UpgradeScreenUISystem.h"
#include "game/progression/UpgradeFixture.h"

namespace upgradetest {
namespace {

using ScreenID = game::UpgradeScreenUIComponent::UpgradeScreenUIID;
using State = game::UpgradeScreenButton::EnabledState;
using MenuID = game::MenuButtonsUIComponent::MenuButtonsUIID;

// Borrowed pointers into the scene and the screen's entity; after a reload they have to be taken
// from a new MakeScreen.
struct ScreenParts {
    game::UpgradeScreenUIComponent* record = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventTrigger* closeButton = nullptr;
    game::UpgradeScreenButton_ListStyle* button = nullptr;
    engine::Button* uiButton = nullptr;
    engine::Text* level = nullptr;
    engine::Text* price = nullptr;
    engine::Text* desc = nullptr;
    engine::GameObject* free = nullptr;
    engine::GameObject* bg = nullptr;
};

class UpgradeScreenTest : public UpgradeFixture {
protected:
    void AddSystems(std::vector<std::unique_ptr<game::AGameSystem>>& systems) override {
        UpgradeFixture::AddSystems(systems);
        systems.push_back(std::make_unique<game::UpgradeScreenUISystem>());
        systems.push_back(std::make_unique<game::UpgradeScreenUIShowerSystem>());
    }

    void StartWithScreen(ScreenID id = ScreenID::Zarvex,
                         game::UpgradeScreenUIComponent::InitialActiveMode mode =
                             game::UpgradeScreenUIComponent::InitialActiveMode::Active) {
        StartGame();
        // Subscribed before the screen exists, so notices sent during its set-up are recorded too.
        // A Reload makes a new bus, and these handlers are not put on it.
        bus->OnShowMenuButtonNotif += [this](MenuID id) { dots.push_back("show " + std::to_string(int(id))); };
        bus->OnHideMenuButtonNotif += [this](MenuID id) { dots.push_back("hide " + std::to_string(int(id))); };
        bus->OnHideAllFullscreenUIs += [this] { bus->OnHideUpgradeScreenUIs(); };
        MakePlayer();
        screen = MakeScreen(id, mode);
        master->StartGame();
    }

    ScreenParts MakeScreen(ScreenID id, game::UpgradeScreenUIComponent::InitialActiveMode mode) {
        ScreenParts p;
        engine::GameObject& root = activeScene().CreateGameObject("UpgradeScreen");
        p.canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        engine::GameObject& close = activeScene().CreateGameObject("Close", &root.transform());
        p.closeButton = &close.AddComponent<engine::EventTrigger>();
        engine::GameObject& b = activeScene().CreateGameObject("Button", &root.transform());
        // Woken once its references are set, as a loaded scene wakes it.
        b.SetActive(false);
        p.uiButton = &b.AddComponent<engine::Button>();
        auto text = [&](const char* name) {
            return &activeScene().CreateGameObject(name, &b.transform()).AddComponent<engine::Text>();
        };
        engine::Text* title = text("Title");
        p.level = text("Level");
        p.price = text("Price");
        p.desc = text("Desc");
        p.free = &activeScene().CreateGameObject("Free", &b.transform());
        p.bg = &activeScene().CreateGameObject("Bg", &b.transform());
        p.button = &b.AddComponent<game::UpgradeScreenButton_ListStyle>();
        p.button->titleText = title;
        p.button->levelText = p.level;
        p.button->priceText = p.price;
        p.button->descText = p.desc;
        p.button->freeText = p.free;
        p.button->bg = p.bg;
        p.button->button = p.uiButton;
        b.SetActive(true);
        auto& holder = root.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::UpgradeScreenUIComponent>();
        record->canvas = p.canvas;
        record->canvasGroup = root.GetComponent<engine::CanvasGroup>();
        record->upgradeScreenUIID = id;
        record->initialActiveMode = mode;
        record->hideButtons = {p.closeButton};
        record->upgradeButtons.push_back({p.button, maxCapacity, nullptr, nullptr});
        // A button of an upgrade that no holder owns is dropped at start.
        record->upgradeButtons.push_back({p.button, Asset<game::Upgrade_MaxCapacity>("unowned"), nullptr, nullptr});
        holder.components.emplace_back(std::move(record));
        Initialize(holder);
        // The record was moved into the holder, so its address is read back from the entity.
        p.record = holder.owner()->GetComponent<game::UpgradeScreenUIComponent>();
        return p;
    }

    // Past the next refresh tick.
    void Tick() { Step(55, 0.02f); }
    // The screen hides on pointer down, so no release or click has to follow.
    void Close() {
        engine::PointerEventData e;
        screen.closeButton->OnPointerDown(e);
    }

    ScreenParts screen;
    std::vector<std::string> dots;
};

TEST_F(UpgradeScreenTest, TheButtonShowsEnabledAtExactlyThePriceAndCannotAffordOneBelow) {
    StartWithScreen();
    ASSERT_EQ(screen.record->upgradeButtons.size(), 1u);
    // Exactly the price of one sub-level, which pins the comparison as "at least", not "more
    // than".
    GiveMoney(100);
    // Tick runs 55 steps of 0.02 s, 1.1 s in total, because money alone does not refresh the
    // button.
    Tick();
    EXPECT_EQ(screen.button->currentEnabledState, State::Enabled);
    EXPECT_TRUE(screen.uiButton->interactable);
    // The label counts from one: runtime level 0 reads LVL 1.
    EXPECT_EQ(screen.level->text, "LVL 1");
    EXPECT_EQ(screen.price->text, "100");
    EXPECT_TRUE(screen.price->gameObject().activeSelf());
    EXPECT_FALSE(screen.free->activeSelf());
    EXPECT_TRUE(screen.bg->activeSelf());
    EXPECT_EQ(dots.back(), "show 0");

    // A collector change shows at the next tick, not at once.
    bus->OnDecreaseCollectorItem(collector, money, 1);
    // The player now has 99, yet the state still comes from the last refresh.
    EXPECT_EQ(screen.button->currentEnabledState, State::Enabled);
    Tick();
    // The hero's screen offers no advertisement until it has been closed once.
    EXPECT_EQ(screen.button->currentEnabledState, State::CannotAffordNotInteractable);
    EXPECT_FALSE(screen.uiButton->interactable);
    EXPECT_FALSE(screen.free->activeSelf());
    EXPECT_EQ(dots.back(), "hide 0");

    // One show and close unlocks the advertisement for this screen. The money stays at 99, so the
    // change from not interactable to interactable comes from that alone.
    bus->OnShowUpgradeScreenUI(ScreenID::Zarvex);
    Close();
    bus->OnUpdateAllUpgradeButtons();
    Tick();
    EXPECT_EQ(screen.button->currentEnabledState, State::CannotAffordInteractable);
    EXPECT_TRUE(screen.uiButton->interactable);
    EXPECT_TRUE(screen.free->activeSelf());
    EXPECT_EQ(screen.price->color, screen.button->priceTextCannotAffordColor);
}

TEST_F(UpgradeScreenTest, AMachineScreenOffersTheAdvertisementAtOnce) {
    StartWithScreen(ScreenID::Machine_A);
    // No money was given and the screen was never opened or closed, so here the offer follows from
    // the screen's id.
    Tick();
    EXPECT_EQ(screen.button->currentEnabledState, State::CannotAffordInteractable);
    // Machine screens leave the menu dot alone.
    EXPECT_TRUE(dots.empty());
}

TEST_F(UpgradeScreenTest, APressBuysASubLevelAndRefreshesItsScreenAtOnce) {
    StartWithScreen();
    GiveMoney(150);
    Tick();
    // 150 - 100 leaves 50, short of the next 100. The state has to follow without a Tick, unlike
    // after a plain change of money.
    screen.uiButton->onClick.Invoke();
    EXPECT_EQ(Runtime()->SubLevel(), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(screen.button->currentEnabledState, State::CannotAffordNotInteractable);
}

TEST_F(UpgradeScreenTest, AtTheMapsMaximumTheButtonReadsMaxAndCannotBePressed) {
    StartWithScreen();
    GiveMoney(1000);
    // Level 1 is now above the map's maximum, so level 0 counts as the last one, even though the
    // asset goes up to level 3 and the money would do.
    probe->maxLevel = 0;
    Tick();
    EXPECT_EQ(screen.button->currentEnabledState, State::Max);
    EXPECT_EQ(screen.level->text, "LVL MAX");
    EXPECT_FALSE(screen.price->gameObject().activeSelf());
    EXPECT_FALSE(screen.uiButton->interactable);
    EXPECT_FALSE(screen.bg->activeSelf());
    EXPECT_EQ(screen.desc->text, "");
}

TEST_F(UpgradeScreenTest, ShowingAndHidingKeepTheCanvasOnForASecondAfterTheHide) {
    StartWithScreen();
    // Active means that the screen may be shown; the canvas stays off until it is.
    EXPECT_FALSE(screen.canvas->enabled());
    bus->OnShowUpgradeScreenUI(ScreenID::Zarvex);
    EXPECT_TRUE(screen.record->isShowing);
    EXPECT_TRUE(screen.canvas->enabled());
    EXPECT_TRUE(save->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownMagnetUpgradeUIOnce));

    bus->OnHideUpgradeScreenUI(ScreenID::Zarvex);
    EXPECT_FALSE(screen.record->isShowing);
    // 25 steps are 0.5 s, inside the second for which the canvas outlasts the hide.
    Step(25, 0.02f);
    EXPECT_TRUE(screen.canvas->enabled());
    // Showing again within the second cancels the pending switch-off.
    bus->OnShowUpgradeScreenUI(ScreenID::Zarvex);
    // 1.2 s would be enough for the first hide to switch the canvas off, had it stayed pending.
    Step(60, 0.02f);
    EXPECT_TRUE(screen.canvas->enabled());

    bus->OnHideUpgradeScreenUIs();
    Step(60, 0.02f);
    EXPECT_FALSE(screen.canvas->enabled());
    EXPECT_TRUE(save->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasHiddenMagnetUpgradeUIOnce));
}

TEST_F(UpgradeScreenTest, AnInactiveScreenCannotBeShownUntilActivated) {
    StartWithScreen(ScreenID::Machine_B, game::UpgradeScreenUIComponent::InitialActiveMode::HasOpenedOnce);
    bus->OnShowUpgradeScreenUI(ScreenID::Machine_B);
    // The show event is ignored without an error, so a caller has to activate the screen first.
    EXPECT_FALSE(screen.record->isShowing);
    bus->OnActivateUpgradeScreenUI(ScreenID::Machine_B);
    bus->OnShowUpgradeScreenUI(ScreenID::Machine_B);
    EXPECT_TRUE(screen.record->isShowing);
    EXPECT_TRUE(save->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownMachineBUpgradeUIOnce));

    // A screen shown once starts active.
    Reload();
    // The reload dropped the scene and its objects, so both are made again. The master's StartGame
    // is not called this time: the saved flag takes effect as the screen's entity is set up.
    MakePlayer();
    screen = MakeScreen(ScreenID::Machine_B, game::UpgradeScreenUIComponent::InitialActiveMode::HasOpenedOnce);
    EXPECT_TRUE(screen.record->isActive);
}

TEST_F(UpgradeScreenTest, ThePadOpensTheScreenForThePlayersBodyOnceASecondAndClosesItOnExit) {
    StartWithScreen();
    engine::GameObject& pad = activeScene().CreateGameObject("Pad");
    pad.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& proxy = pad.AddComponent<game::ColliderTriggerProxy>();
    auto& holder = pad.AddComponent<game::EntityComponent>();
    auto record = std::make_unique<game::UpgradeScreenUIShowerComponent>();
    record->colliderProxy = &proxy;
    holder.components.emplace_back(std::move(record));
    Initialize(holder);
    // 1.2 s pass before the first contact, longer than the pad's one second between openings.
    Step(60, 0.02f);

    // The magnet belongs to the player as well, but the pad opens for the body collider, not for
    // this one.
    engine::Collider& magnet = *collector->collider->Collider();
    proxy.OnTriggerEnter(magnet);
    EXPECT_FALSE(screen.record->isShowing);
    proxy.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(screen.record->isShowing);
    proxy.OnTriggerExit(*playerCollider);
    EXPECT_FALSE(screen.record->isShowing);
    // No time has passed since the opening, so this contact is ignored; after 55 steps, 1.1 s, the
    // next one opens the screen again.
    proxy.OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(screen.record->isShowing);
    Step(55, 0.02f);
    proxy.OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(screen.record->isShowing);
}

TEST_F(UpgradeScreenTest, TheAdvertisementPathBuysTheSubLevelForFreeOnlyWhenItPaysOut) {
    StartWithScreen(ScreenID::Machine_A);
    std::vector<std::string> analytics;
    std::function<void()> reward;
    bus->OnByteBrew_Event_Reward += [&](std::string id, std::string desc) { analytics.push_back("ask " + id + " " + desc); };
    bus->OnByteBrew_Event_RewardReceived += [&](std::string id, std::string desc) {
        analytics.push_back("got " + id + " " + desc);
    };
    // Keeps the callback instead of paying at once, which lets the test look at the state between
    // the press and the reward.
    bus->OnMax_ShowRewardedAds += [&](std::function<void()> onReward) { reward = std::move(onReward); };
    // 40 is below the price of 100, so the press takes the advertisement path.
    GiveMoney(40);
    Tick();
    ASSERT_EQ(screen.button->currentEnabledState, State::CannotAffordInteractable);

    screen.uiButton->onClick.Invoke();
    EXPECT_EQ(analytics, (std::vector<std::string>{"ask Upgrade Upgrade_MaxCapacity"}));
    EXPECT_EQ(Runtime()->SubLevel(), 0) << "nothing before the advertisement pays";
    // Calling an empty std::function throws, so the test stops here if no advertisement was asked
    // for.
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(Runtime()->SubLevel(), 1);
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(analytics.back(), "got Upgrade Upgrade_MaxCapacity");
}

}  // namespace
}  // namespace upgradetest
