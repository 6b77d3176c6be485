// The shipped grinder prefab with the shipped player and sign holder, on the real converter,
// payment, output, collector, drop, pool and sign systems.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterFeatures.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/machines/ResConverterSpawnerSystem.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTransactorSystem.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleSystem.h"
#include "game/machines/StaticDotPoleUISystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResDropDisplayerSystem.h"
#include "game/resources/ResDropTransferAnimation.h"
#include "game/resources/Slotter.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/maps/MapManager.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace {

using game::ResCount;

// Runs the shipped machine end to end: SetUp builds a scene with a camera, the sign holder, the
// grinder and a player parked far away, starts the game systems, then caches the components that
// the tests read. Tests act by teleporting the player or raising events on the bus, let simulated
// time pass with Step or Seconds, and compare counts, models and signs. googletest builds a new
// fixture object for each test, so no save data or pointer carries over from one test to the next.
class GrinderContentTest : public zx::test::EngineFixture {
protected:
    // Where the first map places the grinder.
    static constexpr engine::Vector3 GRINDER{-7.0f, 0.0f, 3.0f};
    // Works out to (-4.5, 0, 3), beside the machine on x, while the output area is (-7, 0, 6),
    // behind it on z. The tests rely on the two spots being separate: standing on one must not pay
    // and collect at the same time.
    static constexpr engine::Vector3 PAY_AREA = GRINDER + engine::Vector3(2.5f, 0.0f, 0.0f);
    static constexpr engine::Vector3 OUTPUT_AREA = GRINDER + engine::Vector3(0.0f, 0.0f, 3.0f);
    static constexpr engine::Vector3 AWAY{20.0f, 0.0f, -20.0f};

    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
        engine::Content::Reset();

        engine::GameObject& cameraObject = activeScene().CreateGameObject("Main Camera");
        cameraObject.set_tag("MainCamera");
        cameraObject.transform().set_position({0, 12, -12});
        cameraObject.transform().set_eulerAngles({45, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();

        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::ResConverterSpawnerSystem>());
        systems.push_back(std::make_unique<game::ResConverterTransactorSystem>());
        systems.push_back(std::make_unique<game::StaticDotPoleUISystem>());
        systems.push_back(std::make_unique<game::StaticDotPoleSystem>());
        systems.push_back(std::make_unique<game::ResDropDisplayerSystem>());
        // The move hands the systems over to the master; the local vector must not be used
        // afterwards.
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        // Borrowed from the master, so it is valid only until TearDown resets it.
        bus = master->gameEvent.get();
        activeScene().CreateGameObject("Driver").AddComponent<zx::test::MasterDriver>().master = master.get();

        signHolder = &engine::Instantiate(engine::Content::Prefab("ui/StaticDotPoles"));
        grinder = &engine::Instantiate(engine::Content::Prefab("world/Grinder"), GRINDER, engine::Quaternion::identity());
        // Starts out of reach of the machine, so a test sees the idle state first and makes the
        // first visit itself.
        player = &engine::Instantiate(engine::Content::Prefab("Player"), AWAY, engine::Quaternion::identity());
        bottle = &engine::Content::Load<game::ResItem>("items/trash_bottle");
        money = &engine::Content::Load<game::ResItem>("items/money");

        master->Load(save);
        // Has to come before the lookups below: they go from a scene object through its
        // EntityComponent to the entity, and the asserts stop the setup if that owner is still
        // null.
        game::MapManager::AutoInitializeEntitiesInScene(*bus);
        master->StartGame();
        Step(2, 0.02f);

        game::Entity* machine = grinder->GetComponent<game::EntityComponent>()->owner();
        // A fatal assert only returns from SetUp, but googletest then skips the test body and
        // still runs TearDown, so the tests can use these pointers without checking them again.
        ASSERT_NE(machine, nullptr) << "the grinder sets itself up";
        converter = machine->GetComponent<game::ResConverterComponent>();
        transactor = machine->GetComponent<game::ResConverterTransactorComponent>();
        spawner = machine->GetComponent<game::ResConverterSpawnerComponent>();
        ASSERT_TRUE(converter && transactor && spawner);
        ASSERT_EQ(converter->features.size(), 1u);
        // The size check above makes index 0 valid; the cast gives null if the single feature is
        // of another kind, which the next assert catches.
        sign = dynamic_cast<game::ResConverterFeatures::Feature_DotPole*>(converter->features[0].get());
        ASSERT_NE(sign, nullptr);
        game::Entity* hero = player->GetComponent<game::EntityComponent>()->owner();
        ASSERT_NE(hero, nullptr);
        collector = hero->GetComponent<game::ResCollectorComponent>();
        input = hero->GetComponent<game::PlayerInputComponent>();
        ASSERT_TRUE(collector && input);
    }
    void TearDown() override {
        // The master goes before the base fixture is torn down. From here on the bus points at
        // nothing usable.
        master.reset();
        EngineFixture::TearDown();
        engine::Content::Reset();
    }

