// Player experience: levels, the carried-over remainder, drops at death, saving and the bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/PlayerEXPDropperComponent.h"
#include "game/dormant/PlayerEXPDropperSystem.h"
#include "game/dormant/PlayerEXPHolderComponent.h"
#include "game/dormant/PlayerEXPHolderSystem.h"
#include "game/dormant/PlayerEXPUIComponent.h"
#include "game/dormant/PlayerEXPUISystem.h"
#include "game/ui/FlyingIconAnimator.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::PlayerEXPHolderComponent;
using game::PlayerEXPUIAnimation;
using game::PlayerEXPUIData;

// Checks experience from both ends: the rules that turn an increase into levels, drops and saved
// values, and the bar that shows the result. The first two tests run the holder and dropper
// systems and record the refreshes and badge calls that come out on the bus. The bar's test runs
// the interface system alone and is fed refreshes by hand, so PlayerEXPUIData is what joins the
// two halves. The order within a test matters: start the systems, assemble an entity, set it up,
// then raise events.
class ExperienceTest : public zx::test::DormantFixture {
protected:
    void StartWith(int level, int exp) {
        // Written before a player is set up, because the holder's set-up takes its level and
        // experience from the save.
        save->PlayerEXP().Set(level, exp);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::PlayerEXPDropperSystem>());
        systems.push_back(std::make_unique<game::PlayerEXPHolderSystem>());
        Start(std::move(systems));
        // Assigned rather than added, as this call returns a value. It reads the member each time,
        // so it answers null until SpawnPlayer has run.
        bus->GetPlayer = [this] { return player; };
        bus->OnUpdatePlayerEXPUI += [this](PlayerEXPUIData d) { refreshes.push_back(d); };
        bus->OnPlayerSkinUITryShowRedBadge += [this](int l) { badges.push_back(l); };
    }
    PlayerEXPHolderComponent* SpawnPlayer() {
        game::EntityComponent& holder = Holder("Player", {0, 0, 0});
        // Stored before Init so that GetPlayer already answers with this player during the
        // entity's set-up.
        player = Add<game::PlayerComponent>(holder);
        PlayerEXPHolderComponent* h = Add<PlayerEXPHolderComponent>(holder);
        Init(holder);
        return h;
    }

    game::PlayerComponent* player = nullptr;
    std::vector<PlayerEXPUIData> refreshes;
    std::vector<int> badges;
};

// Leaving level L costs (L + 1) x 100, and one increase raises at most one level: 350 at level 0
// pays 100 and keeps 250 at level 1, although 200 would already buy level 2. The surplus gives a
// fill of 250 / 200 = 1.25 and is cashed in by a later increase, even one of 0. Balls are the
// increment divided by 5 and truncated, so 9 gives 1 and 4 gives none.
TEST_F(ExperienceTest, EachLevelNeedsOneHundredMoreAndTheRemainderCarriesOver) {
    struct Case {
        int level, exp, increment;
        int wantLevel, wantEXP;
        float wantFill;
        PlayerEXPUIAnimation wantAnimation;
        int wantBalls;
    };
    // Meeting the cost exactly is enough: 399 + 1 = 400 at level 3 gives level 4 with nothing
    // left. A loss is not clamped: 10 - 30 leaves -20, a negative fill and -6 balls, at an
    // unchanged level.
    const Case cases[] = {
        {0, 95, 10, 1, 5, 5.0f / 200.0f, PlayerEXPUIAnimation::LevelUp, 2},
        {0, 0, 350, 1, 250, 1.25f, PlayerEXPUIAnimation::LevelUp, 70},
        {1, 250, 0, 2, 50, 50.0f / 300.0f, PlayerEXPUIAnimation::LevelUp, 0},
        {2, 10, 4, 2, 14, 14.0f / 300.0f, PlayerEXPUIAnimation::Beat, 0},
        {2, 10, 9, 2, 19, 19.0f / 300.0f, PlayerEXPUIAnimation::Beat, 1},
        {3, 399, 1, 4, 0, 0.0f, PlayerEXPUIAnimation::LevelUp, 0},
        {1, 10, -30, 1, -20, -20.0f / 200.0f, PlayerEXPUIAnimation::Beat, -6},
    };
    StartWith(0, 0);
    PlayerEXPHolderComponent* holder = SpawnPlayer();
    for (const Case& c : cases) {
        // Overwriting the record makes each case independent of what the one before it left
        // behind.
        holder->currentLevel = c.level;
        holder->currentEXP = c.exp;
        refreshes.clear();
        badges.clear();
        bus->OnIncreasePlayerEXP(c.increment, {1, 2, 3});
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp) + " + " + std::to_string(c.increment));
        EXPECT_EQ(holder->currentLevel, c.wantLevel);
        EXPECT_EQ(holder->currentEXP, c.wantEXP);
        // An assertion, because the checks below index the first refresh.
        ASSERT_EQ(refreshes.size(), 1u);
        EXPECT_EQ(refreshes[0].Level(), c.wantLevel);
        EXPECT_FLOAT_EQ(refreshes[0].FillAmount(), c.wantFill);
        EXPECT_EQ(refreshes[0].Animation(), c.wantAnimation);
        EXPECT_EQ(refreshes[0].EXPBallCount(), c.wantBalls);
        EXPECT_EQ(refreshes[0].EXPBallInitialPos(), engine::Vector3(1, 2, 3));
        // A badge call carries the level just reached and is raised only when the level changes.
        const std::vector<int> wantBadges =
            c.wantAnimation == PlayerEXPUIAnimation::LevelUp ? std::vector<int>{c.wantLevel} : std::vector<int>{};
        EXPECT_EQ(badges, wantBadges);
    }
}

