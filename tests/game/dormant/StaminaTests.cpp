// Stamina with its systems: the commands, the bar's fill, pulse, warning and stretch, and what
// the mover reads of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/dormant/StaminaBarComponent.h"
#include "game/dormant/StaminaBarSystem.h"
#include "game/dormant/StaminaComponent.h"
#include "game/dormant/StaminaSystem.h"
#include "game/dormant/StaminaUIComponent.h"
#include "game/dormant/StaminaUISystem.h"
#include "game/ui/UIAnimators.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/MoveSystem.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::StaminaBarComponent;
using game::StaminaComponent;

// Runs stamina together with its bar, its screen and the mover, and checks each through the
// commands on the bus. SetUp builds a bar template with known sizes and initialises the screen
// that refers to it, so this is in place before a test calls Player to create the character. From
// then on a change of stamina shows up in three places: the bar held by the stamina component, the
// mover's own check, and the shared log, which records the end of the run. Most checks read the
// bar's transforms directly, since the fill is shown by sliding it sideways.
class StaminaTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::MoveSystem>());
        systems.push_back(std::make_unique<game::StaminaUISystem>());
        systems.push_back(std::make_unique<game::StaminaSystem>());
        systems.push_back(std::make_unique<game::StaminaBarSystem>());
        Start(std::move(systems));
        bus->OnShowResultsUI += [this] { log.push_back("results"); };
        bus->OnPlayerAnimationDead += [this](game::PlayerAnimationComponent*) { log.push_back("dead"); };

        // A bar 2 units wide whose fill offset starts at x scale 1.
        game::EntityComponent& barHolder = Holder("StaminaBar", {}, true);
        StaminaBarComponent* bar = Add<StaminaBarComponent>(barHolder);
        auto* sprite = Asset<engine::Sprite>("fill");
        // The width sets the scale of the fill checks: 200 here makes 2 units, so losing 30 of 100
        // slides the fill by 0.6.
        sprite->size = {200.0f, 20.0f};
        bar->fillBar = &Child(barHolder, "Fill").AddComponent<engine::SpriteRenderer>();
        bar->fillBar->sprite = sprite;
        bar->fillBarDelayed = &Child(barHolder, "Delayed").AddComponent<engine::SpriteRenderer>();
        bar->fillOffset = &Child(barHolder, "Offset").transform();
        bar->fillParent = &Child(barHolder, "Parent").transform();
        // Builds a child with an animator and a sprite renderer of its own, so the icon and the
        // low warning can pulse independently.
        auto loop = [&](const char* name) {
            engine::GameObject& go = Child(barHolder, name);
            auto& a = go.AddComponent<game::SRColorLoopAnimator>();
            a.sr = &go.AddComponent<engine::SpriteRenderer>();
            return &a;
        };
        bar->iconAnimator = loop("Icon");
        bar->lowStaminaAnimator = loop("Low");
        // The effect count in the last test goes by this name, so the two must change together.
        bar->upgradeVFXPrefab = &Holder("Sparkle", {}, true);
        game::EntityComponent& screen = Holder("StaminaScreen");
        Add<game::StaminaUIComponent>(screen)->staminaBarPrefab = &barHolder;
        // Only the screen is initialised; the bar and the effect stay templates.
        Init(screen);
    }
    // The player with a mover, stamina, its animation and a bar point 2 units up.
    StaminaComponent* Player(bool initiallyShowBar = false) {
        game::EntityComponent& holder = Holder("Player", {5, 0, 0});
        holder.gameObject().AddComponent<engine::Rigidbody>();
        Add<game::PlayerComponent>(holder);
        Add<game::PlayerAnimationComponent>(holder);
        move = Add<game::MoveComponent>(holder);
        StaminaComponent* s = Add<StaminaComponent>(holder);
        // Has to be set before Init, as the bar is shown during set-up when it is true.
        s->isInitiallyShowStaminaBar = initiallyShowBar;
        engine::GameObject& point = Child(holder, "BarPos");
        // With the player at (5, 0, 0) this puts the bar point at (5, 2, 0), the position the
        // first test expects.
        point.transform().set_localPosition({0, 2, 0});
        s->staminaBarPos = &point.transform();
        Init(holder);
        return s;
    }
    // Zero means a full bar and -2 an empty one; in between it is -2 times the share of stamina
    // lost.
    float FillX(const StaminaBarComponent* bar) { return bar->fillBar->transform().localPosition().x; }
    // The handle is tested before running() is asked, so an animator whose loop was never started
    // counts as not pulsing.
    bool Pulsing(const game::SRColorLoopAnimator* a) { return a->corColorLoop && a->corColorLoop.running(); }

    game::MoveComponent* move = nullptr;
};

