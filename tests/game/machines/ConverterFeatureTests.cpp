#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConverterFixture.h"
#include "ConverterTransactorFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/PoolSystem.h"
#include "game/world/player/PlayerInputComponent.h"
#include "game/machines/FactoryMachineAnimator.h"
#include "game/machines/Machine.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleSystem.h"
#include "game/machines/StaticDotPoleUIComponent.h"
#include "game/machines/StaticDotPoleUISystem.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResMeta.h"
#include "game/ui/UIAnimators.h"

namespace {

using Features = game::ResConverterFeatures;
using convtest::FM;
using convtest::TM;

game::ResMeta* MetaKey(zx::test::TestAssets& assets, const std::string& id) {
    auto* key = assets.Asset<game::ResMeta>(id);
    key->id = id;
    return key;
}
// Appends without looking for an earlier value under the same key, so call it once for each item
// and key.
void SetMeta(game::ResItem* item, game::ResMeta* key, int value) {
    auto meta = std::make_unique<game::ResMetaInt>();
    meta->resMeta = key;
    meta->value = value;
    item->resMetas.emplace_back(std::move(meta));
}

// A payment of several entries, paid through the payment point: its models arrive as one
// payment, so the progress feature counts it once, each entry's meta once whatever its count.
class PaidProgressTest : public cvtxtest::ConverterTransactorFixture {};

TEST_F(PaidProgressTest, APaymentOfSeveralEntriesArrivesOnceAndCountsEachEntrysMetaOnce) {
    game::ResItem* c = Item("c", true);
    // The extra item is listed before the machine is built, next to those the base fixture already
    // provides.
    list->resItems.push_back(c);
    game::ResMeta* key = MetaKey(*this, "progress");
    SetMeta(a, key, 10);
    SetMeta(c, key, 3);
    std::vector<int> raised;
    bus->OnIncreaseProgress += [&](int n) { raised.push_back(n); };

    Machine& m = MakeMachine({{a, 4}, {c, 1}});
    auto progress = std::make_unique<Features::Feature_IncreaseProgress>();
    progress->targetResMeta = key;
    // The machine exists already when this feature is attached, so its links to the converter and
    // the bus are filled in by hand.
    progress->resConverter = m.converter;
    progress->gameEvent = bus;
    m.converter->features.emplace_back(std::move(progress));

    // Exactly the price of both entries, so the whole payment can be made in one visit.
    standIn->held[a] = 4;
    standIn->held[c] = 1;
    WalkTo(IN_AREA);
    Seconds(3.0f);
    // One pay line and one arrive line show that both entries travel as a single payment; separate
    // ones would raise progress more than once.
    EXPECT_EQ(m.log, (std::vector<std::string>{"start", "pay a4 c1", "arrive a4 c1"}));
    EXPECT_EQ(raised, (std::vector<int>{13})) << "10 for (a, 4), not 40; 3 for (c, 1); once per payment";
}

// Converter signs and plug-ins over the converter system, the sign owners and a collector
// stand-in; the sign templates carry a conversion view and a timer view.
class ConverterFeatureTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        a = Item("a");
        // The icons are compared by pointer in the sign test, so each item needs a different one.
        a->icon = Asset<engine::Sprite>("a-icon");
        money = Item("money");
        money->icon = Asset<engine::Sprite>("money-icon");
        list = Asset<game::ResItemList>("list");
        list->resItems = {a, money};
        Start(false);
    }
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }
    void Start(bool reload) {
        BootOrReload(reload);
        // Both templates are made before any system or converter needs them, and again on a
        // reload, so the fields point to the newest ones.
        conversionSign = &SignTemplate("ConversionSign", false);
        timerSign = &SignTemplate("TimerSign", true);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<convtest::StandIn>());
        systems.push_back(std::make_unique<game::StaticDotPoleUISystem>());
        systems.push_back(std::make_unique<game::StaticDotPoleSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        standIn = static_cast<convtest::StandIn*>(master->systems[1].get());
        bus = master->gameEvent.get();
        bus->GetPlayerResCollector = [this] { return &standIn->collector; };
        engine::GameObject& canvas = activeScene().CreateGameObject("SignCanvas");
        auto& holder = canvas.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::StaticDotPoleUIComponent>();
        record->defaultDotPolePrefab = conversionSign;
        holder.components.emplace_back(std::move(record));
        // The sign canvas is announced before a test builds a converter, as a feature may want to
        // show its sign during the converter's own set-up.
        bus->OnInitializeEntity(holder.ToEntity());
        over = &activeScene().CreateGameObject("Over").transform();
    }
    void Reload() {
        // After this the converters, views and features of the old scene are gone. A test has to
        // call its builder again and look up the view anew.
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }

    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::SceneManager::TemplateScene().CreateGameObject(name, &parent.transform());
    }
    // Builds one sign with a label and, depending on the flag, either the timer view or the
    // conversion view. A sign never has both, which lets a search by view type tell them apart.
    game::EntityComponent& SignTemplate(const std::string& name, bool timer) {
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::StaticDotPoleComponent>();
        engine::GameObject& main = Child(go, "Main");
        record->mainCanvasGroup = &main.AddComponent<engine::CanvasGroup>();
        record->text = &Child(main, "Label").AddComponent<engine::Text>();
        if (timer) {
            auto& view = go.AddComponent<game::StaticDotPoleTimer>();
            view.timerText = &Child(main, "Timer").AddComponent<engine::Text>();
            view.getButton = &Child(main, "Get").AddComponent<engine::Button>();
            view.adsButton = &Child(main, "Ads").AddComponent<engine::Button>();
            view.payButton = &Child(main, "Pay").AddComponent<engine::Button>();
            view.payButtonText = &Child(main, "PayText").AddComponent<engine::Text>();
        } else {
            auto& view = go.AddComponent<game::StaticDotPoleConversion>();
            view.conversionRateText = &Child(main, "Rate").AddComponent<engine::Text>();
            view.fillImage = &Child(main, "Fill").AddComponent<engine::Image>();
            view.fromIconImage = &Child(main, "From").AddComponent<engine::Image>();
            view.fromCountText = &Child(main, "FromCount").AddComponent<engine::Text>();
            view.toIconImage = &Child(main, "To").AddComponent<engine::Image>();
            view.toCountText = &Child(main, "ToCount").AddComponent<engine::Text>();
        }
        holder.components.emplace_back(std::move(record));
        return holder;
    }

    // Takes the record by value because its features are held by unique pointers and must be
    // moved. A pointer to a feature should be read from the returned component.
    game::ResConverterComponent* Make(game::ResConverterComponent record) {
        engine::GameObject& go = activeScene().CreateGameObject("Converter");
        auto& holder = go.AddComponent<game::EntityComponent>();
        record.resItemList = list;
        holder.components.emplace_back(std::make_unique<game::ResConverterComponent>(std::move(record)));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResConverterComponent>();
    }
    // One unit of a becomes two units of money per batch. The fixed id ties the converter to its
    // saved state, so two saveable ones in the same scene would share it.
    game::ResConverterComponent Recipe(float period) {
        game::ResConverterComponent r;
        r.isSaveable = true;
        r.id = "press";
        r.fromMode = FM::All;
        r.fromItems = {game::ResRuntime(a, 1)};
        r.toMode = TM::All;
        r.toItems = {game::ResRuntime(money, 2)};
        r.baseConvertDuration = period;
        r.isInitiallyActive = true;
        return r;
    }
    // Queues the batches one at a time, then tells each feature once with the total. With 0
    // batches the queue stays as it is and the features are still told, which a test uses to bring
    // a sign back.
    void Pay(game::ResConverterComponent* c, int batches = 1) {
        for (int i = 0; i < batches; ++i) c->fromProcessor->IncreaseUnconvertedCount({game::ResCount(a, 1)});
        for (auto& f : c->features) f->OnStartConverting({game::ResCount(a, batches)});
    }
    // Rounds to the nearest whole number of steps. A bare cast could turn a quotient just under 32
    // into 31 and lose a step.
    void Seconds(float s) { Step(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }
    // Looks only at direct children of the scene's roots, which is where the signs end up under
    // their canvas, and skips hidden ones. A sign nested deeper would not be found.
    template <class View>
    View* Shown() {
        for (const auto& root : activeScene().roots())
            for (const auto& child : root->transform().children())
                if (View* view = child->GetComponent<View>(); view && child->activeInHierarchy()) return view;
        return nullptr;
    }
    // Returns the count of the first money entry, and 0 when there is none, so an empty output
    // needs no special case in the tests.
    int Stored(game::ResConverterComponent* c) {
        for (const auto& r : c->toProcessor->GetConverted())
            if (r.item == money) return r.count;
        return 0;
    }

    game::ResItem *a = nullptr, *money = nullptr;
    game::ResItemList* list = nullptr;
    game::EntityComponent *conversionSign = nullptr, *timerSign = nullptr;
    engine::Transform* over = nullptr;
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    convtest::StandIn* standIn = nullptr;
    game::GameEvent* bus = nullptr;
};