    // Teleports the player and lets him come to a stop there.
    void StandAt(engine::Vector3 pos) {
        // The move is instant, so the two frames give the triggers time to notice the new
        // position. They also cost 0.04 s, which adds to the time a test then waits.
        player->transform().set_position(pos);
        Step(2, 0.02f);
        input->OnStopped();
    }
    // Adds half a frame before truncating, so a quotient that lands just under a whole number in
    // float still gives the full count: 1.2 s is 60 frames, not 59.
    void Seconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    int Held(game::ResItem* item) { return bus->GetCollectorResCount(collector, item); }
    int Waiting() {
        int n = 0;
        // Sums over the entries, since the converted list may hold other items too. Items are
        // compared by address, which works only while the machine and the fixture refer to the
        // same loaded asset.
        for (const ResCount& c : converter->toProcessor->GetConverted()) n += c.item == money ? c.count : 0;
        return n;
    }

    engine::Camera* camera = nullptr;
    // The only owning pointer here; the raw pointers around it are borrowed.
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
    // Read by Load in SetUp and written by the first test's Save, so it has to live as long as the
    // fixture.
    game::SaveData save;
    engine::GameObject *signHolder = nullptr, *grinder = nullptr, *player = nullptr;
    game::ResItem *bottle = nullptr, *money = nullptr;
    game::ResConverterComponent* converter = nullptr;
    game::ResConverterTransactorComponent* transactor = nullptr;
    game::ResConverterSpawnerComponent* spawner = nullptr;
    game::ResConverterFeatures::Feature_DotPole* sign = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::PlayerInputComponent* input = nullptr;
};

