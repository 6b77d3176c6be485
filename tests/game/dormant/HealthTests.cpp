// Health: damage, death, healing, upgrades, resurrection, bars and the saved entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/dormant/HealthBarComponent.h"
#include "game/dormant/HealthBarSystem.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/HealthUIComponent.h"
#include "game/dormant/HealthUISystem.h"
#include "game/framework/EntityManager.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::HealthComponent;

// Covers a health's whole life through bus events: damage, healing, a raised maximum, death,
// resurrection, its floating bar and its entry in the save. The health system owns the numbers and
// the flash, the interface system supplies the default bar template, and the bar system moves and
// pools the bars. MakeHealth assembles one entity, Hit damages it, and SetUpAgain repeats its
// set-up to show what is restored. Sounds and health events share one log, so their relative order
// can be compared.
constexpr engine::Color kRed{1, 0, 0, 1};
// The resting colour differs from the red, green and white that the tests expect during effects,
// so a return to it is visible.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Each test gets the three systems, a default bar template and two logged sounds; the health
// itself is made by the test that needs it.
class HealthTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::HealthSystem>());
        systems.push_back(std::make_unique<game::HealthUISystem>());
        systems.push_back(std::make_unique<game::HealthBarSystem>());
        Start(std::move(systems));
        // Comes after Start so that the systems are listening when the HealthUI entity is set up.
        MakeHealthUI();
        bus->OnPlaySFXHit = [this](engine::Vector3) { log.push_back("hit"); };
        bus->OnPlaySFXLastHit = [this](engine::Vector3) { log.push_back("lastHit"); };
    }

    // The scene's bar settings with a template whose fill sprite is 2 units wide.
    void MakeHealthUI() {
        game::EntityComponent& bar = Holder("Bar", {}, true);
        auto* record = Add<game::HealthBarComponent>(bar);
        engine::GameObject& body = Child(bar, "Body");
        record->fillParent = &body.transform();
        engine::GameObject& fill = Child(bar, "Fill");
        sprite = Asset<engine::Sprite>("fill");
        // At 2 units wide, a fraction f moves the fill left by 2 x (1 - f): 0.7 gives -0.6 and
        // 0.25 gives -1.5.
        sprite->size = {200, 20};
        auto& renderer = fill.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        record->fillBar = &renderer;
        record->fillBarDelayed = &Child(bar, "Delayed").AddComponent<engine::SpriteRenderer>();
        record->koParent = &Child(bar, "KO").transform();
        koEffect = &Holder("Stars", {}, true);
        record->koVFXPrefab = koEffect;
        record->isLookingAtCamera = false;
        game::EntityComponent& ui = Holder("HealthUI");
        Add<game::HealthUIComponent>(ui)->healthBarPrefab = &bar;
        Init(ui);
    }

    // A health of 100 with a model, a grey flashed renderer and a bar point.
    HealthComponent* MakeHealth(const std::string& name = "Crate", bool saveable = false) {
        // The member is replaced by each call, so SetUpAgain and the checks on holder refer to the
        // entity made last.
        holder = &Holder(name, {1, 0, 2});
        HealthComponent* h = Add<HealthComponent>(*holder);
        engine::GameObject& model = Child(*holder, "Model");
        auto& renderer = model.AddComponent<engine::MeshRenderer>();
        renderer.material().SetColor("_Color", kGrey);
        h->model = &model.transform();
        h->meshes = {&renderer};
        // The curve starts at 0.5, so the model is at half size at the instant of a hit and back
        // to full size at the end.
        h->meshScaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
        h->healthBarPos = &Child(*holder, "BarPos").transform();
        h->isSaveable = saveable;
        // The name doubles as the id.
        h->id = name;
        Init(*holder);
        return h;
    }
    engine::Color ModelColor(const HealthComponent* h) const {
        return h->meshes[0]->material().GetColor("_Color");
    }
    // Needs a bar to be present; callers check healthBar for null first.
    float FillX(const HealthComponent* h) const {
        return h->healthBar->fillBar->transform().localPosition().x;
    }
    // Takes the route that ignores immunity, because a checked hit would be dropped during the
    // half second after set-up.
    void Hit(HealthComponent* h, int damage) { bus->OnPassImmunityThenApplyDamage(h, damage); }
    // Leaves and re-enters play without a reload, so whatever survives came from the record itself
    // or from the save.
    void SetUpAgain() {
        bus->OnUninitializeEntity(holder->owner());
        bus->OnInitializeEntity(holder->owner());
    }
    // Counts the instances under every key, so it is only useful as a difference between two
    // moments.
    std::size_t PooledInstances() {
        std::size_t n = 0;
        for (const auto& [key, instances] : System<game::PoolSystem>()->pool) n += instances.size();
        return n;
    }
    const std::vector<game::SaveData::HealthData>& Saved() { return save->GetCurrentMapGroupData().Healths(); }

    engine::Sprite* sprite = nullptr;
    game::EntityComponent* koEffect = nullptr;
    game::EntityComponent* holder = nullptr;
};