TEST_F(ConverterFeatureTest, TheConversionSignShowsTheShareOfTheRunningConversionAndTheWaitingCounts) {
    game::ResConverterComponent r = Recipe(3.0f);
    auto sign = std::make_unique<Features::Feature_DotPole>();
    sign->dotPolePrefab = conversionSign;
    sign->pos = over;
    r.features.emplace_back(std::move(sign));
    game::ResConverterComponent* c = Make(std::move(r));
    // The record was moved into the entity, so the feature is reached through the component. The
    // cast holds because it is the only one attached.
    auto* feature = static_cast<Features::Feature_DotPole*>(c->features[0].get());

    feature->OnStartTransaction();
    auto* view = Shown<game::StaticDotPoleConversion>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FromCountText()->text, "") << "nothing waits";
    Pay(c, 2);
    // The step is a power of two and adds up without rounding, so 1.5 of 3 s gives precisely 50%
    // and not 49%.
    Step(24, 0.0625f);  // 1.5 s, exactly
    EXPECT_EQ(view->ConversionRateText()->text, "50%");
    EXPECT_NEAR(view->FillImage()->fillAmount, 0.5f, 1e-4f);
    EXPECT_EQ(view->FromIconImage()->sprite, a->icon);
    EXPECT_EQ(view->ToIconImage()->sprite, money->icon);
    // The batch being converted still counts as waiting until it is done.
    EXPECT_EQ(view->FromCountText()->text, "2");
    // Brings the total to 3.1 s, just past the first batch and far from the end of the second at 6
    // s.
    Seconds(1.6f);
    EXPECT_EQ(view->ToCountText()->text, "2") << "one batch of two converted";
    EXPECT_EQ(view->FromCountText()->text, "1");

    feature->SetCanShow(false);
    // The feature lets go of its sign at once, while the sign object is given a second to
    // disappear before it is checked.
    EXPECT_EQ(feature->currentDotPole, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(Shown<game::StaticDotPoleConversion>(), nullptr) << "hidden";
    feature->OnStartTransaction();
    Seconds(0.5f);
    EXPECT_EQ(Shown<game::StaticDotPoleConversion>(), nullptr) << "switched off: no sign until switched on";
    feature->SetCanShow(true);
    feature->OnStartTransaction();
    EXPECT_NE(Shown<game::StaticDotPoleConversion>(), nullptr);
}