TEST_F(GrinderContentTest, ThePlayerPaysBottlesAtThePaymentAreaAndTakesTheirMoneyAtTheOutputArea) {
    EXPECT_TRUE(converter->isActive) << "no building unlocks the grinder";
    EXPECT_EQ(sign->currentDotPole, nullptr) << "the sign waits for the player";
    // Goes straight to the player's stock through the bus, so no pickup has to be simulated.
    bus->OnIncreaseCollectorItem(collector, bottle, 5);
    ASSERT_EQ(Held(bottle), 5);

    StandAt(PAY_AREA);
    EXPECT_TRUE(transactor->isTransacting);
    ASSERT_NE(sign->currentDotPole, nullptr) << "the sign shows while the player is at the machine";
    game::StaticDotPoleComponent* pole = nullptr;
    ASSERT_TRUE(sign->currentDotPole->TryGetStaticDotPoleComponent(pole));
    EXPECT_EQ(&pole->owner()->transform->parent()->gameObject(), signHolder) << "signs live under the holder";
    EXPECT_EQ(pole->iconImage->sprite, &engine::Content::Load<engine::Sprite>("machines/grinder_input_icon"));

    // 5 payments 0.1 s apart, each model in the machine 0.5 s later, converted 0.5 s apiece.
    Seconds(1.2f);
    // Checked midway on purpose: five payments 0.1 s apart are over, but at 0.5 s per bottle most
    // of the queue is still unconverted.
    EXPECT_EQ(Held(bottle), 0) << "every bottle is paid";
    EXPECT_EQ(Held(money), 0) << "the money waits at the output area";
    EXPECT_GT(converter->fromProcessor->GetUnconvertedCount(), 0);
    EXPECT_FALSE(sign->currentDotPole->FromCountText()->text.empty()) << "the sign counts the queue";
    // Brings the wait to about 3.2 s. The first bottle is in the machine after roughly 0.6 s, and
    // five conversions in a row take 2.5 s more, so the last ends near 3.1 s.
    Seconds(2.0f);
    EXPECT_EQ(converter->fromProcessor->GetUnconvertedCount(), 0);
    EXPECT_EQ(Waiting(), 10) << "a bottle is worth two money";
    EXPECT_EQ(sign->currentDotPole->ToCountText()->text, "10");
    // The display is capped while the count is not: of the 10 waiting, 8 have a model and 2 exist
    // only as a number.
    EXPECT_EQ(spawner->currentToDisplayModels.size(), 8u) << "one model per unit on the eight display positions";
    for (game::ResDropComponent* model : spawner->currentToDisplayModels) EXPECT_EQ(model->item, money);
    EXPECT_FLOAT_EQ(pole->mainCanvasGroup->alpha, 1.0f) << "the sign has finished showing";
    EXPECT_FLOAT_EQ(pole->mainCanvasGroup->transform().localScale().x, 1.0f);
    // The sign is placed in screen space, so its anchor in the world is projected through the
    // camera before x and y are compared.
    const engine::Vector3 over = camera->WorldToScreenPoint(sign->pos->position());
    EXPECT_NEAR(pole->owner()->transform->position().x, over.x, 1e-2f);
    EXPECT_NEAR(pole->owner()->transform->position().y, over.y, 1e-2f);
    EXPECT_NEAR((sign->pos->position() - GRINDER).y, 3.0f, 1e-4f) << "the sign floats over the machine";

    StandAt(OUTPUT_AREA);
    EXPECT_FALSE(transactor->isTransacting);
    Seconds(1.5f);
    EXPECT_EQ(Held(money), 10);
    EXPECT_EQ(Waiting(), 0);
    // The count is checked first and the models a second later, because the shown units may still
    // be on their way when the stock already reads 10.
    Seconds(1.0f);
    EXPECT_TRUE(spawner->currentToDisplayModels.empty()) << "the shown money went to the player";

    StandAt(AWAY);
    EXPECT_EQ(sign->currentDotPole, nullptr) << "the sign goes when the player leaves";
    EXPECT_EQ(Held(money), 10) << "nothing more is handed out";

    // Saves into the same object that SetUp loaded from, then looks for the machine's record under
    // its own ID.
    master->Save(save);
    const auto& records = save.GetCurrentMapGroupData().ResConverters();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().ID(), "grinder");
}

TEST_F(GrinderContentTest, PaidBottlesLeaveTheHerosBackAndTheirFlightsStartAtTheStack) {
    game::ResDropDisplayerComponent* stack = collector->owner()->GetComponent<game::ResDropDisplayerComponent>();
    ASSERT_NE(stack, nullptr);
    bus->OnIncreaseCollectorItem(collector, bottle, 3);
    // Gives the stack time to show the new bottles; the assert below needs one model for each.
    Seconds(1.0f);
    ASSERT_EQ(stack->currentModels.size(), 3u);

    player->transform().set_position(PAY_AREA);
    // Steps one frame at a time, without StandAt, to stop on the frame where the first flight
    // appears; later frames could pay more bottles. The cap of 100 frames, 2 s, ends the loop if
    // no payment comes.
    for (int i = 0; i < 100 && transactor->transferAnimations.empty(); ++i) Step(1, 0.02f);
    ASSERT_FALSE(transactor->transferAnimations.empty());
    EXPECT_EQ(stack->currentModels.size(), 2u) << "the paid bottle left the back";
    // Three bottles fill slots 0 to 2 and the last one is paid first, so its place is slot 2. The
    // slot's transform can still be read after its model has gone.
    const engine::Vector3 top = stack->slotter->Slots()[2].Transform->position();
    EXPECT_LT(engine::Vector3::Distance(transactor->transferAnimations[0]->StartPos, top), 1e-4f)
        << "the flight starts where the paid bottle sat";

    Seconds(1.5f);
    EXPECT_EQ(Held(bottle), 0);
    EXPECT_TRUE(stack->currentModels.empty());
}