// The bar is created by the hit and already stands at 70 / 100, an offset of -2 x 0.3 = -0.6.
// Colour and scale change in the same call and are undone by the end of the 0.3 s run.
TEST_F(HealthTest, AHitOf30LeavesSeventyWithAFlashAndABarAtSevenTenths) {
    HealthComponent* h = MakeHealth();
    h->OnDamaged += [this](int d) { log.push_back("damaged:" + std::to_string(d)); };
    EXPECT_EQ(h->healthBar, nullptr) << "a bar not initially shown waits for the first hit";
    Hit(h, 30);
    EXPECT_EQ(h->currentHealth, 70);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "damaged:30"}));
    EXPECT_EQ(ModelColor(h), kRed);
    EXPECT_FLOAT_EQ(h->model->localScale().x, 0.5f);
    ASSERT_NE(h->healthBar, nullptr);
    EXPECT_NEAR(FillX(h), -2.0f * 0.3f, 1e-5f);
    Run(0.3f);
    EXPECT_EQ(ModelColor(h), kGrey);
    EXPECT_EQ(h->model->localScale(), engine::Vector3::one());
    EXPECT_NE(h->healthBar, nullptr) << "the bar stays until the health is full again";
}

// Health stops at 0 instead of going to -50, yet OnDamaged reports the full 150. Listeners hear of
// the damage before the death, so code in OnDamaged runs ahead of everything OnDied sets off.
TEST_F(HealthTest, AnOverkillDiesInTheSameCallAfterTheHitSoundAndOnDamaged) {
    HealthComponent* h = MakeHealth();
    h->OnDamaged += [this](int d) { log.push_back("damaged:" + std::to_string(d)); };
    h->OnDied += [this] { log.push_back("died"); };
    Hit(h, 150);
    EXPECT_EQ(h->currentHealth, 0);
    EXPECT_TRUE(h->isDead);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "damaged:150", "lastHit", "died"}));
    EXPECT_EQ(ModelColor(h), kGrey) << "no hit flash on the killing blow";
    EXPECT_FALSE(holder->owner()->inPlay()) << "removed on death by default";
    // The entity has left play but its record can still be read, and the unchanged log of four
    // entries shows the hit had no effect.
    Hit(h, 10);
    EXPECT_EQ(log.size(), 4u) << "a dead health ignores damage";
}

TEST_F(HealthTest, TheImmunityWindowDropsTheSecondCheckedHitButNotAPassingOne) {
    HealthComponent* h = MakeHealth();
    bus->OnCheckImmunityThenApplyDamage(h, 10);
    EXPECT_EQ(h->currentHealth, 100) << "immune for 0.5 s after set-up";
    // Outlasts the 0.5 s window opened by set-up.
    Run(0.6f);
    bus->OnCheckImmunityThenApplyDamage(h, 10);
    // The first hit takes 10 and opens a new window, so this one is dropped and 90 remains. The
    // two passing hits after it both count, giving 70.
    bus->OnCheckImmunityThenApplyDamage(h, 10);
    EXPECT_EQ(h->currentHealth, 90);
    Hit(h, 10);
    Hit(h, 10);
    EXPECT_EQ(h->currentHealth, 70);
    Run(0.6f);
    // The given time is added to the usual window: 1 + 0.5 = 1.5 s. A hit after 1.0 s is still
    // dropped, and one after 1.6 s lands.
    bus->OnUpdateHealthImmunityTime(h, 1.0f);
    Run(1.0f);
    bus->OnCheckImmunityThenApplyDamage(h, 10);
    EXPECT_EQ(h->currentHealth, 70) << "extended to 1 + 0.5 s from the call";
    Run(0.6f);
    bus->OnCheckImmunityThenApplyDamage(h, 10);
    EXPECT_EQ(h->currentHealth, 60);
}

