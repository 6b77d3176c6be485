/*
 * Checks when the swipe hint appears, what ends it and what is written to the save. Start adds the
 * tutorial system to the running player world, gives it the save, sets up the hint's record and
 * the player, then starts the game, from which the delays are counted. Swipes travel the real path
 * through pointer, pad and movement, so they arrive as a notice on the bus. The hint passes
 * through three states that the tests keep apart: inactive, shown and destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerTutorialComponent.h"
#include "game/world/player/PlayerTutorialSystem.h"
#include "game/world/player/SwipeToMoveCanvas.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

using Flag = SaveData::OneTimeTutorialFixedID;

// withRecord = false leaves out the record that links the system to the hint; hintActive = true
// begins with the hint visible, to show that the system turns it off.
struct TutorialOptions {
    bool withRecord = true;
    bool hintActive = false;
};

// The player chain with the tutorial system added and a hint authored inactive, as in the
// scene; the pointer presses reach the tutorial through the joystick and the movement.
class SwipeTutorialTest : public PlayerWorld {
protected:
    static constexpr int kFramesPerSecond = 50;  // frames of kStep

    // The order matters: the system is loaded with the save before the game starts, and the record
    // and the player are in play by then. A test that wants a flag in the save must add it before
    // calling this.
    void Start(TutorialOptions options = {}) {
        engine::AnimatorControllerParameter show;
        show.name = "boo_show";
        show.type = engine::AnimatorControllerParameterType::Bool;
        hintController.parameters = {show};
        hintController.OnLoaded();

        engine::GameObject& hintObject = scene->CreateGameObject("SwipeHint");
        // Set before the components are added, so an inactive hint gets its animator and canvas
        // while it is already off.
        hintObject.SetActive(options.hintActive);
        hintObject.AddComponent<engine::Animator>().runtimeAnimatorController = &hintController;
        hint = &hintObject.AddComponent<SwipeToMoveCanvas>();
        // Turns empty when the object is destroyed, which the plain pointer hint cannot show.
        hintRef.reset(&hintObject);

        auto owned = std::make_unique<PlayerTutorialSystem>();
        // Taken before ownership passes to the master system, which keeps the object alive until
        // TearDown.
        system = owned.get();
        master->AddSystem(std::move(owned));
        system->Load(save);
        if (options.withRecord) {
            engine::GameObject& holderObject = scene->CreateGameObject("Tutorial");
            auto record = std::make_unique<PlayerTutorialComponent>();
            record->swipeToMoveCanvas = hint;
            holderObject.AddComponent<EntityComponent>().components.emplace_back(std::move(record));
            bus->OnInitializeEntity(holderObject.GetComponent<EntityComponent>()->ToEntity());
        }
        EnterPlayer();
        system->StartGame();
    }

    // One press and release of the pointer: the joystick shows, so the movement reports a swipe.
    // Each press lands elsewhere, since the pointer position is reported only when it changes.
    void Swipe() {
        // The first press lands at x = 410, the second at 420, and so on. The whole swipe takes
        // two frames, 0.04 s, which the times in the tests include.
        engine::PointerDriver::Press({400.0f + 10.0f * static_cast<float>(++presses), 500.0f});
        Step(1, kStep);
        engine::PointerDriver::Release();
        Step(1, kStep);
    }

    // Rounds instead of cutting off, so a product that falls just short of a whole number does not
    // lose a frame: 3.8 s gives 190 frames.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)), kStep); }
    // False for an inactive hint and for a destroyed one; the reference is tested first so that a
    // destroyed object is not touched.
    bool HintShown() const { return hintRef && hintRef->activeInHierarchy(); }
    // Goes through the plain pointer, so use it only while the hint still exists.
    bool ShowParameter() const { return hint->animator->GetBool(SwipeToMoveCanvas::show_parameter); }

    SaveData save;
    int presses = 0;
    engine::AnimatorController hintController;
    PlayerTutorialSystem* system = nullptr;
    SwipeToMoveCanvas* hint = nullptr;
    engine::Ref<engine::GameObject> hintRef;
};

TEST_F(SwipeTutorialTest, TheHintShowsAtFiveSecondsAndTheFirstSwipeWhileShownEndsItForGood) {
    Start();
    int swipes = 0;
    bus->OnTutorial_SetHasSwipedToMove += [&] { ++swipes; };

    // A swipe before the hint is up does not count.
    Seconds(1.0f);
    Swipe();
    EXPECT_EQ(swipes, 1);
    EXPECT_FALSE(HintShown());
    // 1.0 s, the 0.04 s swipe and 3.8 s make 4.84 s, just short of the five seconds; the next 0.2
    // s step over the limit.
    Seconds(3.8f);
    EXPECT_FALSE(HintShown()) << "4.84 s after the start";
    Seconds(0.2f);
    EXPECT_TRUE(HintShown()) << "5.04 s after the start";
    EXPECT_FALSE(save.Tutorial().HasTutorial(Flag::HasSwipedToMove));

    // Set by hand, so that finding it false after the swipe proves that the swipe cleared it.
    hint->animator->SetBool(SwipeToMoveCanvas::show_parameter, true);
    Swipe();
    EXPECT_EQ(swipes, 2);
    EXPECT_FALSE(ShowParameter()) << "the hide animation runs";
    EXPECT_TRUE(HintShown()) << "and the hint stays while it plays";
    ASSERT_EQ(save.Tutorial().OneTimeTutorialFixedIDs().size(), 1u);
    // The stored number is checked as well as the count, so renumbering the flag would fail here
    // instead of changing what existing saves mean.
    EXPECT_EQ(static_cast<int>(save.Tutorial().OneTimeTutorialFixedIDs()[0]), 10);

    // With the swipe's own 0.04 s this makes 1.94 s, and the next wait 2.14 s, so the hint has to
    // be destroyed about two seconds after the swipe.
    Seconds(1.9f);
    EXPECT_TRUE(hintRef) << "1.94 s after the swipe";
    Seconds(0.2f);
    EXPECT_FALSE(hintRef) << "2.14 s after the swipe";

    // Later swipes change nothing.
    Swipe();
    Seconds(6.0f);
    EXPECT_EQ(save.Tutorial().OneTimeTutorialFixedIDs().size(), 1u);
    // The movement goes on reporting swipes; it is the tutorial that no longer reacts to them.
    EXPECT_EQ(swipes, 3);
}

TEST_F(SwipeTutorialTest, ASaveThatHoldsTheFlagNeverShowsTheHint) {
    save.Tutorial().AddTutorial(Flag::HasSwipedToMove);
    Start({.hintActive = true});
    EXPECT_FALSE(HintShown()) << "deactivated at the start";
    Seconds(6.0f);
    EXPECT_FALSE(HintShown());
    // Shown by hand, since a swipe that wrongly started the hide would go unnoticed on an inactive
    // hint. The 2.5 s that follow are longer than the hide takes.
    hintRef->SetActive(true);
    Swipe();
    Seconds(2.5f);
    EXPECT_TRUE(hintRef) << "a swipe does not hide it again";
    EXPECT_EQ(save.Tutorial().OneTimeTutorialFixedIDs().size(), 1u);
}

TEST_F(SwipeTutorialTest, WithoutATutorialRecordNothingIsShownOrStored) {
    Start({.withRecord = false});
    // One second past the moment when the hint would have appeared with a record.
    Seconds(6.0f);
    EXPECT_FALSE(HintShown());
    hintRef->SetActive(true);
    Swipe();
    Seconds(2.5f);
    EXPECT_TRUE(save.Tutorial().OneTimeTutorialFixedIDs().empty());
    EXPECT_TRUE(hintRef);
}

}  // namespace
}  // namespace game::test