TEST_F(ConverterFeatureTest, AnEstateProducesItsCountEveryIntervalWhileActiveAndNothingWhileInactive) {
    game::ResConverterComponent r = Recipe(3.0f);
    // Without inputs nothing has to be paid, so the output can come only from the producer
    // feature.
    r.fromItems.clear();
    r.isSaveable = false;
    auto estate = std::make_unique<Features::Feature_Estate_Producer>();
    estate->produceCount = 3;
    estate->produceInterval = 5.0f;
    engine::GameObject& model = activeScene().CreateGameObject("Model");
    auto& animator = model.AddComponent<engine::Animator>();
    engine::AnimatorController* controller = Asset<engine::AnimatorController>("estate");
    engine::AnimatorControllerParameter converting;
    converting.name = "boo_converting";
    converting.type = engine::AnimatorControllerParameterType::Bool;
    controller->parameters = {converting};
    controller->OnLoaded();
    animator.runtimeAnimatorController = controller;
    estate->animator = &animator;
    r.features.emplace_back(std::move(estate));
    game::ResConverterComponent* c = Make(std::move(r));
    // The flag is already set after set-up, since the recipe starts active.
    EXPECT_TRUE(animator.GetBool("boo_converting"));

    // 98 steps of 0.05 s stop just before the 5 s interval; the next four carry the time to 5.1 s.
    Seconds(4.9f);
    EXPECT_EQ(Stored(c), 0);
    Seconds(0.2f);
    EXPECT_EQ(Stored(c), 6) << "one multiple conversion of 3 batches of 2";
    ASSERT_EQ(standIn->shownMultiple.size(), 0u) << "no spawner on this entity";
    Seconds(5.0f);
    EXPECT_EQ(Stored(c), 12);

    bus->OnDeactivateResConverter(c);
    EXPECT_FALSE(animator.GetBool("boo_converting"));
    // Long enough for two intervals, which would have added 12 if the producer were still running.
    Seconds(12.0f);
    EXPECT_EQ(Stored(c), 12) << "nothing while inactive";
    bus->OnActivateResConverter(c);
    // About 0.1 s of the third interval had run before the pause, so 4.9 s remain. 5.2 s passes
    // that end but not the one after, which gives one more lot of 6.
    Seconds(5.2f);
    EXPECT_EQ(Stored(c), 18) << "the countdown picks up where it stopped";
}