TEST_F(GrinderContentTest, WaitingMoneyStaysInSightHoweverLongThePlayerStaysAway) {
    bus->OnIncreaseCollectorItem(collector, bottle, 2);
    StandAt(PAY_AREA);
    // Two bottles need about 1.6 s, so all the money, 2 x 2 = 4, is ready before the player
    // leaves. With eight positions, each unit gets its own model.
    Seconds(3.0f);
    StandAt(AWAY);
    ASSERT_EQ(Waiting(), 4);
    ASSERT_EQ(spawner->currentToDisplayModels.size(), 4u);
    Seconds(45.0f);
    for (game::ResDropComponent* model : spawner->currentToDisplayModels) {
        EXPECT_TRUE(model->owner()->inPlay()) << "past the idle time, a shown unit is still there";
        EXPECT_TRUE(model->owner()->sceneObject->activeSelf());
        // Catches a unit that is still active but has been shrunk out of sight.
        EXPECT_GT(model->owner()->transform->localScale().x, 0.5f);
    }
    StandAt(OUTPUT_AREA);
    Seconds(2.0f);
    EXPECT_EQ(Held(money), 4) << "and it is handed out when the player comes";
}

TEST_F(GrinderContentTest, TheSignGoesWhenSwitchedOffOrTheGrinderStopsAndComesBackOnTheNextVisit) {
    StandAt(PAY_AREA);
    ASSERT_NE(sign->currentDotPole, nullptr);
    sign->SetCanShow(false);
    EXPECT_EQ(sign->currentDotPole, nullptr) << "switched off, the sign goes at once";
    // Leaving and coming back makes a new entry into the trigger, which shows that the switch is
    // remembered and not just a one-time hide.
    StandAt(AWAY);
    StandAt(PAY_AREA);
    EXPECT_EQ(sign->currentDotPole, nullptr) << "and stays away";

    sign->SetCanShow(true);
    StandAt(AWAY);
    StandAt(PAY_AREA);
    ASSERT_NE(sign->currentDotPole, nullptr) << "the next visit shows it again";
    // The player stays in the area from here to the end, so the sign's return below cannot come
    // from a new visit.
    bus->OnDeactivateResConverter(converter);
    EXPECT_EQ(sign->currentDotPole, nullptr);
    EXPECT_FALSE(sign->collider->Collider()->enabled());
    bus->OnActivateResConverter(converter);
    // Hiding is checked without a step, but showing needs frames for the enabled trigger to find
    // the player already inside it.
    Step(2, 0.02f);
    EXPECT_NE(sign->currentDotPole, nullptr) << "the trigger switched on under the player shows the sign";
}

TEST_F(GrinderContentTest, ALooseBottleAgainstTheMachineIsSwallowedAndItsMoneyWaitsAtTheOutput) {
    // Placed on the side away from the output area, with the player still far off, so neither a
    // payment nor a visit can explain the result.
    engine::GameObject& loose = engine::Instantiate(engine::Content::Prefab("world/LooseTrashBottle"),
                                                    GRINDER + engine::Vector3(0.0f, 0.0f, -1.1f),
                                                    engine::Quaternion::identity());
    // SetUp's pass ran before this bottle existed, so a second one is needed to set it up.
    game::MapManager::AutoInitializeEntitiesInScene(*bus);
    Seconds(1.5f);
    EXPECT_FALSE(loose.activeSelf()) << "the automatic trigger takes the bottle";
    // One bottle gives two money, and 1.5 s leaves room for the intake and a single 0.5 s
    // conversion.
    EXPECT_EQ(Waiting(), 2);
    EXPECT_EQ(Held(money), 0);
}

}  // namespace