TEST_F(ExperienceTest, ADropperGivesItsCountWhereItDiesAndTheLevelIsSavedAndLoaded) {
    StartWith(2, 40);
    EXPECT_EQ(bus->GetPlayerLevel(), 0) << "no player yet";
    // Without a holder these 50 points are lost, not queued: the player spawned below starts at
    // the saved 40, not at 90.
    bus->OnIncreasePlayerEXP(50, {});
    System<game::PlayerEXPHolderSystem>()->Save(*save);
    EXPECT_EQ(save->PlayerEXP().Level(), 2) << "nothing to save without a holder";
    EXPECT_EQ(save->PlayerEXP().EXP(), 40);

    PlayerEXPHolderComponent* holder = SpawnPlayer();
    EXPECT_EQ(holder->currentLevel, 2) << "set-up takes the saved values";
    EXPECT_EQ(holder->currentEXP, 40);
    EXPECT_EQ(bus->GetPlayerLevel(), 2);

    game::EntityComponent& crate = Holder("Crate", {4, 0, 2});
    game::HealthComponent* health = Add<game::HealthComponent>(crate);
    health->removeEntityWhenDied = false;
    Add<game::PlayerEXPDropperComponent>(crate)->dropCount = 7;
    Init(crate);
    // The death alone delivers the drop: 40 + 7 = 47, far below the 300 that level 2 needs, and 7
    // / 5 truncates to one ball.
    bus->OnForceDie(health);
    EXPECT_EQ(holder->currentEXP, 47);
    // Nothing has cleared the list in this test, so a count of one also shows that neither the
    // increase without a player nor the holder's set-up raised a refresh.
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].EXPBallCount(), 1);
    EXPECT_EQ(refreshes[0].EXPBallInitialPos(), engine::Vector3(4, 0, 2));

    System<game::PlayerEXPHolderSystem>()->Save(*save);
    EXPECT_EQ(save->PlayerEXP().Level(), 2);
    EXPECT_EQ(save->PlayerEXP().EXP(), 47);
}