TEST_F(ConverterFeatureTest, TheTimerSignSkipsTheHeadForFreeOrForItsPriceAndShowsAgainAfterARestart) {
    // A function, because the same converter is needed again after the reload, with the same id so
    // that its saved queue is found.
    auto make = [this] {
        // Thirty seconds per batch is longer than the test runs between skips, so any output seen
        // here comes from a skip.
        game::ResConverterComponent r = Recipe(30.0f);
        auto timer = std::make_unique<Features::Feature_DotPole_Timer>();
        timer->dotPolePrefab = timerSign;
        timer->pos = over;
        timer->skipPrices = {game::ResCount(money, 5)};
        r.features.emplace_back(std::move(timer));
        return Make(std::move(r));
    };
    game::ResConverterComponent* c = make();
    EXPECT_EQ(Shown<game::StaticDotPoleTimer>(), nullptr) << "nothing queued";
    standIn->held[money] = 7;
    Pay(c, 3);
    auto* view = Shown<game::StaticDotPoleTimer>();
    ASSERT_NE(view, nullptr) << "a payment shows the timer";
    EXPECT_TRUE(view->PayButton()->interactable);
    EXPECT_EQ(view->PayButtonText()->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(view->PayButtonText()->text, game::ResCountUtility::ToJoinedString({game::ResCount(money, 5)}));
    Step(1, 0.05f);
    // One step leaves 29.95 s, and the sign shows whole seconds rounded down.
    EXPECT_EQ(view->TimerText()->text, "00:29");

    auto* timer = static_cast<Features::Feature_DotPole_Timer*>(c->features[0].get());
    view->PayButton()->onClick.Invoke();
    EXPECT_EQ(standIn->held[money], 2) << "the skip price is taken";
    EXPECT_FALSE(timer->isShowing) << "a skip hides the sign";
    EXPECT_FALSE(timer->currentDotPole);
    // Together with the next wait this is 1.1 s, so the two checks enclose the one second between
    // the skip and the conversion.
    Seconds(0.9f);
    EXPECT_EQ(Stored(c), 0);
    Seconds(0.2f);
    EXPECT_EQ(Stored(c), 2) << "the head converts a second after the skip";

    // Adds nothing to the queue; it only tells the feature again so that the hidden sign returns.
    Pay(c, 0);
    view = Shown<game::StaticDotPoleTimer>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->PayButton()->interactable) << "2 money left: the price is out of reach";
    EXPECT_EQ(view->PayButtonText()->color, engine::Color(1, 0, 0, 1));
    // The event is raised directly, without asking whether the button can be pressed, so this
    // checks the skip action's own refusal.
    view->PayButton()->onClick.Invoke();
    EXPECT_EQ(standIn->held[money], 2);
    EXPECT_TRUE(timer->isShowing) << "an unaffordable skip does nothing";

    // Three batches were paid and one was converted. These two are what the reload has to bring
    // back.
    ASSERT_EQ(c->fromProcessor->GetUnconvertedCount(), 2);
    Reload();
    c = make();
    view = Shown<game::StaticDotPoleTimer>();
    ASSERT_NE(view, nullptr) << "a restored queue shows its timer at set-up, without the player";
    EXPECT_EQ(Stored(c), 2) << "the earlier output still waits";
    // The free button is used here, so the money held plays no part.
    view->GetButton()->onClick.Invoke();
    Seconds(0.9f);
    EXPECT_EQ(Stored(c), 2);
    Seconds(0.2f);
    // The 2 units restored from the save plus 2 from the skipped batch.
    EXPECT_EQ(Stored(c), 4) << "the head converts a second after the free skip";
}