TEST_F(HealthTest, HealingThirtyAtEightyReachesTheMaximumAndHidesTheBar) {
    HealthComponent* h = MakeHealth();
    bus->OnIncreaseHealth(h, 30);
    EXPECT_EQ(h->currentHealth, 100);
    EXPECT_EQ(ModelColor(h), kGrey) << "no flash at the maximum";
    Hit(h, 20);
    // Lets the red flash finish, so the green seen next belongs to the heal.
    Run(0.3f);
    // Kept apart because healing to full clears the health's own pointer at once, while the bar
    // lives on until it has scaled out.
    game::HealthBarComponent* bar = h->healthBar;
    ASSERT_NE(bar, nullptr);
    // 80 + 30 is capped at 100. Since the health did change, this heal flashes, unlike the one at
    // full health.
    bus->OnIncreaseHealth(h, 30);
    EXPECT_EQ(h->currentHealth, 100);
    EXPECT_EQ(ModelColor(h), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(h->healthBar, nullptr);
    EXPECT_TRUE(bar->owner()->inPlay()) << "scaling out first";
    Run(0.2f);
    EXPECT_FALSE(bar->owner()->inPlay()) << "silently back in its pool";
}

TEST_F(HealthTest, AnUpgradedMaximumLeavesTheHealthAndCarriesOverOneSetUp) {
    HealthComponent* h = MakeHealth();
    // Raising the maximum by 50 does not heal, so the health is no longer full and a bar appears
    // at 100 / 150, an offset of -2/3. Setting 0 makes it full again and the bar goes.
    bus->OnSetUpgradedHealth(h, 50);
    EXPECT_EQ(h->currentHealth, 100);
    EXPECT_EQ(h->CurrentMaxHealth(), 150);
    ASSERT_NE(h->healthBar, nullptr);
    EXPECT_NEAR(FillX(h), -2.0f / 3.0f, 1e-5f);
    bus->OnSetUpgradedHealth(h, 0);
    EXPECT_EQ(h->CurrentMaxHealth(), 100);
    EXPECT_EQ(h->healthBar, nullptr);
    bus->OnSetUpgradedHealth(h, 50);
    // Set-up fills the health to 100 + 50 = 150 and uses up the upgrade, leaving the field at 0.
    SetUpAgain();
    EXPECT_EQ(h->currentHealth, 150);
    EXPECT_EQ(h->upgradedMaxHealth, 0);
}

TEST_F(HealthTest, ResurrectionHidesTheModelThenGrowsItBackOverTwoSeconds) {
    HealthComponent* h = MakeHealth();
    // Keeps the entity in play, so that there is something to resurrect.
    h->removeEntityWhenDied = false;
    int resurrected = 0;
    h->OnResurrected += [&resurrected] { ++resurrected; };
    bus->OnForceDie(h);
    EXPECT_TRUE(h->isDead);
    EXPECT_EQ(h->currentHealth, 100) << "a forced death keeps the health it had";
    EXPECT_FALSE(h->model->gameObject().activeSelf());
    bus->OnResurrect(h);
    EXPECT_EQ(resurrected, 1) << "raised at the start of the animation";
    EXPECT_FALSE(h->isDead);
    EXPECT_TRUE(h->model->gameObject().activeSelf());
    EXPECT_EQ(ModelColor(h), engine::Color::white());
    Run(0.7f);
    EXPECT_EQ(h->model->localScale(), engine::Vector3::zero());
    // Growth starts about 0.75 s in and lasts 2 s, so at 1.75 s the model is at (1.75 - 0.75) / 2
    // = 0.5. The next run ends at 2.85 s, past the finish at 2.75 s.
    Run(0.05f + 1.0f);
    EXPECT_NEAR(h->model->localScale().y, 0.5f, 0.02f);
    Run(1.1f);
    EXPECT_EQ(h->model->localScale(), engine::Vector3::one());
    EXPECT_EQ(ModelColor(h), kGrey);
    bus->OnResurrect(h);
    EXPECT_EQ(resurrected, 1) << "a living health is not resurrected";
}

TEST_F(HealthTest, ABarTrailsItsFillAndIsKnockedOutWhenItsHealthDies) {
    engine::GameObject& point = activeScene().CreateGameObject("Point");
    point.transform().set_position({3, 2, 1});
    // Spawned with a null template and no health behind it, so the bar can be followed on its own.
    game::HealthBarComponent* bar = bus->OnSpawnHealthBar(nullptr, &point.transform());
    ASSERT_NE(bar, nullptr) << "the scene's default template";
    bus->OnUpdateHealthBar(bar, 0.25f);
    EXPECT_NEAR(bar->fillBar->transform().localPosition().x, -1.5f, 1e-5f);
    Step();
    // The trailing fill covers 3 x dt of the way to 0.05 behind the fill each frame.
    EXPECT_NEAR(bar->fillBarDelayed->transform().localPosition().x, -1.55f * 3.0f / 60.0f, 1e-4f);
    EXPECT_EQ(bar->owner()->transform->position(), (engine::Vector3{3, 2, 1})) << "follows its point";
    Run(0.2f);
    EXPECT_EQ(bar->fillParent->localScale(), engine::Vector3::one()) << "scaled in";

    const std::size_t pooled = PooledInstances();
    bus->OnRemoveHealthBar(bar);
    // The point moves only after the removal, to show that a bar being knocked out no longer
    // follows it.
    point.transform().set_position({9, 9, 9});
    Run(0.2f);
    EXPECT_EQ(bar->fillParent->localScale(), engine::Vector3::zero()) << "scaled out";
    EXPECT_EQ(bar->owner()->transform->position(), (engine::Vector3{3, 2, 1})) << "stays where it was";
    EXPECT_GT(bar->koParent->localScale().x, 0.0f) << "the knock-out part grows";
    EXPECT_TRUE(bar->owner()->inPlay());
    EXPECT_EQ(PooledInstances(), pooled + 1) << "the knock-out effect";
    // Brings the time since removal to 1.5 s. Unlike the quick exit after a full heal, this one
    // stays in play while the knock-out part is shown.
    Run(1.3f);
    EXPECT_FALSE(bar->owner()->inPlay()) << "back in its pool after the knock-out";
}

// The map group's entry follows every change, so a set-up before the next reload never takes an
// old value: a heal back to full removes it, a death writes 0 even when forced at full health.
TEST_F(HealthTest, TheSavedEntryFollowsEveryChange) {
    HealthComponent* h = MakeHealth("Gate", true);
    Hit(h, 30);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].CurrentHealth(), 70);
    bus->OnIncreaseHealth(h, 30);
    EXPECT_TRUE(Saved().empty());
    SetUpAgain();
    EXPECT_EQ(h->currentHealth, 100);

    Hit(h, 40);
    SetUpAgain();
    EXPECT_EQ(h->currentHealth, 60) << "a hurt health is restored";

    h->removeEntityWhenDied = false;
    // 60 + 40 restores full health and drops the entry, so the 0 found below can only come from
    // the forced death, which itself leaves currentHealth at 100.
    bus->OnIncreaseHealth(h, 40);
    bus->OnForceDie(h);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].CurrentHealth(), 0);
    SetUpAgain();
    EXPECT_TRUE(h->isDead) << "dies again at set-up";
    EXPECT_FALSE(h->model->gameObject().activeSelf());
    // Resurrection clears the entry too; a 0 left there would kill the health again at its next
    // set-up.
    bus->OnResurrect(h);
    EXPECT_TRUE(Saved().empty());
}

