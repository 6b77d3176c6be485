/*
 * Drives characters and splitters through bus events and checks the outcome on the agent, the
 * animator, the head aim and the recorder. The movement tests give a character a target, step time
 * past the half-second path interval and look at where it went. The splitter tests move a trigger
 * onto breakable objects while the splitter is switched and levelled between touches. Step lengths
 * are chosen to land just before and just after a time limit, so changing one can make a check
 * pass or fail for the wrong reason.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/machines/CharacterFixture.h"

using namespace chartest;

namespace {

class CharacterMoveTest : public CharacterFixture {};

TEST_F(CharacterMoveTest, WalksAroundAShelfToItsTargetAndTurnsToFaceIt) {
    Walker w = MakeWalker({-5, 0, 0});
    // The shelf covers x from -0.5 to 0.5 and z from -3 to 3, right across the straight line from
    // -5 to 4, so a direct walk is impossible.
    Obstacle("Shelf", {0, 0, 0}, {1, 1, 6});
    engine::Transform& spot = Spot("Spot", {4, 0, 0});
    EXPECT_FALSE(w.agent->enabled()) << "set-up disables the agent";

    bus->OnSetCharacterMoveTarget(w.move, &spot);
    EXPECT_TRUE(w.agent->enabled());
    // The path is asked for when the first interval (0.5 s) has run out, not before.
    Step(29, 1.0f / 60.0f);
    // 29 frames are 0.483 s, just short of the interval; the two frames that follow bring it to
    // 0.517 s.
    EXPECT_FALSE(w.agent->hasPath());
    Step(2, 1.0f / 60.0f);
    ASSERT_TRUE(w.agent->hasPath());
    // A straight path has two corners, its start and its end. A third means that it bends around
    // something.
    EXPECT_GE(w.agent->pathCorners().size(), 3u);

    bool throughShelf = false;
    float topRatio = 0.0f;
    // Twelve seconds at speed 2 would cover 24 units, far more than the detour needs, so the
    // character has arrived and come to rest when the loop ends.
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1, 1.0f / 60.0f);
        const engine::Vector3 p = w.go->transform().position();
        // Checked on each frame, since a short cut through the shelf could not be seen from the
        // end position.
        if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 3.0f) throughShelf = true;
        // Keeps the highest value because the ratio falls back to 0 on arrival; the peak and the
        // rest value are checked separately below.
        topRatio = std::max(topRatio, w.animator->GetFloat("flo_walkSpeed"));
    }
    EXPECT_FALSE(throughShelf);
    EXPECT_NEAR(w.go->transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(topRatio, 1.0f, 0.05f) << "the walk speed is the agent's speed over its top speed";
    EXPECT_NEAR(w.animator->GetFloat("flo_walkSpeed"), 0.0f, 1e-4f);

    // A target inside the shelf (its middle): the agent stops at the shelf's side, then the
    // character turns toward the target at 20 x frame time until it faces it.
    spot.set_position({0, 0, 2});
    // The old path is also finished, with 0 left to go, so the destination's z of 2 is what proves
    // that the new request was made. The limit of 600 steps keeps a failure from looping for ever.
    for (int i = 0; i < 600 && !(w.agent->hasPath() && w.agent->remainingDistance() == 0.0f &&
                                 w.agent->destination().z == 2.0f);
         ++i)
        Step(1, 0.01f);
    // The shelf's side is at 0.5, the agent's radius adds 0.3 and a gap of 0.05 remains, which
    // gives 0.85.
    EXPECT_NEAR(w.go->transform().position().x, 0.5f + 0.3f + 0.05f, 1e-3f);
    const engine::Quaternion before = w.go->transform().rotation();
    // The character stands at x 0.85 and the target at x 0 with the same z, so facing it means
    // looking along negative x.
    const engine::Quaternion facing = engine::Quaternion::LookRotation({-1, 0, 0});
    Step(1, 0.01f);
    // With a step of 0.01 s the turn factor is 20 * 0.01 = 0.2, so one step covers a fifth of the
    // remaining turn.
    EXPECT_NEAR(engine::Quaternion::Angle(w.go->transform().rotation(), engine::Quaternion::Lerp(before, facing, 0.2f)),
                0.0f, 0.05f);
    // Each step leaves about 0.8 of the angle, so after 100 steps practically nothing is left.
    Step(100, 0.01f);
    EXPECT_NEAR(engine::Quaternion::Angle(w.go->transform().rotation(), facing), 0.0f, 0.05f);
}

TEST_F(CharacterMoveTest, AMovingTargetIsFollowedOnlyWhenItMovesMoreThanHalfAMetre) {
    Walker w = MakeWalker({-8, 0, 0});
    engine::Transform& spot = Spot("Spot", {8, 0, 0});
    bus->OnSetCharacterMoveTarget(w.move, &spot);
    // Four steps of 0.125 s make exactly 0.5 s without rounding, so the interval ends on the
    // fourth step.
    Step(4, 0.125f);
    ASSERT_TRUE(w.agent->hasPath());
    EXPECT_NEAR(w.agent->destination().x, 8.0f, 1e-4f);
    spot.set_position({8, 0, 0.4f});
    Step(4, 0.125f);
    EXPECT_NEAR(w.agent->destination().z, 0.0f, 1e-4f) << "0.4 away: no new request";
    // This is only 0.2 from the last position but 0.6 from the requested destination. A new path
    // is asked for because the distance is measured from the destination, so small moves add up.
    spot.set_position({8, 0, 0.6f});
    // Half of an interval: the target is already far enough away, yet the agent keeps its old
    // destination until the time is up.
    Step(2, 0.125f);
    EXPECT_NEAR(w.agent->destination().z, 0.0f, 1e-4f) << "not before the interval";
    Step(2, 0.125f);
    EXPECT_NEAR(w.agent->destination().z, 0.6f, 1e-4f);

    // A target of none stops it: agent off, head back to rest.
    bus->OnSetCharacterMoveTarget(w.move, nullptr);
    EXPECT_FALSE(w.agent->enabled());
    EXPECT_EQ(w.move->target.get(), nullptr);
}

TEST_F(CharacterMoveTest, HeadAimsOnlyAtTargetsWithALookPointAndFrozenCharactersIgnoreTargets) {
    Walker w = MakeWalker({0, 0, 0});
    engine::Transform& plain = Spot("Plain", {3, 0, 0});
    engine::GameObject& booth = activeScene().CreateGameObject("Booth");
    // The look point is a child of the booth, so the check below can tell aiming at it from aiming
    // at the target itself.
    engine::GameObject& eyes = activeScene().CreateGameObject("Eyes", &booth.transform());
    auto& holder = booth.AddComponent<game::EntityComponent>();
    auto looked = std::make_unique<game::LookedAtPosComponent>();
    looked->lookedAtPos = &eyes.transform();
    holder.components.emplace_back(std::move(looked));
    // The booth has to be an entity before it is used as a target, as the look point is a
    // component of that entity.
    Initialize(holder);
    engine::AimConstraint& aim = *w.animation->headAim;

    bus->OnSetCharacterMoveTarget(w.move, &plain);
    EXPECT_EQ(aim.sourceCount(), 0) << "no look point: the head stays as it was";
    bus->OnSetCharacterMoveTarget(w.move, &booth.transform());
    ASSERT_EQ(aim.sourceCount(), 1);
    EXPECT_EQ(aim.GetSource(0).sourceTransform.get(), &eyes.transform());
    EXPECT_EQ(aim.GetSource(0).weight, 1.0f);
    bus->OnSetCharacterMoveTarget(w.move, &plain);
    EXPECT_EQ(aim.sourceCount(), 1) << "a target without a look point keeps the last one";
    bus->OnSetCharacterMoveTarget(w.move, nullptr);
    EXPECT_EQ(aim.sourceCount(), 0);

    // Here the ban on moving comes from the authored record, not from a later event.
    Walker frozen = MakeWalker({0, 0, 5}, false);
    bus->OnSetCharacterMoveTarget(frozen.move, &plain);
    Step(60, 1.0f / 60.0f);
    // The target is refused outright rather than stored for later, so allowing movement afterwards
    // would find nothing to walk to.
    EXPECT_EQ(frozen.move->target.get(), nullptr);
    EXPECT_FALSE(frozen.agent->enabled());
    EXPECT_EQ(frozen.go->transform().position(), engine::Vector3(0, 0, 5));
}

TEST_F(CharacterMoveTest, StoppingAndAllowingAfterADelayDriveTheAgent) {
    Walker w = MakeWalker({-8, 0, 0});
    engine::Transform& spot = Spot("Spot", {8, 0, 0});
    bus->OnSetCharacterMoveTarget(w.move, &spot);
    // One second is enough to get the path after 0.5 s and reach full speed, so the zero velocity
    // below is the result of the stop and not of a character that never started.
    Step(60, 1.0f / 60.0f);
    bus->OnDisallowCharacterMove(w.move);
    EXPECT_TRUE(w.agent->isStopped());
    EXPECT_EQ(w.agent->velocity(), engine::Vector3::zero());
    EXPECT_FALSE(w.agent->updateRotation);
    bus->OnAllowCharacterMoveAfterDelay(w.move, 0.5f);
    Step(29, 1.0f / 60.0f);
    // 0.483 s of the 0.5 s delay have passed here; the two steps that follow take it to 0.517 s.
    EXPECT_TRUE(w.agent->isStopped());
    Step(2, 1.0f / 60.0f);
    EXPECT_FALSE(w.agent->isStopped());
    EXPECT_TRUE(w.agent->updateRotation);
    EXPECT_TRUE(w.move->canMove) << "none of the three touches canMove";
}

TEST_F(CharacterMoveTest, AnimationEventsAndCommandsReachTheirEffects) {
    Walker w = MakeWalker({0, 0, 0});
    auto* events = w.animation->animationEvent.get();
    int relayed = 0;
    // Added before the entity is set up again, to show that tidying up the character's own
    // listener leaves other listeners alone.
    events->OnEvent += [&relayed](const std::string&) { ++relayed; };
    // Set up again (a pooled character reused): one listener of this record, others kept.
    bus->OnUninitializeEntity(w.move->owner());
    bus->OnInitializeEntity(w.move->owner());

    engine::ParticleSystem* right = w.move->walkVFX_R.get();
    engine::ParticleSystem* left = w.move->walkVFX_L.get();
    events->TriggerEvent("walkVFX_R");
    EXPECT_TRUE(right->isPlaying());
    EXPECT_FALSE(left->isPlaying());
    events->TriggerEvent("walkVFX_L");
    EXPECT_TRUE(left->isPlaying());
    events->TriggerEvent("cameraShakeSmall");
    events->TriggerEvent("cameraShakeGiantStep");
    events->TriggerEvent("cameraShakeGiantStep");
    // This event and the two after it change none of the checked effects; they are here to be
    // counted by the extra listener.
    events->TriggerEvent("attack");
    events->TriggerEvent("preAttack");
    events->TriggerEvent("somethingElse");
    EXPECT_EQ(probe->smallShakes, 1);
    // Two events give two shakes. If the second set-up had left the first listener in place, each
    // would count double and this would be 4.
    EXPECT_EQ(probe->giantShakes, 2);
    // Eight triggers were sent: two foot steps, three shakes and three others.
    EXPECT_EQ(relayed, 8);

    bus->OnPlayCharacterAnimationCarry(w.animation);
    EXPECT_TRUE(w.animator->GetBool("boo_carry"));
    bus->OnPlayCharacterAnimationWalk(w.animation, 0.25f);
    EXPECT_FLOAT_EQ(w.animator->GetFloat("flo_walkSpeed"), 0.25f);
    bus->OnDisableCharacterAnimator(w.animation);
    EXPECT_FALSE(w.animator->enabled());
    bus->OnEnableCharacterAnimator(w.animation);
    EXPECT_TRUE(w.animator->enabled());
}

// Splitters: the trigger meets a breakable object and the splitter's state decides.
class SplitterTest : public CharacterFixture {
protected:
    struct Rig {
        game::SplitterComponent* splitter;
        engine::GameObject* go;
    };
    // Builds a player parked at z -20, away from the crates, with a trigger sphere of radius 1 on
    // a child. The argument sets the authored state, which is also what a later set-up returns to.
    Rig MakeSplitter(bool active) {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        go.transform().set_position({0, 0, -20});
        engine::GameObject& reach = activeScene().CreateGameObject("Reach", &go.transform());
        auto& col = reach.AddComponent<engine::SphereCollider>();
        col.isTrigger = true;
        col.radius = 1.0f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::SplitterComponent>();
        record->isInitiallyActive = active;
        // The proxy sits on the child with the collider and the splitter on the parent, so the
        // record needs this link to hear about contacts.
        record->colliderProxy = &reach.AddComponent<game::ColliderTriggerProxy>();
        holder.components.emplace_back(std::move(record));
        return {Initialize(holder)->GetComponent<game::SplitterComponent>(), &go};
    }
    game::SplitObjComponent* MakeCrate(engine::Vector3 at, int level) {
        engine::GameObject& go = activeScene().CreateGameObject("Crate");
        go.transform().set_position(at);
        go.AddComponent<engine::BoxCollider>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::SplitObjComponent>();
        record->level = level;
        holder.components.emplace_back(std::move(record));
        return Initialize(holder)->GetComponent<game::SplitObjComponent>();
    }
    // Goes back to the parking place for one step first, so that the next position is a new entry
    // into the trigger. Without it a second touch at the same spot would be no entry at all.
    void Touch(Rig& rig, engine::Vector3 at) {
        rig.go->transform().set_position({0, 0, -20});
        Step(1, 0.02f);
        rig.go->transform().set_position(at);
        Step(1, 0.02f);
    }
};

TEST_F(SplitterTest, BreaksOnlyWhenActiveAndLevelledEnoughAndSaysWhyNot) {
    Rig rig = MakeSplitter(false);
    game::SplitObjComponent* crate = MakeCrate({0, 0, 0}, 3);
    // Ten units away, out of reach of the radius 1 trigger, so touching the crate does not involve
    // the box.
    game::SplitObjComponent* box = MakeCrate({10, 0, 0}, 0);

    Touch(rig, {0, 0, 0});
    ASSERT_EQ(probe->bubbles.size(), 1u);
    EXPECT_EQ(probe->bubbles[0].text, "BREAKABLE");
    EXPECT_EQ(probe->bubbles[0].target, crate->owner()->transform);
    EXPECT_FALSE(crate->isSplit);

    bus->OnActivateSplitter(rig.splitter);
    bus->OnAddSplitterLevelIncrement(rig.splitter, 7, 1);  // a buff
    bus->OnAddSplitterLevelIncrement(rig.splitter, 9, 2);  // an upgrade
    bus->OnAddSplitterLevelIncrement(rig.splitter, 9, 1);  // its key replaces, never adds
    // Key 7 gives 1 and key 9 was lowered from 2 to 1, so the sum is 2. Adding under the same key
    // would have given 4.
    EXPECT_EQ(rig.splitter->CurrentLevel(), 2);
    Touch(rig, {0, 0, 0});
    ASSERT_EQ(probe->bubbles.size(), 2u);
    // The crate's level is 3 and the bubble shows one more, as levels are counted from 0 in the
    // code and from 1 on screen.
    EXPECT_EQ(probe->bubbles[1].text, "Lv 4");
    EXPECT_FALSE(crate->isSplit);
    EXPECT_TRUE(crate->owner()->inPlay());

    bus->OnAddSplitterLevelIncrement(rig.splitter, 9, 2);
    EXPECT_EQ(rig.splitter->CurrentLevel(), 3);
    Touch(rig, {0, 0, 0});
    // Level 3 now equals the crate's level, so equal is enough and a higher one is not needed.
    EXPECT_TRUE(crate->isSplit);
    EXPECT_FALSE(crate->owner()->inPlay());
    EXPECT_EQ(probe->mediumVibrations, 1);
    EXPECT_EQ(probe->splitQuests, 1);
    EXPECT_EQ(probe->crumbles, 1);
    bus->OnRemoveSplitterLevelIncrement(rig.splitter, 7);
    EXPECT_EQ(rig.splitter->CurrentLevel(), 2);

    // A deactivated splitter only shows its bubble; level 0 breaks at level 0.
    bus->OnRemoveSplitterLevelIncrement(rig.splitter, 9);
    // With both keys removed the level is 0, which is enough for the box, so only the switched-off
    // state can keep it whole.
    bus->OnDeactivateSplitter(rig.splitter);
    Touch(rig, {10, 0, 0});
    EXPECT_FALSE(box->isSplit);
    EXPECT_EQ(probe->bubbles.back().text, "BREAKABLE");
    bus->OnActivateSplitter(rig.splitter);
    Touch(rig, {10, 0, 0});
    EXPECT_TRUE(box->isSplit);
    // Breaking twice does nothing more.
    bus->OnSplit(box);
    // One for the crate and one for the box; the repeated split adds none.
    EXPECT_EQ(probe->splitQuests, 2);

    // Set up again, it starts from its authored state with no increments.
    bus->OnActivateSplitter(rig.splitter);
    bus->OnAddSplitterLevelIncrement(rig.splitter, 9, 5);
    // The splitter is active with an increment of 5 at this point, so both checks below would fail
    // if set-up kept anything from before.
    bus->OnUninitializeEntity(rig.splitter->owner());
    bus->OnInitializeEntity(rig.splitter->owner());
    EXPECT_FALSE(rig.splitter->isActive);
    EXPECT_EQ(rig.splitter->CurrentLevel(), 0);
}

}  // namespace