// Leaving and coming back within a second of the hide does not open the screen again; after it
// does. A deactivated machine hides its screen.
TEST_F(ConverterFeatureTest, TheUpgradeScreenTriggerShowsOnEntryHidesOnExitAndWaitsASecond) {
    std::vector<std::string> screens;
    bus->OnShowUpgradeScreenUI = [&](game::UpgradeScreenUIComponent::UpgradeScreenUIID id) {
        screens.push_back("show " + std::to_string(static_cast<int>(id)));
    };
    bus->OnHideUpgradeScreenUI = [&](game::UpgradeScreenUIComponent::UpgradeScreenUIID id) {
        screens.push_back("hide " + std::to_string(static_cast<int>(id)));
    };
    engine::GameObject& area = activeScene().CreateGameObject("UpgradeArea");
    area.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& proxy = area.AddComponent<game::ColliderTriggerProxy>();
    game::ResConverterComponent r = Recipe(3.0f);
    auto shower = std::make_unique<Features::Feature_UpgradeScreenUIShower>();
    shower->collider = &proxy;
    shower->upgradeScreenUIID = game::UpgradeScreenUIComponent::UpgradeScreenUIID::Machine_B;
    r.features.emplace_back(std::move(shower));
    game::ResConverterComponent* c = Make(std::move(r));

    engine::GameObject& hero = activeScene().CreateGameObject("Hero");
    auto& body = hero.AddComponent<engine::SphereCollider>();
    auto& holder = hero.AddComponent<game::EntityComponent>();
    holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
    bus->OnInitializeEntity(holder.ToEntity());

    // The trigger events are called by hand, so neither object has to move and no physics step is
    // needed. The second entry without an exit must not open the screen again.
    proxy.OnTriggerEnterEvent(body);
    proxy.OnTriggerEnterEvent(body);
    EXPECT_EQ(screens, (std::vector<std::string>{"show 2"})) << "one player at a time";
    proxy.OnTriggerExitEvent(body);
    Seconds(0.5f);
    proxy.OnTriggerEnterEvent(body);
    // Half a second after the exit the entry is ignored, and the log stays as it was.
    EXPECT_EQ(screens, (std::vector<std::string>{"show 2", "hide 2"})) << "within a second of the hide";
    Seconds(0.6f);
    // 1.1 s have passed since the hide. No exit came after the ignored entry, so this also shows
    // that such an entry does not leave the player marked as inside.
    proxy.OnTriggerEnterEvent(body);
    EXPECT_EQ(screens.back(), "show 2");
    // The player has not left, so the hide can come only from the deactivation. The area's
    // collider goes off with it, which keeps a later contact from opening the screen.
    bus->OnDeactivateResConverter(c);
    EXPECT_EQ(screens.back(), "hide 2");
    EXPECT_FALSE(area.GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
