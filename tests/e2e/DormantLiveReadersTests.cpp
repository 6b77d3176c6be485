// Live code that reads or raises the records of features the host never creates behaves, in the
// shipped game, as if they had no owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvoker_Die.h"
#include "game/host/GEInvoker_ForceRegenerateResObj.h"
#include "game/host/GEInvoker_SetHealthCanBeDamaged.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationUIComponent.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// Makes an object in the active scene with an empty holder on it. It is not an entity in play yet:
// callers first add their records, then convert it with ToEntity() and raise OnInitializeEntity.
// The scene object owns the returned component.
game::EntityComponent& Holder(const char* name) {
    engine::GameObject& go = engine::SceneManager::GetActiveScene()->CreateGameObject(name);
    return go.AddComponent<game::EntityComponent>();
}

// Gives the holder ownership of a new default-made record and returns a plain pointer for looking
// at it. The tests keep reading through that pointer after ToEntity(), so the record must stay
// alive at the same address through the conversion.
template <class R>
R* Add(game::EntityComponent& holder) {
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
    auto record = std::make_unique<R>();
    R* raw = record.get();
    holder.components.emplace_back(std::move(record));
    return raw;
}

TEST(DormantLiveReaders, TheSceneInvokersOfDormantFieldsChangeNothing) {
    ShippedGame game(FreshDataDir("zx_e2e_dormant_invokers"));
    ASSERT_TRUE(game.RunUntilStarted());
    game::GameEvent* bus = game.Bus();
    // The empty subscriber lists are the premise of the test and are checked first: with a
    // listener on one of these events, the unchanged values below would no longer follow from
    // nobody handling them.
    for (std::size_t count : {bus->OnForceDie.Count(), bus->OnSetHealthCanBeDamaged.Count(),
                              bus->OnForceRegenerateResObj.Count(), bus->OnIncreaseHealth.Count(),
                              bus->OnSetUpgradedHealth.Count(), bus->GetNearestResObj.Count(),
                              bus->GetAllResObjs.Count()})
        EXPECT_EQ(count, 0u);

    game::EntityComponent& crate = Holder("Crate");
    game::HealthComponent* health = Add<game::HealthComponent>(crate);
    game::ResObjComponent* resObj = Add<game::ResObjComponent>(crate);
    // Both records are in the holder by now, so the set-up event sees a complete entity. The check
    // after it makes sure that the invokers act on an entity in play and not on one that was never
    // started.
    bus->OnInitializeEntity(crate.ToEntity());
    ASSERT_TRUE(crate.owner()->inPlay());

    engine::GameObject& scripts = engine::SceneManager::GetActiveScene()->CreateGameObject("Scripts");
    auto& die = scripts.AddComponent<game::GEInvoker_Die>();
    die.targets = {&crate};
    auto& damageable = scripts.AddComponent<game::GEInvoker_SetHealthCanBeDamaged>();
    damageable.healthEC = &crate;
    auto& regenerate = scripts.AddComponent<game::GEInvoker_ForceRegenerateResObj>();
    regenerate.resObjEC = &crate;
    // The invokers are called directly, without a trigger in the scene, and the half second after
    // them leaves time for a delayed effect to show.
    die.InvokeGE();
    damageable.InvokeGE();
    regenerate.InvokeGE();
    game.Run(0.5f);

    // The values the records were made with: nothing set them up, nothing changed them.
    EXPECT_FALSE(health->isInitialized);
    EXPECT_FALSE(health->isDead);
    EXPECT_FALSE(health->canBeDamaged);
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_FALSE(resObj->canDrop);
    EXPECT_EQ(resObj->regenerateCooldown, 0.0f);
    EXPECT_TRUE(crate.owner()->inPlay());
    EXPECT_TRUE(crate.gameObject().activeSelf());
}

// The two locations are built the same way except for the health record. The plain one is the
// control: its icon proves that set-up does make icons for locations added this way, so the other
// one's missing icon comes from its health.
TEST(DormantLiveReaders, AnInitiallyShownLocationWithAHealthGetsNoIconAtSetUp) {
    ShippedGame game(FreshDataDir("zx_e2e_dormant_location"));
    ASSERT_TRUE(game.RunUntilStarted());
    game::GameEvent* bus = game.Bus();
    engine::GameObject* canvas = FindInBase("Canvas", "LocationIcons/Icons");
    ASSERT_NE(canvas, nullptr);
    auto* ui = canvas->GetComponent<game::EntityComponent>()->owner()->GetComponent<game::LocationUIComponent>();
    ASSERT_NE(ui, nullptr);

    const auto makeLocation = [bus](const char* name, bool withHealth) {
        game::EntityComponent& holder = Holder(name);
        game::LocationComponent* location = Add<game::LocationComponent>(holder);
        location->id.isOverrideID = true;
        location->id.overrideID = name;
        // The health has to be added before the event is raised, because the icon is decided on
        // during that set-up.
        if (withHealth) Add<game::HealthComponent>(holder);
        bus->OnInitializeEntity(holder.ToEntity());
        return location;
    };
    game::LocationComponent* plain = makeLocation("dormant_plain", false);
    game::LocationComponent* guarded = makeLocation("dormant_guarded", true);
    // Entries are matched by the location's address, so icons of the shipped locations cannot be
    // mistaken for these.
    const auto hasIcon = [ui](const game::LocationComponent* location) {
        return std::any_of(ui->locationProperties.begin(), ui->locationProperties.end(),
                           [location](const auto& entry) { return entry.location == location; });
    };
    // No frame has run since the locations were set up, so the icon must have been made within the
    // event itself.
    EXPECT_TRUE(hasIcon(plain));
    EXPECT_FALSE(hasIcon(guarded)) << "its health was never set up, so it does not count as alive";
}

}  // namespace
}  // namespace zx::test
