// Ragdolls: limp on a hard knock-back, recovery and stand-up, and throw-away bodies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/RagdollActivatorComponent.h"
#include "game/dormant/RagdollActivatorSystem.h"
#include "game/dormant/RagdollFaderComponent.h"
#include "game/dormant/RagdollFaderSystem.h"
#include "game/dormant/RagdollParts.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::RagdollActivatorComponent;

// Drives a character and a throw-away body through their ragdoll phases and checks what each phase
// leaves behind. SetUp starts the health, activator and fader systems; MakeCharacter or the test
// itself then wires the components and calls Init, after which time is advanced with Run or Step.
// Blows to the character go over the bus, and its three state events append to the shared log,
// which thus shows both the phases reached and their order. The throw-away body needs no blow: its
// push and its fade follow from Init and elapsed time alone.
class RagdollTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::RagdollActivatorSystem>());
        systems.push_back(std::make_unique<game::RagdollFaderSystem>());
        // The systems are handed over by move, so the local vector must not be used after this
        // call.
        Start(std::move(systems));
    }

    // A body part under `parent`: its own collider and a rigid body that slows down quickly.
    engine::Collider* Part(engine::Transform& parent, const std::string& name, engine::Vector3 local) {
        engine::GameObject& go = activeScene().CreateGameObject(name, &parent);
        go.transform().set_localPosition(local);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // Without gravity and with a strong drag, the speed from a blow dies away by itself. This
        // set-up creates no floor that could stop a falling part.
        body.useGravity = false;
        body.drag = 4.0f;
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        // Hips and head sit 0.5 apart, so two radii of 0.2 leave a gap of 0.1 and the parts do not
        // overlap at the start.
        sphere.radius = 0.2f;
        return &sphere;
    }

    // A character at (0, 1, 0) with a health, its own body, and hips and a head as parts.
    void MakeCharacter() {
        holder = &Holder("Bull", {0, 1, 0});
        health = Add<game::HealthComponent>(*holder);
        ragdoll = Add<RagdollActivatorComponent>(*holder);
        auto& own = holder->gameObject().AddComponent<engine::Rigidbody>();
        own.useGravity = false;
        // Health and ragdoll share one body, so the isKinematic checks look at the same body that
        // the health component refers to.
        health->rigidbody = &own;
        ragdoll->parentRigidbody = &own;
        auto& parts = holder->gameObject().AddComponent<game::RagdollParts>();
        engine::Collider* hips = Part(holder->transform(), "Hips", {0, 0.5f, 0});
        engine::Collider* head = Part(holder->transform(), "Head", {0, 1.0f, 0});
        parts.hips = &hips->transform();
        // Hips() takes the first entry of Parts(), so the hips must stay first in this list.
        parts.partsCol = {hips, head};
        ragdoll->parts = &parts;
        // All references are wired before Init; the log handlers are added after it, so the log
        // holds only what happens once the character is set up.
        Init(*holder);
        ragdoll->OnRagdollState += [this] { log.push_back("limp"); };
        ragdoll->OnRagdollToNonRagdollState += [this] { log.push_back("blend"); };
        ragdoll->OnNonRagdollState += [this] { log.push_back("stand"); };
    }
    engine::Transform& Hips() const { return ragdoll->parts->Parts()[0].Collider->transform(); }

    game::EntityComponent* holder = nullptr;
    game::HealthComponent* health = nullptr;
    RagdollActivatorComponent* ragdoll = nullptr;
};

TEST_F(RagdollTest, AWeakKnockBackChangesNothing) {
    MakeCharacter();
    // This force has a length of about 141 and a horizontal part of 100; the one that makes the
    // character go limp in the next test has about 158 and 150.
    bus->OnApplyForceToHealth(health, {100, 100, 0});
    Run(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ragdoll->state, nullptr);
    EXPECT_FALSE(ragdoll->parts->Parts()[0].Collider->enabled()) << "parts stay off while standing";
}