// Runs only the bar's system, with one shared controller behind both animators and the sounds
// written to the log, so the moment of each change can be checked without any experience rules.
class ExperienceBarTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PlayerEXPUISystem>());
        Start(std::move(systems));
        engine::GameObject& cam = activeScene().CreateGameObject("Camera");
        cam.set_tag("MainCamera");
        cam.AddComponent<engine::Camera>();
        cam.transform().set_position({0, 0, -10});
        bus->OnPlaySFXGet += [this] { log.push_back("get"); };
        bus->OnPlaySFXUpgrade += [this] { log.push_back("upgrade"); };

        engine::AnimatorControllerLayer base;
        base.name = "Base";
        for (const char* name : {"idle", "beat", "levelUp", "show"}) {
            engine::AnimatorState st;
            st.name = name;
            base.states.push_back(st);
        }
        controller.layers = {base};
        // Called by hand because the controller is built in code, and only once its layers are in
        // place.
        controller.OnLoaded();

        game::EntityComponent& holder = Holder("EXPBar");
        ui = Add<game::PlayerEXPUIComponent>(holder);
        engine::GameObject& go = holder.gameObject();
        panel = &go.AddComponent<engine::Animator>();
        panel->runtimeAnimatorController = &controller;
        ui->panelAnimator = panel;
        levelUp = &Child(holder, "LevelUp").AddComponent<engine::Animator>();
        levelUp->runtimeAnimatorController = &controller;
        ui->levelUpPanelAnimator = levelUp;
        ui->levelText = &Child(holder, "Level").AddComponent<engine::Text>();
        ui->fillImage = &Child(holder, "Fill").AddComponent<engine::Image>();
        engine::GameObject& balls = Child(holder, "Balls");
        balls.AddComponent<engine::RectTransform>();
        flying = &balls.AddComponent<game::FlyingIconAnimator>();
        // One second of flight is what the 0.9 s and 0.2 s runs in the test are placed around.
        flying->duration = 1.0f;
        ui->flyingIconAnimator = flying;
        engine::GameObject& ball = activeScene().CreateGameObject("Ball");
        ball.AddComponent<engine::RectTransform>();
        ball.AddComponent<engine::Image>();
        ball.SetActive(false);
        flying->iconPrefab = &ball;
        // Values that set-up must overwrite; with the defaults, a set-up that wrote nothing could
        // go unnoticed.
        ui->levelText->text = "stale";
        ui->fillImage->fillAmount = 0.8f;
        Step(1);
        Init(holder);
    }
    int State(engine::Animator* a) { return a->GetCurrentAnimatorStateInfo(0).shortNameHash; }

    // Both animators keep a pointer to this member, so it has to stay in place for the whole test.
    engine::AnimatorController controller;
    game::PlayerEXPUIComponent* ui = nullptr;
    engine::Animator* panel = nullptr;
    engine::Animator* levelUp = nullptr;
    game::FlyingIconAnimator* flying = nullptr;
};

TEST_F(ExperienceBarTest, ARefreshWithoutBallsIsShownAtOnceOneWithBallsWhenTheyArrive) {
    EXPECT_EQ(ui->levelText->text, "1") << "set-up shows an empty first level";
    EXPECT_FLOAT_EQ(ui->fillImage->fillAmount, 0.0f);

    // With zero balls there is nothing to wait for, so the fill changes within the call itself,
    // and a beat makes no sound.
    bus->OnUpdatePlayerEXPUI(PlayerEXPUIData(0, 0.5f, PlayerEXPUIAnimation::Beat, 0, {}));
    EXPECT_FLOAT_EQ(ui->fillImage->fillAmount, 0.5f);
    EXPECT_EQ(State(panel), engine::Animator::StringToHash("beat"));
    EXPECT_TRUE(log.empty());

    // The count of 20 is cut to 15 flying icons, while text, fill, animation and sound are all
    // held back until they land.
    bus->OnUpdatePlayerEXPUI(PlayerEXPUIData(1, 0.25f, PlayerEXPUIAnimation::LevelUp, 20, {2, 1, 0}));
    EXPECT_EQ(flying->transform().childCount(), 15) << "at most fifteen balls fly";
    EXPECT_EQ(ui->levelText->text, "1") << "not before the balls arrive";
    Run(0.9f);
    EXPECT_EQ(ui->levelText->text, "1");
    // The total is now 1.1 s, past the 1 s flight. Level 1 is shown as 2, since the text counts
    // from one.
    Run(0.2f);
    EXPECT_EQ(ui->levelText->text, "2");
    EXPECT_FLOAT_EQ(ui->fillImage->fillAmount, 0.25f);
    EXPECT_EQ(State(panel), engine::Animator::StringToHash("levelUp"));
    EXPECT_EQ(State(levelUp), engine::Animator::StringToHash("show"));
    EXPECT_EQ(log, (std::vector<std::string>{"upgrade", "get"}));
}

}  // namespace
