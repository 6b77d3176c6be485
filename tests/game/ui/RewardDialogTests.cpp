/*
 * Drives two overlays over the bus: a reward dialog that grants its reward when Get is pressed,
 * and a sticker message that hides by itself. The dialog shows one request at a time; a tap runs
 * the reward, starts the fade, and later either the canvas goes off or the next waiting request
 * appears. The sticker fixture builds on the dialog fixture, which has already started both
 * systems. Times are counted in default steps of 1/60 s, so the frame numbers in the tests are
 * durations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/StickerOverlayUIComponent.h"
#include "game/ui/StickerOverlayUISystem.h"
#include "game/ui/YouGetUIComponent.h"
#include "game/ui/YouGetUISystem.h"
#include "UIFixture.h"

namespace game {
namespace {

class RewardDialogTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        // Pointer state is static, so it is cleared before the fixture starts and again after it
        // ends.
        engine::EventSystem::Reset();
        UIFixture::SetUp();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<YouGetUISystem>());
        systems.push_back(std::make_unique<StickerOverlayUISystem>());
        Start(std::move(systems));
        // Both sounds go into one list, so the tests can check their order as well as their
        // number.
        bus->OnPlaySFXClick += [this] { sounds.push_back("click"); };
        bus->OnPlaySFXComplete += [this] { sounds.push_back("complete"); };

        // The Get button is 200 x 100 at the centre of a 1080 x 1920 screen: (440..640, 910..1010).
        engine::GameObject& root = activeScene().CreateGameObject("YouGet");
        root.AddComponent<engine::RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
        group = &root.AddComponent<engine::CanvasGroup>();
        // The dialog shows and hides itself through this animator flag, so the controller has to
        // declare it as a Bool under the name the dialog uses.
        engine::AnimatorControllerParameter show;
        show.name = YouGetUIComponent::Parameter_Show;
        show.type = engine::AnimatorControllerParameterType::Bool;
        controller.parameters = {show};
        // Called after the parameters are filled in, and before the animator is given the
        // controller.
        controller.OnLoaded();
        animator = &root.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &controller;
        engine::GameObject& get = activeScene().CreateGameObject("Get", &root.transform());
        auto& rt = get.AddComponent<engine::RectTransform>();
        rt.sizeDelta = {200, 100};
        get.AddComponent<engine::Image>();
        button = &get.AddComponent<engine::Button>();
        // These texts lie at the same centre as the button and are created after it. They do not
        // take pointer hits, so a tap there reaches Get.
        auto text = [&](const char* name) {
            engine::GameObject& go = activeScene().CreateGameObject(name, &root.transform());
            go.AddComponent<engine::RectTransform>();
            auto& t = go.AddComponent<engine::Text>();
            t.raycastTarget = false;
            return &t;
        };
        auto record = std::make_unique<YouGetUIComponent>();
        record->canvas = canvas;
        record->animator = animator;
        record->canvasGroup = group;
        record->getButtons = {button};
        // Two texts for one title: the dialog has to write to every entry, and the first test
        // reads both.
        record->titleTexts = {text("Title"), text("Shadow")};
        record->countText = text("Count");
        engine::GameObject& iconObject = activeScene().CreateGameObject("Icon", &root.transform());
        iconObject.AddComponent<engine::RectTransform>();
        record->iconImage = &iconObject.AddComponent<engine::Image>();
        record->iconImage->raycastTarget = false;
        Holder(root, std::move(record));
        // The system's component is set by the Holder call above, so it must not be read earlier.
        dialog = static_cast<YouGetUISystem*>(master->systems[2].get())->component;
    }
    void TearDown() override {
        UIFixture::TearDown();
        engine::EventSystem::Reset();
    }

    // The reward action only notes the title, so the log shows which rewards ran, in what order
    // and how often. It keeps the log's address, so the vector must live until the request is
    // finished.
    YouGetShowParameters Request(const std::string& title, int count, std::vector<std::string>* log) {
        return YouGetShowParameters(title, &icon, count, [log, title] { log->push_back(title); });
    }
    // Press and release each get their own frame, so the interface sees the button go down before
    // it comes up. The point is the centre of Get and assumes a 1080 x 1920 screen.
    void Tap() {
        engine::PointerDriver::Press({540, 960});
        Step();
        engine::PointerDriver::Release();
        Step();
    }

    // Requests and animator hold addresses of these two members, so they have to live as long as
    // the fixture.
    engine::Sprite icon;
    engine::AnimatorController controller;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Animator* animator = nullptr;
    engine::Button* button = nullptr;
    YouGetUIComponent* dialog = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(RewardDialogTest, ShowsTheRewardAndGrantsItOnGetOnly) {
    ASSERT_NE(dialog, nullptr);
    // Binding leaves the dialog hidden and lets touches through to whatever lies behind it.
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(group->blocksRaycasts);
    std::vector<std::string> granted;
    bus->OnShowYouGetUI(Request("Diamonds", 1500, &granted));
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(animator->GetBool(YouGetUIComponent::Parameter_Show));
    EXPECT_EQ(dialog->titleTexts[0]->text, "Diamonds");
    EXPECT_EQ(dialog->titleTexts[1]->text, "Diamonds");
    EXPECT_EQ(dialog->iconImage->sprite, &icon);
    // Large counts are shortened: 1500 becomes 1.5 thousand.
    EXPECT_EQ(dialog->countText->text, "x1.5K");
    EXPECT_EQ(sounds, (std::vector<std::string>{"complete"}));
    // Half a second without a touch, to show that time alone does not grant the reward.
    Step(30);
    EXPECT_TRUE(granted.empty()) << "nothing is granted before Get";

    // A recorded touch presses Get; a second tap right after reaches nothing.
    engine::InputSystem::Current().Play(engine::TouchScript::Parse(R"({"touches": [
        {"time": 0.0, "position": [540, 960], "down": true},
        {"time": 0.05, "position": [540, 960], "down": false},
        {"time": 0.1, "position": [540, 960], "down": true},
        {"time": 0.15, "position": [540, 960], "down": false}]})"));
    // 20 frames are about 0.33 s, enough to play the script's 0.15 s with both taps, yet too short
    // for the canvas to go off.
    Step(20);
    EXPECT_EQ(granted, (std::vector<std::string>{"Diamonds"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"complete", "click"}));
    EXPECT_FALSE(button->interactable);
    // Touches are let through as soon as the fade begins, not when the canvas goes off.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(animator->GetBool(YouGetUIComponent::Parameter_Show));
    EXPECT_TRUE(canvas->enabled()) << "the canvas stays on while the dialog fades";
    Step(90);
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(RewardDialogTest, ASecondRequestWaitsItsTurnAndBothRewardsRunOnce) {
    std::vector<std::string> granted;
    bus->OnShowYouGetUI(Request("Coins", 1, &granted));
    bus->OnShowYouGetUI(Request("Pack", 3, &granted));
    // The second request is kept and must not overwrite what the player is looking at.
    EXPECT_EQ(dialog->titleTexts[0]->text, "Coins") << "the first reward stays on screen";
    EXPECT_EQ(dialog->countText->text, "") << "a count of 1 shows no count";
    Tap();
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins"}));
    Tap();  // during the fade: nothing to take yet
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins"}));
    // 100 frames, about 1.7 s, cover the fade. The waiting request is then shown in place of
    // switching the canvas off.
    Step(100);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(dialog->titleTexts[0]->text, "Pack");
    EXPECT_EQ(dialog->countText->text, "x3");
    // The first Get disabled the button, so the next show has to enable it again or the second
    // reward could not be taken.
    EXPECT_TRUE(button->interactable);
    Tap();
    // A second tap right after Get must not run the reward again.
    Tap();
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins", "Pack"}));
    Step(100);
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(RewardDialogTest, AShowDuringTheFadeKeepsTheDialogOn) {
    std::vector<std::string> granted;
    bus->OnShowYouGetUI(Request("Coins", 2, &granted));
    Tap();
    Step(60);  // 1 s after Get
    // No icon, a count of 0 and no action: a request may leave all of these empty.
    bus->OnShowYouGetUI(YouGetShowParameters("Gift", nullptr, 0, nullptr));
    // Now about 2 s after Get. The other tests show that 100 frames are enough for the canvas to
    // go off, so an old timer still running would have fired by now.
    Step(60);
    EXPECT_TRUE(canvas->enabled()) << "the pending canvas-off was cancelled";
    // With no action to run, the log stays as it was and the dialog just closes.
    Tap();  // a request without a reward only hides
    EXPECT_EQ(granted, (std::vector<std::string>{"Coins"}));
    Step(100);
    EXPECT_FALSE(canvas->enabled());
}

TEST_F(RewardDialogTest, ARemovedDialogSystemLeavesNoHandlerOnItsButtons) {
    std::vector<std::string> granted;
    bus->OnShowYouGetUI(Request("Coins", 2, &granted));
    // Ownership passes to the test, so the system is destroyed by the reset below while the button
    // and the scene live on.
    std::unique_ptr<AGameSystem> removed = master->RemoveSystem(master->systems[2].get());
    ASSERT_NE(removed, nullptr);
    removed.reset();
    button->Press();  // would reach the freed system through the button's listener
    EXPECT_TRUE(granted.empty());
    // The one sound comes from showing the dialog. A click here would mean that the press still
    // reached a handler.
    EXPECT_TRUE(sounds == std::vector<std::string>{"complete"});
}

class StickerTest : public RewardDialogTest {
protected:
    void SetUp() override {
        // The base has to go first: it starts the sticker system and creates the master that is
        // used below.
        RewardDialogTest::SetUp();
        engine::GameObject& root = activeScene().CreateGameObject("Sticker");
        stickerCanvas = &root.AddComponent<engine::Canvas>();
        stickerAnimator = &root.AddComponent<engine::Animator>();
        auto record = std::make_unique<StickerOverlayUIComponent>();
        record->canvas = stickerCanvas;
        record->animator = stickerAnimator;
        record->stickerImages = {&activeScene().CreateGameObject("A", &root.transform()).AddComponent<engine::Image>()};
        record->text = &activeScene().CreateGameObject("T", &root.transform()).AddComponent<engine::Text>();
        // Three stickers against two messages leave two complete pairs, and the third sticker must
        // never come up.
        record->congratsStickers = {&stickers[0], &stickers[1], &stickers[2]};
        // Virtual so that a derived fixture can supply another list. The call is made from SetUp,
        // after construction, so the override is the one that runs.
        record->congratsMessages = Messages();
        // 3 s equal 180 default steps, the number behind the waits in the test below.
        record->autoHideDuration = 3.0f;
        Holder(root, std::move(record));
        overlay = static_cast<StickerOverlayUISystem*>(master->systems[3].get())->component;
    }
    virtual std::vector<std::string> Messages() const { return {"Great!", "Awesome!"}; }

    engine::Sprite stickers[3];
    engine::Canvas* stickerCanvas = nullptr;
    engine::Animator* stickerAnimator = nullptr;
    StickerOverlayUIComponent* overlay = nullptr;
};

TEST_F(StickerTest, StickersCycleOverCompletePairsAndHideAfterTheLastShow) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(stickerCanvas->enabled());
    std::vector<int> shown;
    // With two pairs the index goes 0, 1 and then wraps to 0. The five shows come in one frame, so
    // a new one replaces the last without waiting for it to hide.
    for (int i = 0; i < 5; ++i) {
        bus->OnShowCongratsStickerOverlayUI();
        shown.push_back(overlay->currentCongratsIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0})) << "the third sticker has no message";
    EXPECT_EQ(overlay->stickerImages[0]->sprite, &stickers[0]);
    EXPECT_EQ(overlay->text->text, "Great!");
    EXPECT_TRUE(stickerCanvas->enabled());
    EXPECT_TRUE(stickerAnimator->enabled());

    Step(120);  // 2 s
    bus->OnShowCongratsStickerOverlayUI();
    // 210 frames have passed since the first shows, more than 180, but only 90 since the latest
    // one.
    Step(90);  // 3.5 s after the first show, 1.5 s after the second
    EXPECT_TRUE(stickerCanvas->enabled()) << "the second show restarted the hide timer";
    // 185 frames after the latest show, just over the 180 of the hide time.
    Step(95);
    EXPECT_FALSE(stickerCanvas->enabled());
    // The animator is switched off along with the canvas, as it was switched on with it.
    EXPECT_FALSE(stickerAnimator->enabled());
}

class StickerWithoutMessagesTest : public StickerTest {
protected:
    // With no messages there is no complete pair, although all three stickers are still set.
    std::vector<std::string> Messages() const override { return {}; }
};

TEST_F(StickerWithoutMessagesTest, AShowWithNoCompletePairDoesNothing) {
    bus->OnShowCongratsStickerOverlayUI();
    // The index stays at -1. The show has to stop before choosing a pair, since there is no count
    // to wrap around.
    EXPECT_EQ(overlay->currentCongratsIndex, -1);
    EXPECT_FALSE(stickerCanvas->enabled());
}

}  // namespace
}  // namespace game
