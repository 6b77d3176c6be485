/*
 * Each scene test boots a small scene, lets scenery scripts run for a known number of frames or
 * calls them directly, and reads the result off the objects they control. The callback given to
 * Boot creates the objects and fills in the scripts' fields, and the pointers captured there are
 * what the assertions follow afterwards. Step takes a frame count and a frame time, so the elapsed
 * time is their product. Frame times and curves are picked so that the expected angle, height or
 * sprite can be worked out by hand. The final test needs no scene and only looks up type and field
 * names in the type registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/world/BillboardAdsAnimator.h"
#include "game/world/DelayActivateGO.h"
#include "game/world/FloatingStuffs.h"
#include "game/world/LookedAtPosComponent.h"
#include "game/world/MeshRandomizer.h"
#include "game/world/Rotate.h"
#include "game/world/SplineMeshComponent.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;

class DecorativeScriptTest : public zx::test::EngineFixture {};

TEST_F(DecorativeScriptTest, RotateTurnsAboutItsOwnAxesByFrameTime) {
    Rotate* spinning = nullptr;
    Rotate* idle = nullptr;
    Boot([&](engine::Scene& s) {
        auto& go = s.CreateGameObject("Fan");
        // The tilt of 90 degrees about x separates the object's own z axis from the world's, so a
        // turn about world z would give a different rotation and fail below.
        go.transform().set_rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        spinning = &go.AddComponent<Rotate>();
        spinning->rotateVector = {0.0f, 0.0f, 9.0f};
        spinning->speed = 2.0f;
        // This one keeps its default fields, which pins that a Rotate nobody has configured leaves
        // its object at the identity rotation.
        idle = &s.CreateGameObject("Idle").AddComponent<Rotate>();
    });
    // Read after booting and before the first step. Multiplying the turn on the right of it
    // applies the 45 degrees in the object's own frame.
    const Quaternion start = spinning->transform().rotation();
    Step(10, 0.25f);
    // 9 × 2 degrees per second for 2.5 s about the object's own z.
    EXPECT_NEAR(Quaternion::Angle(spinning->transform().rotation(), start * Quaternion::Euler(0, 0, 45.0f)), 0.0f,
                0.05f);
    EXPECT_EQ(idle->transform().rotation(), Quaternion::identity());
}

TEST_F(DecorativeScriptTest, FloatingStuffsBobsTheObjectsListedWhenItWoke) {
    // Fixes the engine's random sequence, so that values drawn from it repeat from run to run.
    engine::Random::InitState(7);
    FloatingStuffs* floating = nullptr;
    std::vector<engine::Transform*> objects;
    Boot([&](engine::Scene& s) {
        floating = &s.CreateGameObject("Floater").AddComponent<FloatingStuffs>();
        // A straight line from 0 to 1 returns its input, so the expected height needs only the
        // phase and the amplitude, with no curve evaluation in the test.
        floating->floatingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        for (int i = 0; i < 3; ++i) {
            auto& go = s.CreateGameObject("Stuff" + std::to_string(i));
            go.transform().set_position({static_cast<float>(i), 1.0f, 2.0f});
            objects.push_back(&go.transform());
            // The first two objects are listed before the script wakes. The third joins the list
            // after Boot and must not gain an entry in stuffs.
            if (i < 2) floating->stuffTranforms.push_back(&go.transform());
        }
    });
    ASSERT_EQ(floating->stuffs.size(), 2u);
    floating->stuffTranforms.push_back(objects[2]);
    // Each entry starts at its own random time, so the starting values are recorded before
    // stepping and the later times are measured from them.
    std::vector<float> startTimes;
    for (const auto& stuff : floating->stuffs) {
        EXPECT_GE(stuff.duration, 3.0f);
        EXPECT_LE(stuff.duration, 5.0f);
        EXPECT_GE(stuff.amplitude, 0.5f);
        EXPECT_LE(stuff.amplitude, 1.0f);
        EXPECT_GE(stuff.time, 0.0f);
        EXPECT_LE(stuff.time, stuff.duration);
        startTimes.push_back(stuff.time);
    }
    EXPECT_EQ(floating->stuffs[0].InitialPos, Vector3(0.0f, 1.0f, 2.0f));

    for (int frame = 1; frame <= 8; ++frame) {
        Step(1, 0.25f);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& stuff = floating->stuffs[i];
            // The stored time keeps growing past the duration; wrapping happens only when the
            // phase is taken.
            const float time = startTimes[i] + 0.25f * static_cast<float>(frame);
            EXPECT_FLOAT_EQ(stuff.time, time);
            // The 1.0 is the authored height. With a duration of 4, an amplitude of 0.5 and a time
            // of 5, the remainder is 1, the phase 0.25 and the height 1.125.
            const float expected = 1.0f + std::fmod(time, stuff.duration) / stuff.duration * stuff.amplitude;
            EXPECT_NEAR(objects[i]->position().y, expected, 1e-5f);
            EXPECT_EQ(objects[i]->position().x, static_cast<float>(i));
            EXPECT_EQ(objects[i]->position().z, 2.0f);
        }
    }
    EXPECT_EQ(objects[2]->position(), Vector3(2.0f, 1.0f, 2.0f)) << "listed after waking: no Stuff, stays still";
}

// Frames of 0.25 s add up exactly in floating point, so two of them make precisely 0.5 and the
// strict comparison with the interval is really tested. The third frame reaches 0.75, switches the
// sprite and puts the time back to zero, which is why the next switch again takes three frames.
TEST_F(DecorativeScriptTest, BillboardSwitchesOnlyOnceTheTimeExceedsTheInterval) {
    engine::Sprite a, b;
    BillboardAdsAnimator* billboard = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    Boot([&](engine::Scene& s) {
        auto& go = s.CreateGameObject("Billboard");
        renderer = &go.AddComponent<engine::SpriteRenderer>();
        renderer->sprite = &a;
        billboard = &go.AddComponent<BillboardAdsAnimator>();
        billboard->sr = renderer;
        billboard->billboardAds = {&a, &b};
        billboard->interval = 0.5f;
    });
    Step(2, 0.25f);
    EXPECT_EQ(renderer->sprite, &a) << "0.5 s is not more than the interval";
    Step(1, 0.25f);
    EXPECT_EQ(renderer->sprite, &b);
    EXPECT_EQ(billboard->currentAdIndex, 1);
    EXPECT_EQ(billboard->time, 0.0f);
    Step(3, 0.25f);
    EXPECT_EQ(renderer->sprite, &a) << "wraps round";
    EXPECT_EQ(billboard->currentAdIndex, 0);
}

// Four frames of 0.1 s stop at 0.4, short of the 0.5 s delay, and two more reach 0.6. The checks
// avoid 0.5 itself, where rounding of the summed frame times could decide the result.
TEST_F(DecorativeScriptTest, DelayActivateGOActivatesWhatStillExistsAfterTheDelay) {
    DelayActivateGO* delay = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* gone = nullptr;
    Boot([&](engine::Scene& s) {
        delay = &s.CreateGameObject("Delay").AddComponent<DelayActivateGO>();
        delay->delay = 0.5f;
        first = &s.CreateGameObject("First");
        gone = &s.CreateGameObject("Gone");
        first->SetActive(false);
        gone->SetActive(false);
        delay->gos = {first, gone};
    });
    delay->ActivateGOs();
    // Destroyed while the activation is pending and still listed in gos, so the script has to pass
    // over it when the delay ends and still activate the other object.
    engine::Destroy(*gone);
    Step(4, 0.1f);
    EXPECT_FALSE(first->activeSelf());
    Step(2, 0.1f);
    EXPECT_TRUE(first->activeSelf());

    // Deactivating the script's object cancels a pending activation.
    first->SetActive(false);
    delay->ActivateGOs();
    delay->gameObject().SetActive(false);
    // One second is twice the delay, so an activation that survived the deactivation would have
    // shown by now.
    Step(10, 0.1f);
    EXPECT_FALSE(first->activeSelf());
}

// Builds a small tree of named objects that all start with the same mesh, so any swap shows as a
// changed pointer. The root is itself called Tree and would match the first entry, which makes its
// unchanged mesh proof that only descendants are considered.
class MeshRandomizerTest : public zx::test::EngineFixture {
protected:
    void Build(bool autoAtAwake) {
        Boot([&](engine::Scene& s) {
            auto& root = s.CreateGameObject("Tree");
            own_ = &root.AddComponent<engine::MeshFilter>();
            own_->sharedMesh = &original_;
            randomizer_ = &root.AddComponent<MeshRandomizer>();
            randomizer_->autoRandomizeAtAwake = autoAtAwake;
            // The order matters: Tree_A matches both of the first two entries and must take the
            // first. ROCK has to be found inside "big rock" whatever the case, and offers two
            // meshes to choose from.
            randomizer_->randomMeshes = {{"tree", {&treeMesh_}}, {"Tree_A", {&other_}}, {"ROCK", {&rockA_, &rockB_}}};
            auto child = [&](const char* name, engine::Transform& parent, bool withFilter) -> engine::MeshFilter* {
                auto& go = s.CreateGameObject(name);
                go.transform().SetParent(&parent, false);
                if (!withFilter) return nullptr;
                auto& f = go.AddComponent<engine::MeshFilter>();
                f.sharedMesh = &original_;
                return &f;
            };
            treeA_ = child("Tree_A", root.transform(), true);
            rock_ = child("big rock", root.transform(), true);
            small_ = child("small_TREE", rock_->transform(), true);
            plain_ = child("Bench", root.transform(), true);
            // Inactive before the scene wakes, so the search for mesh filters must include
            // inactive objects to reach it.
            small_->gameObject().SetActive(false);
        });
    }
    engine::Mesh original_, treeMesh_, other_, rockA_, rockB_;
    MeshRandomizer* randomizer_ = nullptr;
    engine::MeshFilter *own_ = nullptr, *treeA_ = nullptr, *rock_ = nullptr, *small_ = nullptr, *plain_ = nullptr;
};

TEST_F(MeshRandomizerTest, DescendantsTakeTheFirstMatchingEntryAndTheObjectItselfIsLeftAlone) {
    Build(true);
    EXPECT_EQ(own_->sharedMesh, &original_);
    EXPECT_EQ(treeA_->sharedMesh, &treeMesh_) << "the first entry wins over the exact name";
    EXPECT_EQ(small_->sharedMesh, &treeMesh_) << "grandchildren too, inactive or not, ignoring case";
    EXPECT_TRUE(rock_->sharedMesh == &rockA_ || rock_->sharedMesh == &rockB_);
    EXPECT_EQ(plain_->sharedMesh, &original_);

    bool sawA = false, sawB = false;
    // If both meshes are equally likely, the chance that 40 draws all give the same one is 2 to
    // the power of -39, so a failure points at the choice and not at bad luck.
    for (int i = 0; i < 40; ++i) {
        randomizer_->RandomizeMyChildrenMeshes();
        sawA |= rock_->sharedMesh == &rockA_;
        sawB |= rock_->sharedMesh == &rockB_;
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST_F(MeshRandomizerTest, WithoutAutoRandomizeNothingChangesUntilAsked) {
    Build(false);
    EXPECT_EQ(treeA_->sharedMesh, &original_);
    randomizer_->RandomizeMyChildrenMeshes();
    EXPECT_EQ(treeA_->sharedMesh, &treeMesh_);
}

TEST(WorldScriptRegistration, AuthoredFieldsAreRegistered) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"FloatingStuffs",
         {"stuffTranforms", "floatingDurationMin", "floatingDurationMax", "floatingAmplitudeMin",
          "floatingAmplitudeMax"}},
        {"Rotate", {"speed", "rotateVector"}},
        {"BillboardAdsAnimator", {"sr", "billboardAds", "interval"}},
        {"DelayActivateGO", {"delay", "gos"}},
        {"MeshRandomizer", {"autoRandomizeAtAwake", "randomMeshes"}},
        {"LookedAtPosComponent", {"lookedAtPos"}},
        {"SplineMeshComponent",
         {"meshFilter", "meshRenderer", "nodes", "splineWidth", "splineHeight", "splineDensity", "isLoop",
          "totalDistance", "nodeSize"}},
    };
    for (const Case& c : cases) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(c.type);
        // Stops the test at an unknown type, because info is dereferenced next. An unknown field
        // only records a failure, so the remaining names are still checked.
        ASSERT_NE(info, nullptr) << c.type;
        for (const char* f : c.fields) EXPECT_NE(info->FindField(f), nullptr) << c.type << "." << f;
    }
}

}  // namespace
}  // namespace game
