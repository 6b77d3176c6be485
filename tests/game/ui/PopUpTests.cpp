/*
 * Sends pop-up requests over the bus and checks which become panels, how these animate and that
 * finished ones are reused. SetUp starts the two pop-up systems, then binds a root object whose
 * record points to one template per kind of panel. Each accepted request raises the static
 * spawnedCount and shows a panel under the root, which Shown() lists in child order. The panel
 * system then drives every panel by its own time until it is hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/ui/PopUpPanelComponent.h"
#include "game/ui/PopUpPanelSystem.h"
#include "game/ui/PopUpUIComponent.h"
#include "game/ui/PopUpUISystem.h"
#include "UIFixture.h"

namespace game {
namespace {

class PopUpTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The odd width makes the halving visible: 1081 / 2 is 540.5, and the bound value has to
        // be 540.
        engine::Screen::SetResolution(1081, 1920);
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<PopUpUISystem>());
        systems.push_back(std::make_unique<PopUpPanelSystem>());
        Start(std::move(systems));
        // Start puts other systems in front, so the first one passed in sits at index 2. Changing
        // the order of the pushes above breaks this cast.
        popUps = static_cast<PopUpUISystem*>(master->systems[2].get());
        // The counter is static and would carry over from the previous test in the same process.
        PopUpUISystem::spawnedCount = 0;

        engine::GameObject& root = activeScene().CreateGameObject("PopUps");
        root.AddComponent<engine::RectTransform>();
        auto& canvas = root.AddComponent<engine::Canvas>();
        // Starts off so that the tests can tell when a request switches it on.
        canvas.set_enabled(false);
        // A child that is there before the binding, to be cleared away by it.
        activeScene().CreateGameObject("Leftover", &root.transform());
        auto record = std::make_unique<PopUpUIComponent>();
        record->canvas = &canvas;
        record->panelPrefab = Template<PopUpPanelComponent>("Default");
        record->panelPrefab_Calm = Template<PopUpPanelComponent>("Calm");
        record->panelPrefab_Special = Template<PopUpPanelComponent_Special>("Special");
        record->panelPrefab_Message = Template<PopUpPanelComponent_Special>("Message");
        record->panelPrefab_Success = Template<PopUpPanelComponent_Special>("Success");
        // The record goes in complete, because the system takes it up here. The component pointer
        // read below is valid only after this call.
        Holder(root, std::move(record));
        rootObject = &root;
        component = popUps->component;
    }
    void TearDown() override {
        // The resolution is global state, so it is put back for the tests that follow.
        engine::Screen::SetResolution(1080, 1920);
        UIFixture::TearDown();
    }

    // A panel of 1 s whose opacity falls 1 -> 0, scale grows 1 -> 2 and rise goes 0 -> 1.
    template <class R>
    static EntityComponent* Template(const char* name) {
        // Templates live in their own scene, so they are never children of the root and Shown()
        // cannot count them.
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        go.AddComponent<engine::RectTransform>();
        auto& group = go.AddComponent<engine::CanvasGroup>();
        auto& icon = engine::SceneManager::TemplateScene().CreateGameObject("Icon", &go.transform()).AddComponent<engine::Image>();
        auto& title = engine::SceneManager::TemplateScene().CreateGameObject("Title", &go.transform()).AddComponent<engine::Text>();
        auto record = std::make_unique<R>();
        record->canvasGroup = &group;
        record->iconImage = &icon;
        record->titleText = &title;
        // The branch has to be constexpr: the plain panel type need not have an upperText member,
        // and a discarded branch is not instantiated for it.
        if constexpr (std::is_same_v<R, PopUpPanelComponent_Special>)
            record->upperText =
                &engine::SceneManager::TemplateScene().CreateGameObject("Upper", &go.transform()).AddComponent<engine::Text>();
        record->animationDuration = 1.0f;
        record->animationOpacityCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
        record->animationScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 2);
        // The rise is this distance times the curve, so halfway through the second a panel stands
        // 16 above its start, at scale 1.5 and opacity 0.5.
        record->animationIncrementPosY = 32.0f;
        record->animationIncrementPosYCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        return &holder;
    }

    // Panels under the root now showing.
    std::vector<engine::GameObject*> Shown() const {
        // Skips children that are inactive, which is how finished panels wait for reuse, and those
        // already marked for destruction. Child order is kept, and the tests rely on it to tell
        // panels apart.
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < rootObject->transform().childCount(); ++i) {
            engine::GameObject& child = rootObject->transform().GetChild(i).gameObject();
            if (child.activeSelf() && !child.IsDestroyPending()) out.push_back(&child);
        }
        return out;
    }

    PopUpUISystem* popUps = nullptr;
    PopUpUIComponent* component = nullptr;
    engine::GameObject* rootObject = nullptr;
};

TEST_F(PopUpTest, BindingClearsTheRootAndHalvesTheScreenInWholePixels) {
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->halfScreenSize, engine::Vector2(540, 960));
    // One frame lets the clearing of the root take effect before it is checked.
    Step();
    EXPECT_TRUE(Shown().empty()) << "what the editor left under the root is gone";
    EXPECT_FALSE(component->canvas->enabled());
}

TEST_F(PopUpTest, PlainPopUpsOffTheScreenAreDroppedAfterTheCanvasIsShown) {
    // 541 is one unit beyond the half width of 540, so the request is dropped, but only after the
    // canvas has been enabled.
    bus->OnSpawnPopUpPanel(PopUpParameter(nullptr, "+1", engine::Color::white(), {541, 0}));
    EXPECT_TRUE(component->canvas->enabled()) << "a dropped request still shows the canvas";
    EXPECT_EQ(popUps->spawnedCount, 0);
    // The limits are inclusive on all four sides: exactly 540 or 960 from the centre is still
    // shown, one unit more is not.
    struct Case {
        engine::Vector2 pos;
        bool shown;
    } cases[] = {{{540, 0}, true},  {{-540, 0}, true},   {{0, 960}, true},   {{0, -960}, true},
                 {{541, 0}, false}, {{-541, 0}, false}, {{0, 961}, false}, {{0, -961}, false}};
    for (const Case& c : cases) {
        // The counter keeps growing over the loop, so each case compares it with its value just
        // before. All requests come in the same frame, which also shows that calm panels have no
        // time limit.
        const long before = popUps->spawnedCount;
        bus->OnSpawnPopUpPanel_Calm(PopUpParameter(nullptr, "LOW", engine::Color::red(), c.pos));
        EXPECT_EQ(popUps->spawnedCount - before, c.shown ? 1 : 0) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(PopUpTest, SpecialPopUpsAreLimitedToOnePerTenthOfASecond) {
    // Moves the clock past 0.1 s first, so the first request is not too close to time zero.
    Step(3, 0.05f);  // engine time 0.15 s
    bus->OnSpawnPopUpPanel_Special(PopUpParameter_Special(nullptr, "MONEY", engine::Color::white(), {}, "NEW ITEM"));
    Step(1, 0.05f);
    // Sent at 0.20 s, while the last accepted request was at 0.15 s, so it is dropped and not
    // queued: BOTTLE never appears later.
    bus->OnSpawnPopUpPanel_Special(PopUpParameter_Special(nullptr, "BOTTLE", engine::Color::white(), {}, "NEW ITEM"));
    EXPECT_EQ(popUps->spawnedCount, 1) << "0.05 s after the last one";
    Step(2, 0.05f);
    // At 0.30 s the gap to the accepted request is 0.15 s, over the limit again.
    bus->OnSpawnPopUpPanel_Special(PopUpParameter_Special(nullptr, "TYRE", engine::Color::white(), {}, "YOU GOT"));
    EXPECT_EQ(popUps->spawnedCount, 2);
    // Messages and successes are never limited, and skip the screen check.
    bus->OnSpawnPopUpPanel_Message(PopUpParameter_Special(nullptr, "Hi", engine::Color::white(), {5000, 0}, ""));
    bus->OnSpawnPopUpPanel_Message(PopUpParameter_Special(nullptr, "Hi", engine::Color::white(), {5000, 0}, ""));
    bus->OnSpawnPopUpPanel_Success(PopUpParameter_Special(nullptr, "OK", engine::Color::white(), {}, "DONE"));
    EXPECT_EQ(popUps->spawnedCount, 5);
    // The oldest panel is only 0.15 s into its 1 s, so all five are still showing, in the order
    // MONEY, TYRE, Hi, Hi, OK.
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 5u);
    // Index 1 is TYRE. Its texts prove that the dropped request left nothing behind in the panel.
    auto* upper = shown[1]->GetComponent<EntityComponent>()->owner()->GetComponent<PopUpPanelComponent_Special>();
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->upperText->text, "YOU GOT");
    EXPECT_EQ(upper->titleText->text, "TYRE");
}

TEST_F(PopUpTest, EachPanelAnimatesOnItsOwnAndEndsAtItsCurvesEnds) {
    bus->OnSpawnPopUpPanel(PopUpParameter(nullptr, "+3", engine::Color::green(), {100, 50}));
    bus->OnSpawnPopUpPanel(PopUpParameter(nullptr, "+4", engine::Color::white(), {-100, 50}));
    const auto first = Shown();
    ASSERT_EQ(first.size(), 2u);
    auto* a = first[0]->GetComponent<EntityComponent>()->owner()->GetComponent<PopUpPanelComponent>();
    EXPECT_EQ(a->titleText->text, "+3");
    EXPECT_EQ(a->titleText->color, engine::Color::green());
    EXPECT_FLOAT_EQ(a->canvasGroup->alpha, 1.0f) << "applied at ratio 0 when shown";
    EXPECT_EQ(first[0]->transform().localPosition(), engine::Vector3(100, 50, 0));

    // Half of the 1 s duration passes for the first two panels before the third is spawned, so the
    // third runs half a second behind them.
    Step(5, 0.1f);
    bus->OnSpawnPopUpPanel(PopUpParameter(nullptr, "+5", engine::Color::white(), {0, 0}));
    engine::GameObject* third = Shown().back();
    EXPECT_NEAR(a->canvasGroup->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(first[0]->transform().localScale().x, 1.5f, 1e-4f);
    // Starts at 50 and has risen by 32 * 0.5 = 16.
    EXPECT_NEAR(first[0]->transform().localPosition().y, 50 + 16, 1e-3f);

    Step(4, 0.1f);
    // The first two go from 0.9 s to 1.05 s here. The overshoot must be cut to ratio 1, or opacity
    // would fall below 0 and scale pass 2.
    Step(1, 0.15f);  // ends in the middle of this frame
    EXPECT_FALSE(first[0]->activeSelf());
    EXPECT_FALSE(first[1]->activeSelf());
    EXPECT_FALSE(a->isShow);
    EXPECT_FLOAT_EQ(a->canvasGroup->alpha, 0.0f) << "the ratio-1 values, not past them";
    EXPECT_FLOAT_EQ(first[0]->transform().localScale().x, 2.0f);
    EXPECT_EQ(Shown().size(), 1u) << "the later panel keeps its own time";
    // The third panel had reached 0.55 s, and another 0.5 s takes it past its end as well.
    Step(5, 0.1f);
    EXPECT_TRUE(Shown().empty());

    // Back in the pool: the next request takes the same object and starts it afresh.
    bus->OnSpawnPopUpPanel(PopUpParameter(nullptr, "+6", engine::Color::white(), {0, 0}));
    const auto again = Shown();
    ASSERT_EQ(again.size(), 1u);
    // Any of the three hidden objects may be handed out, so the test does not fix the order of
    // reuse.
    EXPECT_TRUE(again[0] == first[0] || again[0] == first[1] || again[0] == third);
    // The reused panel had already run to its end, so its time must be set back or it would finish
    // at once.
    EXPECT_FLOAT_EQ(again[0]->GetComponent<EntityComponent>()->owner()->GetComponent<PopUpPanelComponent>()->animationTime, 0.0f);
}

}  // namespace
}  // namespace game