// A saveable health that was removed on death and is set up again before the next reload dies at
// once and removes its entity from inside its own set-up: the set-up ends there.
TEST_F(HealthTest, AnEntityRemovedByItsOwnSetUpStaysOutOfPlay) {
    HealthComponent* h = MakeHealth("Barrel", true);
    Hit(h, 100);
    ASSERT_FALSE(holder->owner()->inPlay());
    int setups = 0;
    // Adds one only for this entity, so set-ups of others do not disturb the count.
    bus->OnSetupEntity += [&setups, e = holder->owner()](game::Entity* set) { setups += set == e; };
    // No uninitialize call comes first, as the death has already taken the entity out of play. The
    // entry still holds 0, which is why each further set-up ends the same way.
    bus->OnInitializeEntity(holder->owner());
    EXPECT_TRUE(h->isDead);
    EXPECT_FALSE(holder->owner()->inPlay());
    EXPECT_EQ(setups, 0) << "no one hears of an entity that left play during its set-up";
    EXPECT_EQ(master->entityManager->GetEntityNumbers<game::HealthComponentGroup>(), 0);
    EXPECT_FALSE(holder->gameObject().activeSelf()) << "back in the pool's keeping";
    bus->OnInitializeEntity(holder->owner());
    EXPECT_FALSE(holder->owner()->inPlay()) << "and again on every later set-up";
}

}  // namespace