TEST_F(RagdollTest, ItGoesLimpOnAKnockBackSettlesBlendsBackAndStands) {
    MakeCharacter();
    bus->OnApplyForceToHealth(health, {150, -50, 0});
    // No step has run yet: the change to limp happens inside the bus call itself.
    EXPECT_EQ(log, (std::vector<std::string>{"limp"}));
    EXPECT_FALSE(health->canBeDamaged);
    EXPECT_TRUE(ragdoll->parentRigidbody->isKinematic);
    const auto* limp = dynamic_cast<game::RagdollState*>(ragdoll->state.get());
    ASSERT_NE(limp, nullptr);
    EXPECT_EQ(limp->force, (engine::Vector3{150, 0, 0})) << "no downward part";
    Run(0.3f);
    engine::Rigidbody* hipsBody = ragdoll->parts->Parts()[0].Rigidbody();
    EXPECT_GT(hipsBody->velocity().x, 0.0f) << "thrown by the blow";
    EXPECT_LE(hipsBody->velocity().magnitude(), 25.0f + 1e-3f);

    float limpFor = 0.0f;
    // The 11 second bound ends the loop even if the body never settles; the check after it then
    // fails instead of the test hanging. The 0.3 seconds already run are not counted in limpFor.
    while (log.size() < 2 && limpFor < 11.0f) {
        Step();
        limpFor += 1.0f / 60.0f;
    }
    ASSERT_EQ(log, (std::vector<std::string>{"limp", "blend"}));
    EXPECT_LT(limpFor, 9.0f) << "it came to rest well before the time limit";
    EXPECT_NEAR(holder->transform().position().x, Hips().position().x, 0.01f) << "the character stands where it lay";

    // Together with the next Run this brackets the blend: not over after 0.15 seconds, over by
    // 0.4.
    Run(0.15f);
    EXPECT_EQ(log.size(), 2u) << "still blending";
    EXPECT_GT(Hips().localPosition().y, 0.0f);
    Run(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"limp", "blend", "stand"}));
    EXPECT_TRUE(health->canBeDamaged);
    EXPECT_FALSE(ragdoll->parentRigidbody->isKinematic);
    // The hips must be back at exactly the local offset given in MakeCharacter, so a blend that
    // stops just short fails here.
    EXPECT_EQ(Hips().localPosition(), (engine::Vector3{0, 0.5f, 0}));
    EXPECT_FALSE(ragdoll->parts->Parts()[0].Collider->enabled());
}

TEST_F(RagdollTest, AThrowAwayBodyIsPushedLiesSinksAndGoes) {
    game::EntityComponent& body = Holder("Body");
    game::RagdollFaderComponent* fader = Add<game::RagdollFaderComponent>(body);
    // The offset lies along x only, so a push away from the body's centre must show up as a
    // positive x velocity.
    engine::Collider* chest = Part(body.transform(), "Chest", {1, 0, 0});
    fader->parts = {chest};
    fader->forceTarget = chest->attachedRigidbody();
    fader->forceRandomer = 0.0f;
    Init(body);
    int fading = 0;
    fader->OnFadeStarted += [&fading] { ++fading; };
    Run(0.1f);
    EXPECT_GT(chest->attachedRigidbody()->velocity().x, 0.0f) << "pushed away from the body's centre";
    // Time since Init is now 2.95 seconds; the next Run takes it to 3.05, so the fade has to start
    // between the two.
    Run(2.85f);
    EXPECT_EQ(fading, 0);
    EXPECT_FALSE(chest->isTrigger);
    Run(0.1f);
    EXPECT_EQ(fading, 1);
    EXPECT_TRUE(chest->isTrigger) << "sinks through the ground";
    // This reaches 3.95 seconds, about 0.9 after the fade was seen, and the last Run reaches 4.05.
    // The body must leave play in that gap, yet its entity can still be asked for inPlay
    // afterwards.
    Run(0.9f);
    EXPECT_TRUE(body.owner()->inPlay());
    Run(0.1f);
    EXPECT_FALSE(body.owner()->inPlay());
}

}  // namespace
