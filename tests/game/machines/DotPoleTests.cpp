/*
 * Checks price signs and machine signs from their spawn, through their looks, to their return to
 * the pool, and the reading of their records from content. Templates are built by hand in the
 * template scene, a canvas holder for each kind is handed to a master system, and events on its
 * bus spawn, fill, beat, show, hide and remove the signs. Looks advance with the stepped frames,
 * so expected values follow from counting frames of 1/16 s against the durations and straight
 * curves of the templates. A holder has to be initialized before its kind of sign can be spawned.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/machines/ResDotPoleCounter.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/machines/ResDotPoleUIComponent.h"
#include "game/machines/ResDotPoleUISystem.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/machines/StaticDotPoleSystem.h"
#include "game/machines/StaticDotPoleUIComponent.h"
#include "game/machines/StaticDotPoleUISystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResItem.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"
#include "support/HeapCounterHooks.h"

namespace {

using engine::AnimationCurve;
using PoleData = game::ResDotPoleData;
using StaticData = game::StaticDotPoleData;

// A power of two, so that state times and curve points below are exact.
constexpr float kFrame = 0.0625f;

// The pool system has to stay first, because SetUp takes systems[0] and casts it to PoolSystem.
// The test of the first holder builds a second master from the same list.
std::vector<std::unique_ptr<game::AGameSystem>> PoleSystems() {
    std::vector<std::unique_ptr<game::AGameSystem>> systems;
    systems.push_back(std::make_unique<game::PoolSystem>());
    systems.push_back(std::make_unique<game::ResDotPoleUISystem>());
    systems.push_back(std::make_unique<game::ResDotPoleSystem>());
    systems.push_back(std::make_unique<game::StaticDotPoleUISystem>());
    systems.push_back(std::make_unique<game::StaticDotPoleSystem>());
    return systems;
}

// The optional parts of a price sign template.
struct Parts {
    // A part switched off is not created and its pointer in the record stays unset, which is how a
    // sign without that part is tried.
    bool pole = true, check = true, title = true;
};

// Sign curves: scale u, opacity 0.5 + u / 2, beat scale 2 + u, idle pole opacity u, check-mark
// scale 0.25 + v and a quarter turn over the completion.
class DotPoleTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        engine::GameObject& cameraObject = activeScene().CreateGameObject("Main Camera");
        // The tag marks this as the main camera. ExpectAt projects through the same camera to find
        // where a sign belongs.
        cameraObject.set_tag("MainCamera");
        cameraObject.transform().set_position({0, 10, -10});
        cameraObject.transform().set_eulerAngles({45, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();

        a = Item("a");
        b = Item("b");
        row = &RowTemplate();
        // Comes after RowTemplate, since the price template stores `row` in its record and would
        // otherwise hold a null row template.
        price = &PriceTemplate("Price");
        machine = &StaticTemplate("Machine");

        master = std::make_unique<game::MasterSystem>(PoleSystems());
        bus = master->gameEvent.get();
        pools = static_cast<game::PoolSystem*>(master->systems[0].get());
        // The driver lets stepped frames reach the master through a raw pointer; the fixture's
        // unique_ptr remains the owner.
        activeScene().CreateGameObject("Driver").AddComponent<zx::test::MasterDriver>().master = master.get();
        priceCanvas = &Holder<game::ResDotPoleUIComponent>("PriceCanvas", *master, price);
        staticCanvas = &Holder<game::StaticDotPoleUIComponent>("StaticCanvas", *master, machine);
        target = &activeScene().CreateGameObject("Target").transform();
        target->set_position({3, 1, 2});
    }
    void TearDown() override {
        // The master goes before the base fixture is torn down, so its systems and entities end
        // while the fixture's engine state is still there.
        master.reset();
        EngineFixture::TearDown();
    }

    game::ResItem* Item(const std::string& id) {
        // The qualified call reaches the base version, which this one hides. The added icon gives
        // rows and signs a sprite to compare.
        game::ResItem* item = TestAssets::Item(id);
        item->icon = Asset<engine::Sprite>(id + "-icon");
        return item;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::SceneManager::TemplateScene().CreateGameObject(name, &parent.transform());
    }

    game::ResDotPoleCounter& RowTemplate() {
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject("Row");
        auto& counter = go.AddComponent<game::ResDotPoleCounter>();
        counter.iconImage = &Child(go, "Icon").AddComponent<engine::Image>();
        counter.countText = &Child(go, "Count").AddComponent<engine::Text>();
        return counter;
    }

    game::EntityComponent& PriceTemplate(const std::string& name, Parts parts = {}) {
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        // The canvases have a scale of 2, so a sign that kept its world size when parented would
        // get a local scale of 0.75. That tells the two ways of parenting apart when a spawn is
        // checked for 1.5.
        go.transform().set_localScale({1.5f, 1.5f, 1.5f});
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResDotPoleComponent>();
        engine::GameObject& main = Child(go, "Main");
        record->mainCanvasGroup = &main.AddComponent<engine::CanvasGroup>();
        if (parts.pole) record->poleCanvasGroup = &Child(main, "Pole").AddComponent<engine::CanvasGroup>();
        if (parts.check) {
            engine::GameObject& check = Child(main, "Check");
            // This pose differs from both ends of the check curves, 0.25 and 1.25 in scale, 0 and
            // 90 degrees in rotation, so a pose left over from a completion can be told from the
            // authored one.
            check.transform().set_localScale({0.75f, 0.75f, 0.75f});
            check.transform().set_localEulerAngles({0, 0, 10});
            record->checkCanvasGroup = &check.AddComponent<engine::CanvasGroup>();
        }
        if (parts.title) record->titleText = &Child(main, "Title").AddComponent<engine::Text>();
        record->counterParent = &Child(main, "Rows").AddComponent<engine::RectTransform>();
        record->counterPrefab = row;
        // In frames of 1/16 s a show or a beat lasts 4, a pulse or a completion 8. A look that
        // ends gives way two updates after its last full frame count begins to run out: a show of
        // 4 frames is followed by Idle in the sixth update, a completion of 8 by the return in the
        // tenth.
        record->showDuration = 0.25f;
        record->showScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
        record->showOpacityCurve = AnimationCurve::Linear(0, 0.5f, 1, 1);
        record->idleDuration = 0.5f;
        record->poleIdleOpacityCurve = AnimationCurve::Linear(0, 0, 1, 1);
        record->beatDuration = 0.25f;
        record->beatScaleCurve = AnimationCurve::Linear(0, 2, 1, 3);
        record->completedDuration = 0.5f;
        record->checkScaleCurve = AnimationCurve::Linear(0, 0.25f, 1, 1.25f);
        // The curve counts in turns, so its end of 0.25 means 90 degrees.
        record->checkRotationCurve = AnimationCurve::Linear(0, 0, 1, 0.25f);
        holder.components.emplace_back(std::move(record));
        return holder;
    }

    game::EntityComponent& StaticTemplate(const std::string& name, bool withIcon = true) {
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        auto& holder = go.AddComponent<game::EntityComponent>();
        // The tests get this component back as a StaticDotPole, from spawned signs and from the
        // template itself.
        go.AddComponent<game::StaticDotPoleConversion>();
        auto record = std::make_unique<game::StaticDotPoleComponent>();
        engine::GameObject& main = Child(go, "Main");
        record->mainCanvasGroup = &main.AddComponent<engine::CanvasGroup>();
        record->poleCanvasGroup = &Child(main, "Pole").AddComponent<engine::CanvasGroup>();
        record->text = &Child(main, "Label").AddComponent<engine::Text>();
        // The icon sits in a holder of its own because the sign switches the icon's parent on and
        // off. Placed directly under Main, it would take the whole sign with it.
        if (withIcon) record->iconImage = &Child(Child(main, "IconHolder"), "Icon").AddComponent<engine::Image>();
        record->showDuration = 0.25f;
        record->showScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
        record->showOpacityCurve = AnimationCurve::Linear(0, 0.5f, 1, 1);
        record->idleDuration = 0.5f;
        record->poleIdleOpacityCurve = AnimationCurve::Linear(0, 0, 1, 1);
        holder.components.emplace_back(std::move(record));
        return holder;
    }

    // A canvas holder, taken into play; a child made before that shows what set-up clears.
    template <class Record>
    engine::GameObject& Holder(const std::string& name, game::MasterSystem& owner, game::EntityComponent* prefab,
                               const char* childName = nullptr) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_localScale({2, 2, 2});
        if (childName) activeScene().CreateGameObject(childName, &go.transform());
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<Record>();
        // The two holder records name their template field differently, so the branch is chosen at
        // compile time; an ordinary if would compile for neither type.
        if constexpr (std::is_same_v<Record, game::ResDotPoleUIComponent>)
            record->resDotPolePrefab = prefab;
        else
            record->defaultDotPolePrefab = prefab;
        holder.components.emplace_back(std::move(record));
        // The event goes to the bus of the given master, which lets a test hand holders to a
        // second master.
        owner.gameEvent->OnInitializeEntity(holder.ToEntity());
        return go;
    }

    // Reads x alone, which stands for the whole scale as long as a sign is scaled evenly.
    static float Scale(const engine::Ref<engine::CanvasGroup>& group) { return group->transform().localScale().x; }
    template <class Pole>
    static float MainScale(const Pole* pole) {
        return Scale(pole->mainCanvasGroup);
    }
    template <class Pole>
    static float Opacity(const Pole* pole) {
        return pole->mainCanvasGroup->alpha;
    }
    // Gives the row texts in child order. A destroyed row stays among the children until its
    // destruction is carried out, so rows waiting for that are skipped and do not count as part of
    // the sign.
    static std::vector<std::string> RowTexts(const game::ResDotPoleComponent* pole) {
        std::vector<std::string> texts;
        for (const auto& child : pole->counterParent->transform().children())
            if (!child->IsDestroyPending()) texts.push_back(child->GetComponent<game::ResDotPoleCounter>()->CountText()->text);
        return texts;
    }
    // Where the main camera sees the target, at depth 0.
    void ExpectAt(const engine::Transform& sign, const engine::Transform& at) const {
        engine::Vector3 screen = camera->WorldToScreenPoint(at.position());
        const engine::Vector3 p = sign.position();
        EXPECT_NEAR(p.x, screen.x, 1e-2f);
        EXPECT_NEAR(p.y, screen.y, 1e-2f);
        // The depth from the projection is not compared, since a sign is held flat at z = 0
        // whatever the distance of its target.
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    }
    void Frames(int n) { Step(n, kFrame); }

    engine::Camera* camera = nullptr;
    game::ResItem *a = nullptr, *b = nullptr;
    game::ResDotPoleCounter* row = nullptr;
    game::EntityComponent *price = nullptr, *machine = nullptr;
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
    game::PoolSystem* pools = nullptr;
    engine::GameObject *priceCanvas = nullptr, *staticCanvas = nullptr;
    engine::Transform* target = nullptr;
};

// Price signs.

TEST_F(DotPoleTest, ASpawnedSignShowsAtOnceThenPulsesWhileIdle) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    ASSERT_NE(pole, nullptr);
    engine::Transform* t = pole->owner()->transform;
    EXPECT_EQ(t->parent(), &priceCanvas->transform());
    EXPECT_EQ(t->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f)) << "the template's scale, not the kept world size";
    EXPECT_TRUE(pole->owner()->inPlay());
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
    // The show has begun but no update has run, so the scale is the start of its curve. From here
    // it grows by 0.0625 / 0.25 = 0.25 a frame.
    EXPECT_EQ(MainScale(pole), 0.0f);

    Frames(2);
    // Two frames are 0.125 s of 0.25 s, so u = 0.5: the scale is 0.5 and the opacity 0.5 + 0.25 =
    // 0.75.
    EXPECT_EQ(MainScale(pole), 0.5f);
    EXPECT_EQ(Opacity(pole), 0.75f);
    bus->OnShowResDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.75f) << "the raiser's own Show does not restart the running one";

    // The update that passes the end still shows, the next one finishes.
    Frames(2);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
    Frames(1);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
    EXPECT_EQ(MainScale(pole), 1.0f);
    EXPECT_EQ(Opacity(pole), 1.0f);

    Frames(1);
    // The pulse has a clock of its own that starts with Idle: one frame is 0.0625 / 0.5 = 0.125.
    // After eight frames the end counts as the start again, so the opacity reads 0 and not 1.
    EXPECT_EQ(pole->poleCanvasGroup->alpha, 0.125f);
    Frames(7);
    EXPECT_EQ(pole->poleCanvasGroup->alpha, 0.0f) << "the pulse wraps after idleDuration";
    Frames(2);
    EXPECT_EQ(pole->poleCanvasGroup->alpha, 0.25f);
    EXPECT_EQ(MainScale(pole), 1.0f);
}

// A copy of a sign's record (a prefab instance) takes its authored settings but none of the
// original's look, whose states point back at the original.
TEST_F(DotPoleTest, ACopiedRecordKeepsItsSettingsAndStartsWithoutALook) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    ASSERT_NE(pole, nullptr);
    ASSERT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
    // Copied in the middle of a show, so there is a running state that could have come along. The
    // reference to the main group is taken over as it is: copy and original name the same object.
    const game::ResDotPoleComponent copy(*pole);
    EXPECT_EQ(copy.looks.currentAnimationState, nullptr);
    EXPECT_EQ(copy.looks.showState.Component, nullptr);
    EXPECT_EQ(copy.showDuration, pole->showDuration);
    EXPECT_EQ(copy.countTextTemplate, pole->countTextTemplate);
    EXPECT_EQ(copy.mainCanvasGroup.get(), pole->mainCanvasGroup.get());
    EXPECT_FLOAT_EQ(copy.showScaleCurve.Evaluate(0.5f), pole->showScaleCurve.Evaluate(0.5f));
}

TEST_F(DotPoleTest, BeatsScaleOnlyAndKeepRestartingWhilePaymentsComeQuickly) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    Frames(2);
    bus->OnBeatResDotPole(pole);
    // The scale is 0 right after the event, and the beat curve from 2 to 3 takes hold with the
    // next update: a quarter of the way gives 2.25.
    EXPECT_EQ(MainScale(pole), 0.0f);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 2.25f);
    EXPECT_EQ(Opacity(pole), 0.75f) << "opacity stays where the interrupted Show left it";

    // The first of these payments comes 5 updates after the beat began, the others 4 after the one
    // before. A beat gives way in its sixth update, so Idle is not reached in between.
    for (int payment = 0; payment < 5; ++payment) {
        Frames(4);
        EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.beatState);
        bus->OnBeatResDotPole(pole);
    }
    Frames(1);
    EXPECT_EQ(MainScale(pole), 2.25f) << "each payment starts the beat again";
    // 1 + 4 = 5 updates after the last payment the beat still holds. The sixth ends it and leaves
    // the scale at the end of the curve, 3, not at 1.
    Frames(4);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.beatState);
    Frames(1);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
    EXPECT_EQ(MainScale(pole), 3.0f);
    EXPECT_EQ(Opacity(pole), 0.75f);
}

TEST_F(DotPoleTest, HidingShrinksTheSignAndTheSameSignShowsAgain) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    // Six frames bring the sign to Idle, so the hide starts from the full look.
    Frames(6);
    bus->OnHideResDotPole(pole);
    Frames(1);
    // Hiding runs the show curves backwards: after one frame u = 1 - 0.25 = 0.75, which gives a
    // scale of 0.75 and an opacity of 0.5 + 0.375 = 0.875.
    EXPECT_EQ(MainScale(pole), 0.75f);
    EXPECT_EQ(Opacity(pole), 0.875f);
    bus->OnHideResDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.5f) << "a second Hide does not restart it";
    Frames(3);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hideState);
    Frames(1);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hiddenState);
    EXPECT_EQ(MainScale(pole), 0.0f);
    // A hidden sign rests on the start of the show curves. The opacity curve starts at 0.5, so it
    // is the scale of 0 that makes the sign vanish.
    EXPECT_EQ(Opacity(pole), 0.5f);
    Frames(4);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hiddenState);
    EXPECT_TRUE(pole->owner()->inPlay()) << "a hidden sign stays with its raiser";

    // From Hidden the request takes effect at once, whereas a show that is already running ignores
    // it.
    bus->OnShowResDotPole(pole);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.25f);
    Frames(5);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
}

TEST_F(DotPoleTest, FillingSetsTheTitleAndOneRowPerItemAndPlacesTheSign) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    // Each entry holds an item, its current count and its maximum, which the default text template
    // writes as current/maximum.
    bus->OnUpdateResDotPole(pole, PoleData(target, "", {{a, 1, 5}, {b, 0, 12}}));
    EXPECT_FALSE(pole->titleText->gameObject().activeSelf()) << "an empty title hides the title line";
    EXPECT_EQ(RowTexts(pole), (std::vector<std::string>{"1/5", "0/12"}));
    // The row pointers are kept to check after later fills that the same objects are used again
    // and not replaced.
    game::ResDotPoleCounter* rowA = pole->counters.at(a).get();
    game::ResDotPoleCounter* rowB = pole->counters.at(b).get();
    EXPECT_EQ(rowA->IconImage()->sprite, a->icon);
    EXPECT_EQ(rowB->IconImage()->sprite, b->icon);
    ExpectAt(*pole->owner()->transform, *target);  // at once, before any frame

    // The price list shrinks to one item: the other row keeps its last text.
    bus->OnUpdateResDotPole(pole, PoleData(target, "Farm", {{b, 12, 12}}));
    EXPECT_TRUE(pole->titleText->gameObject().activeSelf());
    EXPECT_EQ(pole->titleText->text, "Farm");
    EXPECT_EQ(RowTexts(pole), (std::vector<std::string>{"1/5", "12/12"}));
    EXPECT_EQ(pole->counters.at(b).get(), rowB) << "rows are matched by item";

    // A field named twice is filled in both places, and the counts are written as given: -3 is not
    // raised to 0.
    pole->countTextTemplate = "{maxCount} left of {maxCount}, {currentCount}";
    bus->OnUpdateResDotPole(pole, PoleData(target, "Farm", {{a, -3, 40}}));
    EXPECT_EQ(rowA->CountText()->text, "40 left of 40, -3");

    target->set_position({-4, 0, 6});
    Frames(1);
    ExpectAt(*pole->owner()->transform, *target);  // follows its target
    // The place is noted before the target is taken away and moved, so a sign that still followed
    // it would fail the comparison.
    const engine::Vector3 kept = pole->owner()->transform->position();
    bus->OnUpdateResDotPole(pole, PoleData(nullptr, "", {}));
    target->set_position({5, 0, 5});
    Frames(1);
    EXPECT_EQ(pole->owner()->transform->position(), kept) << "without a target the sign stays";
}

TEST_F(DotPoleTest, SignsWhoseTargetIsDestroyedStayWhereTheyWere) {
    engine::Transform& spot = activeScene().CreateGameObject("Spot").transform();
    spot.set_position({-2, 0, 4});
    // Kept across updates, as a pay point keeps its sign's data between payments.
    const PoleData kept(&spot, "Farm", {{a, 1, 5}});
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    bus->OnUpdateResDotPole(pole, kept);
    game::StaticDotPoleComponent* sign = bus->OnSpawnStaticDotPole(StaticData(&spot, nullptr, "x", nullptr));
    // The price sign was placed by its fill; the machine sign is checked after a frame has run.
    Frames(1);
    ExpectAt(*sign->owner()->transform, spot);
    const engine::Vector3 priceAt = pole->owner()->transform->position();
    const engine::Vector3 signAt = sign->owner()->transform->position();

    // The object is gone at once, so the next update already meets the empty references in the
    // signs and in the kept data.
    engine::DestroyImmediate(spot.gameObject());
    Frames(2);
    // Filling again from the kept data passes on a target that has become empty, which works like
    // having none.
    bus->OnUpdateResDotPole(pole, kept);
    Frames(1);
    EXPECT_FALSE(kept.Target);
    EXPECT_EQ(pole->owner()->transform->position(), priceAt);
    EXPECT_EQ(sign->owner()->transform->position(), signAt);
}

TEST_F(DotPoleTest, CompletionSpinsTheCheckMarkAndReturnsTheSignWhichComesBackClean) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    game::Entity* entity = pole->owner();
    bus->OnUpdateResDotPole(pole, PoleData(target, "Farm", {{a, 4, 5}}));
    Frames(6);
    EXPECT_EQ(Scale(pole->checkCanvasGroup), 0.75f) << "the authored check mark until the completion";

    bus->OnRemoveResDotPole_Completed(pole);
    // Two clocks run in one look. After 0.125 s the sign is halfway through its 0.25 s, the check
    // mark a quarter through its 0.5 s: its scale is 0.25 + 0.25 = 0.5 and its rotation 0.25 x
    // 0.25 = 0.0625 of a turn, which is 22.5 degrees.
    Frames(2);
    EXPECT_EQ(MainScale(pole), 0.5f) << "the sign shrinks over showDuration";
    EXPECT_EQ(Opacity(pole), 0.75f);
    EXPECT_EQ(Scale(pole->checkCanvasGroup), 0.5f) << "the check mark runs over completedDuration";
    EXPECT_NEAR(pole->checkCanvasGroup->transform().localEulerAngles().z, 22.5f, 1e-3f);
    bus->OnRemoveResDotPole_Completed(pole);
    // Nine updates after the first completion both clocks are past their ends and hold there: the
    // sign has been at 0 for a while, and the check mark is at 1.25 and 90 degrees. The tenth
    // update takes the sign out of play.
    Frames(7);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.completeState)
        << "a second completion does not restart it";
    EXPECT_EQ(MainScale(pole), 0.0f);
    EXPECT_EQ(Scale(pole->checkCanvasGroup), 1.25f);
    EXPECT_NEAR(pole->checkCanvasGroup->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(entity->inPlay());

    Frames(1);
    EXPECT_FALSE(entity->inPlay());
    EXPECT_FALSE(entity->sceneObject->activeSelf());
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hiddenState);
    EXPECT_EQ(Opacity(pole), 0.5f);
    EXPECT_EQ(Scale(pole->checkCanvasGroup), 1.25f) << "the check mark ends on its last pose";
    // The pool files a sign under the instance ID of its template, so this counts the free copies
    // of `price`.
    EXPECT_EQ(pools->inactivePool[price->GetInstanceID()].size(), 1u);
    Frames(3);
    EXPECT_EQ(master->entityManager->GetEntityNumbers<game::ResDotPoleComponentGroup>(), 0);

    // The next raiser gets the same sign, without its rows, target or spun check mark.
    game::ResDotPoleComponent* again = bus->OnSpawnResDotPole();
    // The same object comes back, which gives the checks below their meaning: anything the last
    // raiser left behind and set-up did not clear would still be on it.
    ASSERT_EQ(again, pole);
    EXPECT_TRUE(entity->inPlay());
    EXPECT_EQ(Scale(pole->checkCanvasGroup), 0.75f) << "the check mark is back as authored";
    EXPECT_NEAR(pole->checkCanvasGroup->transform().localEulerAngles().z, 10.0f, 1e-3f);
    EXPECT_TRUE(pole->counters.empty());
    EXPECT_FALSE(pole->target);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
    EXPECT_EQ(MainScale(pole), 0.0f);
    // Old rows leave the child list once a frame has run. The map of rows was emptied as well, so
    // the next fill makes a new row for the same item.
    Frames(1);
    EXPECT_EQ(pole->counterParent->transform().childCount(), 0) << "old rows are destroyed";
    bus->OnUpdateResDotPole(pole, PoleData(target, "", {{a, 0, 5}}));
    EXPECT_EQ(RowTexts(pole), (std::vector<std::string>{"0/5"}));
}

TEST_F(DotPoleTest, ZeroDurationsAndMissingPartsEndLooksWithoutNaN) {
    game::EntityComponent& bare = PriceTemplate("Bare", {.pole = false, .check = false, .title = false});
    // The holder has a single record, so components[0] is the price sign's. It is changed on the
    // template before the spawn, because a spawned sign takes its settings from there.
    auto* record = static_cast<game::ResDotPoleComponent*>(bare.components[0].get());
    record->showDuration = record->beatDuration = record->idleDuration = record->completedDuration = 0.0f;

    game::ResDotPoleComponent* pole = bus->OnSpawnCustomResDotPole(&bare);
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->owner()->sceneObject->GetComponent<game::EntityComponent>()->prefabID, bare.GetInstanceID());
    bus->OnUpdateResDotPole(pole, PoleData(target, "Farm", {{a, 1, 2}}));
    // With no duration there is nothing to divide the elapsed time by, so a look stands at the end
    // of its curves after one update and gives way in the second.
    Frames(1);
    EXPECT_EQ(MainScale(pole), 1.0f);
    EXPECT_EQ(Opacity(pole), 1.0f);
    Frames(1);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
    Frames(3);
    EXPECT_EQ(MainScale(pole), 1.0f) << "without a pole group the idle look changes nothing";
    EXPECT_EQ(Opacity(pole), 1.0f);
    bus->OnBeatResDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 3.0f);
    // The beat has had one update and is still the current look, so the hide replaces it directly.
    // It has no length either and lands on the start of the show curves in one update.
    bus->OnHideResDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.0f);
    EXPECT_EQ(Opacity(pole), 0.5f);
    bus->OnRemoveResDotPole_Completed(pole);
    // Two updates again, one for the end of the completion and one for the return, this time
    // without a check mark to turn.
    Frames(2);
    EXPECT_FALSE(pole->owner()->inPlay());
    EXPECT_FALSE(std::isnan(Opacity(pole)));
}

TEST_F(DotPoleTest, TheFirstHolderIsClearedAndTakesEverySign) {
    // This master shares the scene and the templates with the fixture's but has its own bus and
    // entities, so the two canvases made in SetUp do not count for it.
    game::MasterSystem other(PoleSystems());
    EXPECT_EQ(other.gameEvent->OnSpawnResDotPole(), nullptr) << "no sign before the holder is found";
    EXPECT_EQ(other.gameEvent->OnSpawnCustomResDotPole(price), nullptr);
    EXPECT_EQ(other.gameEvent->OnSpawnStaticDotPole(StaticData(target, nullptr, "x", machine)), nullptr);

    engine::GameObject& first = Holder<game::ResDotPoleUIComponent>("First", other, price, "Preview");
    engine::GameObject& second = Holder<game::ResDotPoleUIComponent>("Second", other, price, "Kept");
    engine::GameObject& firstStatic = Holder<game::StaticDotPoleUIComponent>("FirstStatic", other, machine, "Preview");

    // The driver holds the fixture's master, not `other`. The frame is there so that children
    // destroyed when the holders were initialized have left the child lists before they are
    // counted.
    Frames(1);
    EXPECT_EQ(first.transform().childCount(), 0);
    EXPECT_EQ(second.transform().childCount(), 1) << "later holders are not looked at";
    EXPECT_EQ(firstStatic.transform().childCount(), 0);
    game::ResDotPoleComponent* pole = other.gameEvent->OnSpawnResDotPole();
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->owner()->transform->parent(), &first.transform());
}

// Machine signs.

TEST_F(DotPoleTest, AMachineSignIsSpawnedFromItsTemplateFilledAndShown) {
    game::EntityComponent& special = StaticTemplate("Special");
    struct Case {
        game::EntityComponent* overridePrefab;
        game::EntityComponent* expected;
    };
    // Without an override the holder's default template is used, with one the given template. The
    // prefabID on the spawned holder tells which it was.
    for (const Case& c : {Case{nullptr, machine}, Case{&special, &special}}) {
        game::StaticDotPoleComponent* pole = bus->OnSpawnStaticDotPole(StaticData(target, a->icon, "3/10", c.overridePrefab));
        ASSERT_NE(pole, nullptr);
        engine::GameObject& object = *pole->owner()->sceneObject;
        EXPECT_EQ(object.GetComponent<game::EntityComponent>()->prefabID, c.expected->GetInstanceID());
        EXPECT_EQ(object.transform().parent(), &staticCanvas->transform());
        // Text, icon and show are in place when the spawn returns, with no frame run in between.
        EXPECT_EQ(pole->text->text, "3/10");
        EXPECT_EQ(pole->iconImage->sprite, a->icon);
        EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState);
        EXPECT_EQ(MainScale(pole), 0.0f);
        Frames(1);
        ExpectAt(object.transform(), *target);
        // One frame is u = 0.25, so the opacity is 0.5 + 0.125 = 0.625. Five more frames reach
        // Idle, and three frames of the pulse give 0.1875 / 0.5 = 0.375.
        EXPECT_EQ(MainScale(pole), 0.25f);
        EXPECT_EQ(Opacity(pole), 0.625f);
        Frames(5);
        EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
        EXPECT_EQ(MainScale(pole), 1.0f);
        Frames(3);
        EXPECT_EQ(pole->poleCanvasGroup->alpha, 0.375f);

        game::StaticDotPole* script = object.GetComponent<game::StaticDotPole>();
        game::StaticDotPoleComponent* found = nullptr;
        EXPECT_TRUE(script->TryGetStaticDotPoleComponent(found));
        EXPECT_EQ(found, pole);
    }
    // `none` starts out pointing at a real record, so the null at the end proves that a failed
    // lookup clears the caller's pointer.
    game::StaticDotPoleComponent unrelated;
    game::StaticDotPoleComponent* none = &unrelated;
    EXPECT_FALSE(machine->gameObject().GetComponent<game::StaticDotPole>()->TryGetStaticDotPoleComponent(none))
        << "the template has no entity";
    EXPECT_EQ(none, nullptr);
}

TEST_F(DotPoleTest, AMachineSignShowsItsIconHolderOnlyWithAnIcon) {
    game::StaticDotPoleComponent* pole = bus->OnSpawnStaticDotPole(StaticData(target, nullptr, "", nullptr));
    // The sign switches the parent of the icon, not the icon, so whatever else the holder contains
    // appears and vanishes with it.
    engine::GameObject& iconHolder = pole->iconImage->transform().parent()->gameObject();
    EXPECT_FALSE(iconHolder.activeSelf());
    bus->OnUpdateStaticDotPole(pole, StaticData(target, b->icon, "2", nullptr));
    EXPECT_TRUE(iconHolder.activeSelf());
    EXPECT_EQ(pole->iconImage->sprite, b->icon);
    EXPECT_EQ(pole->text->text, "2");
    bus->OnUpdateStaticDotPole(pole, StaticData(target, nullptr, "1", nullptr));
    EXPECT_FALSE(iconHolder.activeSelf());

    // This template has no icon image but is handed an icon: the icon is passed over and the text
    // is still set.
    game::EntityComponent& plain = StaticTemplate("Plain", false);
    game::StaticDotPoleComponent* textOnly = bus->OnSpawnStaticDotPole(StaticData(target, a->icon, "only text", &plain));
    ASSERT_NE(textOnly, nullptr);
    EXPECT_EQ(textOnly->text->text, "only text");
}

TEST_F(DotPoleTest, RemovingAMachineSignHidesItFromTheFullLookAndReturnsItOnce) {
    game::StaticDotPoleComponent* pole = bus->OnSpawnStaticDotPole(StaticData(target, nullptr, "x", nullptr));
    game::Entity* entity = pole->owner();
    int removals = 0;
    // Counts the removals of this sign alone: the comparison adds 1 for its entity and 0 for
    // another.
    bus->OnUninitializeEntity += [&removals, entity](game::Entity* e) { removals += e == entity; };
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.25f);

    // The scale is 0.25 when the removal comes, and the first frame of the hide puts it at 1 -
    // 0.25 = 0.75, so a sign removed early jumps up before it shrinks.
    bus->OnRemoveStaticDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.75f) << "the hide starts from the full look";
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.5f);
    // A price sign ignores a repeated Hide, but here the scale goes back from 0.5 to 0.75. The six
    // updates until the return count from this request.
    bus->OnRemoveStaticDotPole(pole);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.75f) << "a second request starts the hide again";
    Frames(4);
    EXPECT_TRUE(entity->inPlay());
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hideState);
    Frames(1);
    EXPECT_FALSE(entity->inPlay());
    EXPECT_FALSE(entity->sceneObject->activeSelf());
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.hiddenState);
    EXPECT_EQ(MainScale(pole), 0.0f);
    EXPECT_EQ(Opacity(pole), 0.5f);
    // More frames pass to show that a sign resting in Hidden does not raise its removal again.
    Frames(5);
    EXPECT_EQ(removals, 1);

    game::StaticDotPoleComponent* again = bus->OnSpawnStaticDotPole(StaticData(nullptr, nullptr, "y", nullptr));
    EXPECT_EQ(again, pole);
    EXPECT_FALSE(again->targetPos) << "set-up forgets the old target";
    EXPECT_EQ(again->looks.currentAnimationState, &again->looks.showState);
}

TEST_F(DotPoleTest, ASecondShowRequestStartsTheShowAgain) {
    game::StaticDotPoleComponent* pole = bus->OnSpawnStaticDotPole(StaticData(target, nullptr, "x", nullptr));
    Frames(3);
    EXPECT_EQ(MainScale(pole), 0.75f);
    // The scale falls back with the request itself, before a frame runs. A price sign that is
    // showing ignores the same request.
    bus->OnShowStaticDotPole(pole);
    EXPECT_EQ(MainScale(pole), 0.0f);
    Frames(1);
    EXPECT_EQ(MainScale(pole), 0.25f);
    Frames(5);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.idleState);
    bus->OnShowStaticDotPole(pole);
    Frames(1);
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.showState) << "also from Idle";
    EXPECT_EQ(MainScale(pole), 0.25f);
}

TEST_F(DotPoleTest, SignsInPlayAllocateNothingPerFrameNorOnBeatsShowsAndHides) {
    game::ResDotPoleComponent* pole = bus->OnSpawnResDotPole();
    bus->OnUpdateResDotPole(pole, PoleData(target, "Farm", {{a, 1, 5}, {b, 2, 5}}));
    game::StaticDotPoleComponent* sign = bus->OnSpawnStaticDotPole(StaticData(target, a->icon, "x", nullptr));
    // Both shows are over by the sixth frame, so whatever the spawn, the fill and the first frames
    // allocate stays out of the count.
    Frames(8);
    zx::test::HeapCounter counter;
    for (int frame = 0; frame < 120; ++frame) {
        // A beat every 3 frames, 0.1875 s, cuts off the 0.25 s beat before it. The hide at frame
        // 60 follows a beat in the same frame and lasts until the beat at 63; the show at 80 lasts
        // until the beat at 81.
        if (frame % 3 == 0) bus->OnBeatResDotPole(pole);
        if (frame == 60) bus->OnHideResDotPole(pole);
        if (frame == 80) bus->OnShowResDotPole(pole);
        if (frame % 40 == 0) bus->OnShowStaticDotPole(sign);
        target->set_position({static_cast<float>(frame) * 0.1f, 0, 2});
        // The master is updated directly instead of through Frames, so the rest of an engine frame
        // is not part of the count.
        master->OnUpdate(kFrame);
    }
    // Counting stops before the checks, which may allocate memory themselves.
    counter.Stop();
    EXPECT_EQ(counter.Count(), 0u);
    // The last beat was raised at frame 117 and has had three updates, so it is still running.
    EXPECT_EQ(pole->looks.currentAnimationState, &pole->looks.beatState);
    ExpectAt(*sign->owner()->transform, *target);
}

// The show and idle fields are declared once for both signs: content still names them on either
// record, each sign keeps its own pulse default, and the duration rules hold on both.
TEST(SignRecordContent, BothSignsReadTheSharedLookFieldsAndKeepTheirOwnDefaults) {
    // Fills a record from JSON text through its registered fields, as content does. `record` is a
    // reference, so decay_t strips it to the type the registry knows. The values come from the
    // text passed in, not from the path given to the context.
    auto read = [](auto& record, const char* text) {
        engine::LoadContext ctx("prefabs/sign.json");
        engine::TypeRegistry::ReadFields(*engine::TypeRegistry::Of<std::decay_t<decltype(record)>>(), &record,
                                         engine::Json::parse(text), ctx);
    };
    // Read from fresh records, before content sets anything: the field is shared, but its default
    // depends on the sign.
    EXPECT_EQ(game::ResDotPoleComponent().idleDuration, 0.2f);
    EXPECT_EQ(game::StaticDotPoleComponent().idleDuration, 1.0f);

    game::ResDotPoleComponent price;
    read(price, R"({"showDuration": 0.5, "idleDuration": 2, "beatDuration": 0.125})");
    EXPECT_EQ(price.showDuration, 0.5f);
    EXPECT_EQ(price.idleDuration, 2.0f);
    EXPECT_EQ(price.beatDuration, 0.125f);
    game::StaticDotPoleComponent machine;
    read(machine, R"({"showDuration": 0.5, "idleDuration": 2, "text": null})");
    EXPECT_EQ(machine.showDuration, 0.5f);
    EXPECT_EQ(machine.idleDuration, 2.0f);

    for (const char* negative : {R"({"showDuration": -1})", R"({"idleDuration": -0.5})"}) {
        game::ResDotPoleComponent p;
        EXPECT_THROW(read(p, negative), engine::ContentError) << negative;
        game::StaticDotPoleComponent m;
        EXPECT_THROW(read(m, negative), engine::ContentError) << negative;
    }
    // The rule also covers a duration outside the shared show and idle fields.
    game::ResDotPoleComponent p;
    EXPECT_THROW(read(p, R"({"completedDuration": -1})"), engine::ContentError);
}

}  // namespace
