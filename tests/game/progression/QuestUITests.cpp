/*
 * Plays the quest flow and the quest bar together, from a collected item to the text, animation,
 * flying icons and credit that follow. SetUp builds the scene by hand and hands its parts to a
 * QuestUIComponent; StartQuests then adds the quests and starts the game, so each test must call
 * it before using the bar. Tests raise bus events, step frames with Seconds and read the widgets,
 * or send QuestUIData straight to the bar with no quest behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/QuestUIComponent.h"
#include "game/progression/QuestUISystem.h"
#include "game/ui/FlyingIconAnimator.h"
#include "game/ui/UIFixture.h"
#include "QuestFixture.h"

namespace game {
namespace {

using State = QuestUISystem::AnimationState;

// The quest flow and the bar on one bus, the bar's scene objects built by hand: an animator
// whose base layer starts "hidden" and whose layer 1 can "beat", the texts, the fill and a
// flying-icon player with a plain icon template.
class QuestUITest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        money.id = "money";
        trash.id = "trash";
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<QuestSystem>());
        systems.push_back(std::make_unique<QuestUISystem>());
        Start(std::move(systems));
        // The index relies on the fixture placing two systems ahead of the two passed in. The cast
        // is unchecked, so a change in that order has to be matched here.
        ui = static_cast<QuestUISystem*>(master->systems[3].get());
        bus->OnIncreaseCollectorItem += [this](ResCollectorComponent*, ResItem* item, int n) {
            credits.push_back(item->id + " " + std::to_string(n));
        };
        bus->OnPlaySFXComplete += [this] { sounds.push_back("complete"); };
        bus->OnPlaySFXGetMoney += [this] { sounds.push_back("money"); };

        engine::Scene& s = activeScene();
        engine::GameObject& cameraObject = s.CreateGameObject("Main Camera");
        // The tag is what lets Camera::main find this camera, which the world point test needs.
        cameraObject.set_tag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().set_position({0.0f, 10.0f, -10.0f});
        rig.Build(s, {});
        bus->GetPlayer = [this] { return &rig.player; };

        // The bar reports its state through this integer, and StateValue reads it back by the same
        // name. No transitions are added to the controller, so setting the integer gives no path
        // between states by itself.
        engine::AnimatorControllerParameter state;
        state.name = "int_state";
        state.type = engine::AnimatorControllerParameterType::Int;
        controller.parameters = {state};
        engine::AnimatorControllerLayer base, beat;
        base.name = "Base";
        for (const char* name : {"hidden", "idle", "completed"}) {
            engine::AnimatorState st;
            st.name = name;
            base.states.push_back(st);
        }
        beat.name = "Beat";
        beat.defaultWeight = 1.0f;
        for (const char* name : {"none", "beat"}) {
            engine::AnimatorState st;
            st.name = name;
            beat.states.push_back(st);
        }
        // The layers are copied in here, so later edits to base or beat would have no effect.
        // Their order fixes the indexes the tests query: 0 for the bar's state, 1 for the beat.
        controller.layers = {base, beat};
        controller.OnLoaded();

        engine::GameObject& bar = s.CreateGameObject("QuestBar");
        bar.AddComponent<engine::RectTransform>().sizeDelta = {600.0f, 100.0f};
        animator = &bar.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &controller;
        auto child = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& go = s.CreateGameObject(name, &bar.transform());
            go.AddComponent<engine::RectTransform>();
            return go;
        };
        icon = &child("Icon").AddComponent<engine::Image>();
        title = &child("Title").AddComponent<engine::Text>();
        progress = &child("Progress").AddComponent<engine::Text>();
        fillObject = &child("Fill");
        fill = &fillObject->AddComponent<engine::Image>();
        // Starts empty so that the fill test can measure its movement from zero.
        fill->fillAmount = 0.0f;
        engine::GameObject& flyers = s.CreateGameObject("FlyingIcons");
        flyers.AddComponent<engine::RectTransform>();
        flyer = &flyers.AddComponent<FlyingIconAnimator>();
        // Created outside the flyer's transform, so FlyingCount does not include it, and inactive,
        // so the template itself is not displayed.
        iconTemplate = &s.CreateGameObject("IconTemplate");
        iconTemplate->AddComponent<engine::RectTransform>();
        iconTemplate->AddComponent<engine::Image>();
        iconTemplate->SetActive(false);
        flyer->iconPrefab = iconTemplate;
        // One second of flight, which is the delay the tests expect between completing a quest and
        // its credit.
        flyer->duration = 1.0f;

        auto record = std::make_unique<QuestUIComponent>();
        record->animator = animator;
        record->iconImage = icon;
        record->text = title;
        record->fillText = progress;
        record->fillImage = fill;
        record->fillSpeed = 1.0f;
        record->flyingIconAnimator = flyer;
        Holder(bar, std::move(record));
    }

    // The vectors run in parallel, so rewards needs at least as many entries as targets. Two empty
    // vectors start the game with no quests, leaving the bar to what the test shows itself.
    // StartGame comes last because the list and its holder must exist by then.
    void StartQuests(std::vector<int> targets, std::vector<int> rewards) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            owned.push_back(questtest::CollectQuest("q" + std::to_string(i), &trash, targets[i],
                                                    {ResCount(&money, rewards[i])}));
            list.quests.push_back(owned.back().get());
        }
        auto record = std::make_unique<QuestComponent>();
        record->defaultQuestList = &list;
        Holder(activeScene().CreateGameObject("Quests"), std::move(record));
        master->StartGame();
    }

    int StateValue() const { return animator->GetInteger("int_state"); }
    int FlyingCount() const { return flyer->transform().childCount(); }
    // Turns seconds into steps at 60 per second. Adding 0.5 rounds to the nearest step, so a float
    // product just under a whole number does not lose one: 0.25 gives 15 steps, 0.9 gives 54.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    ResItem money, trash;
    questtest::PlayerRig rig;
    std::vector<std::unique_ptr<Quest>> owned;
    QuestList list;
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    engine::Text* progress = nullptr;
    engine::GameObject* fillObject = nullptr;
    engine::Image* fill = nullptr;
    FlyingIconAnimator* flyer = nullptr;
    engine::GameObject* iconTemplate = nullptr;
    QuestUISystem* ui = nullptr;
    std::vector<std::string> credits, sounds;
};

TEST_F(QuestUITest, EachCompletionFliesItsRewardToTheCountersAndCreditsItAfterTheFlight) {
    StartQuests({2, 3}, {10, 40});
    // Passes the three-second wait before the first selection on a fresh save.
    Seconds(3.2f);
    EXPECT_EQ(title->text, "Collect q0");
    EXPECT_EQ(progress->text, "0/2");
    EXPECT_EQ(StateValue(), static_cast<int>(State::Idle));

    bus->OnQuest_ResItemIncreased(&trash, 1);
    EXPECT_EQ(progress->text, "1/2");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("beat"));
    // The fill moves toward one half at one unit per second.
    Seconds(0.25f);
    // 15 steps of 1/60 make 0.25, and the tolerance of 0.02 leaves room for one step either way.
    EXPECT_NEAR(fill->fillAmount, 0.25f, 0.02f);
    Seconds(0.5f);
    // By now 0.75 seconds have passed, yet the fill has stopped at its goal of 1/2 instead of
    // running on.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);

    bus->OnQuest_ResItemIncreased(&trash, 1);
    EXPECT_EQ(StateValue(), static_cast<int>(State::Completed));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("completed"));
    // A reward of 10 sends one icon per unit, while the 40 further down sends only 15, so the
    // number of icons is not the amount credited.
    EXPECT_EQ(FlyingCount(), 10);
    EXPECT_EQ(sounds, (std::vector<std::string>{"complete"}));
    Seconds(0.9f);
    EXPECT_TRUE(credits.empty());
    // The next quest is shown 1 s after the clear; it returns the bar to idle with an empty fill.
    Seconds(0.2f);
    // At 1.1 seconds after the clear both the one-second flight and the one-second wait for the
    // next quest are over, so the credit and q1 are checked together.
    EXPECT_EQ(credits, (std::vector<std::string>{"money 10"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"complete", "money"}));
    EXPECT_EQ(title->text, "Collect q1");
    EXPECT_EQ(progress->text, "0/3");
    EXPECT_EQ(StateValue(), static_cast<int>(State::Idle));
    // q1 has been on the bar for only about 0.1 seconds. At one unit per second a full fill could
    // not have run down in that time, so it must be emptied at once.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);

    // A reward of 40 flies 15 icons and is credited once.
    const int flying = FlyingCount();
    // The difference is compared because icons of the first reward may still be children of the
    // flyer.
    bus->OnQuest_ResItemIncreased(&trash, 3);
    EXPECT_EQ(FlyingCount() - flying, 15);
    Seconds(3.0f);
    EXPECT_EQ(credits, (std::vector<std::string>{"money 10", "money 40"}));
}

TEST_F(QuestUITest, PercentageTextsRoundHalvesToEven) {
    StartQuests({}, {});
    struct Case {
        int current, max;
        const char* text;
    };
    // The eighths fall exactly on a half: 12.5 goes to 12, 37.5 to 38 and 62.5 to 62. Rounding
    // halves up would give 13 and 63, and cutting off would give 37, so the three together pin
    // down the rule.
    for (const Case& c : {Case{1, 8, "12%"}, Case{3, 8, "38%"}, Case{5, 8, "62%"}, Case{0, 10, "0%"}}) {
        QuestUIData data;
        data.Text = "Clean";
        data.CurrentCount = c.current;
        data.MaxCount = c.max;
        data.ProgressDisplay = QuestUIProgressDisplay::Percentage;
        bus->OnShowQuestUI(data);
        EXPECT_EQ(progress->text, c.text);
    }
    // Shown without an icon the icon image hides.
    EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(QuestUITest, TheBarsWorldPointIsCachedForAShortWhile) {
    StartQuests({}, {});
    fillObject->transform().set_position({100.0f, 200.0f, 0.0f});
    const engine::Vector3 first = bus->GetQuestUIFlyingIconTargetWorldPos();
    fillObject->transform().set_position({900.0f, 1500.0f, 0.0f});
    // Asked again in the same frame, the bar still gives the old point although the fill has
    // moved. After 0.2 seconds the cached value has expired and the new position is used.
    EXPECT_EQ(bus->GetQuestUIFlyingIconTargetWorldPos(), first);
    Seconds(0.2f);
    const engine::Vector3 moved = bus->GetQuestUIFlyingIconTargetWorldPos();
    EXPECT_NE(moved, first);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The fill's position is read as a screen point, and the depth is 10 units beyond the near
    // plane. The expected value is computed with the same camera, so it holds if the camera's
    // placement in SetUp changes.
    EXPECT_EQ(moved, camera->ScreenToWorldPoint({900.0f, 1500.0f, camera->nearClipPlane + 10.0f}));
}

}  // namespace
}  // namespace game