TEST_F(StaminaTest, ReductionsShowTheBarPulseWarnAndAtZeroEndTheRunAndStopMovement) {
    StaminaComponent* s = Player();
    EXPECT_EQ(s->currentStamina, 100) << "set-up fills it";
    EXPECT_EQ(s->staminaBar.get(), nullptr) << "no bar at full stamina";
    EXPECT_TRUE(move->IsStaminaAboveZero());

    bus->OnReduceStamina(s, 30);
    // Fetched only after the first reduction, because at full stamina the component holds no bar.
    StaminaBarComponent* bar = s->staminaBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->owner()->transform->position(), engine::Vector3(5, 2, 0));
    EXPECT_FLOAT_EQ(FillX(bar), -2.0f * 0.3f);
    EXPECT_FALSE(Pulsing(bar->iconAnimator.get()));
    EXPECT_FALSE(bar->lowStaminaAnimator->gameObject().activeSelf());

    // Stamina goes from 70 to 15: the icon now pulses but the warning stays off. Only the next
    // reduction, to 5, switches that on, so the two have separate limits.
    bus->OnReduceStamina(s, 55);
    EXPECT_EQ(s->currentStamina, 15);
    EXPECT_FLOAT_EQ(FillX(bar), -2.0f * 0.85f);
    EXPECT_TRUE(Pulsing(bar->iconAnimator.get()));
    EXPECT_FALSE(bar->lowStaminaAnimator->gameObject().activeSelf());

    bus->OnReduceStamina(s, 10);
    EXPECT_TRUE(bar->lowStaminaAnimator->gameObject().activeSelf());
    EXPECT_TRUE(Pulsing(bar->lowStaminaAnimator.get()));
    EXPECT_TRUE(log.empty());

    // The stored value is not clamped: 5 - 200 gives -195. The fill is, and stops at -2 instead of
    // sliding on beyond the empty position.
    bus->OnReduceStamina(s, 200);
    EXPECT_EQ(s->currentStamina, -195);
    EXPECT_FLOAT_EQ(FillX(bar), -2.0f) << "shown empty";
    EXPECT_FALSE(Pulsing(bar->iconAnimator.get()));
    EXPECT_FALSE(bar->lowStaminaAnimator->gameObject().activeSelf());
    // The results must be announced before the death animation; comparing the whole log checks the
    // order and that each came once.
    EXPECT_EQ(log, (std::vector<std::string>{"results", "dead"}));
    EXPECT_FALSE(move->IsStaminaAboveZero()) << "the mover stops at 0";

    // A second reduction must not end the run again, so the log still has two entries.
    bus->OnReduceStamina(s, 10);
    EXPECT_EQ(s->currentStamina, -195) << "ignored at or below 0";
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(StaminaTest, AnUncappedIncreaseToTheMaximumSendsTheBarBackAndTheTrailingFillFollows) {
    StaminaComponent* s = Player();
    bus->OnReduceStamina(s, 20);
    StaminaBarComponent* bar = s->staminaBar.get();
    ASSERT_NE(bar, nullptr);
    // The main fill moves at once, while the delayed one has not moved before time runs.
    EXPECT_FLOAT_EQ(bar->fillBarDelayed->transform().localPosition().x, 0.0f);
    Run(2.0f);
    // At 80 of 100 the main fill is at -0.4; the delayed one comes to rest 0.05 further left.
    EXPECT_NEAR(bar->fillBarDelayed->transform().localPosition().x, -0.4f - 0.05f, 1e-3f);

    // 80 + 50 gives 130, above the maximum of 100. Reaching the maximum is what makes the
    // component let go of its bar.
    bus->OnIncreaseStamina(s, 50);
    EXPECT_EQ(s->currentStamina, 130) << "not capped";
    EXPECT_EQ(s->staminaBar.get(), nullptr);
    // The raw pointer taken earlier can still be read, because the bar is switched off and not
    // destroyed.
    EXPECT_FALSE(bar->owner()->sceneObject->activeSelf()) << "back in its pool";
    bus->OnIncreaseStamina(s, 5);
    EXPECT_EQ(s->currentStamina, 130) << "nothing at or above the maximum";
}

TEST_F(StaminaTest, MaximumIncrementsRefillUnderNewKeysAndTheStretchSpawnsOneEffectPerChange) {
    StaminaComponent* s = Player(true);
    StaminaBarComponent* bar = s->staminaBar.get();
    ASSERT_NE(bar, nullptr) << "shown from set-up";
    EXPECT_FLOAT_EQ(FillX(bar), 0.0f);

    bus->OnReduceStamina(s, 50);
    // The returned number is the key for removing this increment later. Each call raises the
    // maximum by 20 and refills: 100 to 120 to 140, with stamina following from 50.
    EXPECT_EQ(bus->OnSetMaxStaminaIncrement(s, 20), 0);
    EXPECT_EQ(bus->OnSetMaxStaminaIncrement(s, 20), 1);
    EXPECT_EQ(s->currentMaxStamina, 140);
    EXPECT_EQ(s->currentStamina, 140);
    bus->OnReduceStamina(s, 40);
    // Stamina is 100 before this call and 120 after it, so a removal refills up to the new maximum
    // too.
    bus->OnRemoveMaxStaminaIncrement(s, 0);
    EXPECT_EQ(s->currentMaxStamina, 120);
    EXPECT_EQ(s->currentStamina, 120);
    // No increment has the key 7, so the call must leave the maximum alone.
    bus->OnRemoveMaxStaminaIncrement(s, 7);
    EXPECT_EQ(s->currentMaxStamina, 120);

    int effects = 0;
    bus->OnInitializeEntity += [&effects](game::Entity* e) {
        // Compares only the start of the name, so an instance whose name has something added still
        // counts, while other entities set up meanwhile do not.
        if (e->sceneObject->name().starts_with("Sparkle")) ++effects;
    };
    // A ratio of 0.5 is added to the starting scale of 1, giving 1.5, and moves the fill parent by
    // 0.5.
    bus->OnSetStaminaBarScaleX(bar, 0.5f);
    EXPECT_FLOAT_EQ(bar->fillOffset->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(bar->fillParent->localPosition().x, 0.5f);
    EXPECT_EQ(effects, 1);
    bus->OnSetStaminaBarScaleX(bar, 0.5f);
    EXPECT_EQ(effects, 1) << "the same stretch again spawns nothing";
    // A ratio of 3 acts as 1, hence the scale of 2. It still differs from the 0.5 before it, so a
    // second effect appears.
    bus->OnSetStaminaBarScaleX(bar, 3.0f);
    EXPECT_FLOAT_EQ(bar->fillOffset->localScale().x, 2.0f) << "the ratio is clamped";
    EXPECT_EQ(effects, 2);
}

}  // namespace
