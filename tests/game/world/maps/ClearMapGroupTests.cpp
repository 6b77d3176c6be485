/*
 * Plays the end of a map group from the clear event to the next-map panel and on to the next group
 * or a replay, and checks the panel's own behaviour as well. Start builds the world and connects
 * the map manager, the panel system and the event invoker to one bus, so it has to come before a
 * test raises events. Run then advances a clock frame by frame, and listeners note on it when the
 * panel was shown and when the game moved on. ClearAndMoveOn holds the full sequence, shared by
 * the tests that differ only in the group cleared and the group entered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/world/ui/NextMapUIComponent.h"
#include "game/world/ui/NextMapUISystem.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "MapTestWorld.h"

namespace game::test {
namespace {

// The time checks allow for frames of this length; a longer one would need wider tolerances.
constexpr float kFrame = 0.01f;

// The map manager, the next-map panel and the invoker on one bus; the base scene holds the
// player and the panel, and is built again by every reload.
class ClearMapGroupTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        // The tests read this parameter and not the animator's state, so one layer with a single
        // state is enough.
        controller.parameters = {{"int_state", engine::AnimatorControllerParameterType::Int}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        layer.states.resize(1);
        layer.states[0].name = "hidden";
        controller.layers = {layer};
        controller.OnLoaded();
    }

    void Start(std::string currentGroup, int starCount = 3) {
        BootWorld([this, starCount](engine::Scene& s) {
            ++baseBuilds;
            // Later builds only raise the counter, so the player and the panel come from the first
            // build alone. A count of 2 thus means one reload.
            if (baseBuilds > 1) return;
            auto& player = s.CreateGameObject("Player");
            auto& holder = player.AddComponent<EntityComponent>();
            holder.components.emplace_back(std::make_unique<PlayerComponent>());
            holder.components.emplace_back(std::make_unique<PlayerAnimationComponent>());
            holder.components.emplace_back(std::make_unique<ResCollectorComponent>());
            holder.components.emplace_back(std::make_unique<VehicleFuelComponent>());
            playerEntity = holder.ToEntity();
            BuildPanel(s, starCount);
        });
        save().SetCurrentMapGroupID(currentGroup);
        bus.GetPlayer = [this] { return playerEntity->GetComponent<PlayerComponent>(); };
        // Both systems need the bus before SetupEvents, and the panel entity is initialised only
        // after it, so that handlers hooked up there can receive the event.
        invoker.gameEvent = panelSystem.gameEvent = &bus;
        invoker.entityManager = panelSystem.entityManager = entityManager.get();
        invoker.SetupEvents();
        panelSystem.SetupEvents();
        StartManager();
        bus.OnInitializeEntity(panelEntity);
        // Assigned, not added: a replay request ends in this counter and reloads nothing. The two
        // below are added beside the listeners the systems have registered.
        bus.OnReloadGame = [this] { ++reloads; };
        bus.OnShowNextMapUI += [this](NextMapShowParameters) { shownAt = now; };
        bus.OnLoadNextMapGroup += [this] { movedOnAt = now; };
    }

    void BuildPanel(engine::Scene& s, int starCount) {
        auto& go = s.CreateGameObject("NextMap");
        auto record = std::make_unique<NextMapUIComponent>();
        record->canvas.reset(&go.AddComponent<engine::Canvas>());
        auto& animator = go.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = &controller;
        record->panelAnimator.reset(&animator);
        record->panelCanvasGroup.reset(&go.AddComponent<engine::CanvasGroup>());
        for (int i = 0; i < starCount; ++i)
            record->starImages.emplace_back(&s.CreateGameObject("Star").AddComponent<engine::Image>());
        record->starSprite = &star;
        record->starFadedSprite = &faded;
        record->nextButton.reset(&s.CreateGameObject("Next").AddComponent<engine::Button>());
        record->replayButton.reset(&s.CreateGameObject("Replay").AddComponent<engine::Button>());
        // Taken before the record is moved into the holder. Moving the unique_ptr leaves the
        // component at its address, so the pointer stays usable while the holder owns it.
        panel = record.get();
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        panelEntity = holder.ToEntity();
    }

    // Frames of kFrame seconds, the invoker running in each as the master system drives it.
    void Run(float seconds) {
        // Rounded, because a quotient that falls just short of a whole number would lose a frame
        // to truncation: 0.2 s has to give 20 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so an event raised during a frame is stamped with the time at
            // the frame's end.
            now += kFrame;
            invoker.OnUpdate(kFrame);
            Step(1, kFrame);
        }
    }

    void ClearAndMoveOn(const std::string& cleared, const std::string& entered);

    int PanelState() const { return panel->panelAnimator->GetInteger("int_state"); }
    int LitStars() const {
        int lit = 0;
        // Compares sprite addresses, so a faded star, or one with no sprite, is not counted.
        for (const auto& image : panel->starImages) lit += image->sprite == &star ? 1 : 0;
        return lit;
    }

    MapGroup g2;
    engine::AnimatorController controller;
    engine::Sprite star, faded;
    EventInvokerSystem invoker;
    NextMapUISystem panelSystem;
    Entity* playerEntity = nullptr;
    Entity* panelEntity = nullptr;
    NextMapUIComponent* panel = nullptr;
    int baseBuilds = 0;
    int reloads = 0;
    float now = 0.0f;
    // Negative means that it has not happened yet; the tests use the sign to tell whether the
    // panel was shown or the game moved on.
    float shownAt = -1.0f;
    float movedOnAt = -1.0f;
};

// Clears `cleared` with g0, g1, g2 in the database and lets the panel's forced Next move on.
void ClearMapGroupTest::ClearAndMoveOn(const std::string& cleared, const std::string& entered) {
    // Added before Start, so the manager starts with a database that already holds the third
    // group.
    g2.id = "g2";
    g2.maps = {&harbour};
    database.mapGroups.push_back(&g2);
    Start(cleared);
    const SaveData::MapGroupData* clearedRecord = &save().GetMapGroupData(cleared);
    // Asked for in advance so that the entered group has a record to lose: the final list must
    // hold the cleared group alone.
    save().GetMapGroupData(entered);
    std::vector<std::string> raised;
    bus.OnPlayCutscene += [&](std::string name) { raised.push_back("cutscene " + name); };
    bus.OnPlayerAnimationHide += [&](PlayerAnimationComponent*) { raised.push_back("hide"); };
    bus.OnResetResCollectorResRuntime += [&](ResCollectorComponent*) { raised.push_back("collector"); };
    bus.OnResetVehicleFuelRuntime += [&](VehicleFuelComponent*) { raised.push_back("fuel"); };
    bus.OnResetMapUpgradeRuntime += [&] { raised.push_back("upgrades"); };
    bus.OnResetQuestRuntime += [&] { raised.push_back("quests"); };
    bus.OnByteBrew_Event_MapCleared += [&](std::string id, int count) {
        raised.push_back("cleared " + id + " " + std::to_string(count));
    };

    bus.OnClearCurrentMapGroup();
    bus.OnClearCurrentMapGroup();
    EXPECT_EQ(raised, (std::vector<std::string>{"cutscene Clear", "hide", "collector", "fuel", "upgrades", "quests",
                                                "cleared " + cleared + " 1"}))
        << "a second clear in the same scene load is ignored";
    // No frame has run since the clear, so the panel is still hidden: the resets happen at once,
    // the panel comes later.
    EXPECT_EQ(PanelState(), 0);

    Run(3.0f);
    // The panel comes 2 s after the clear, give or take two frames.
    EXPECT_NEAR(shownAt, 2.0f, 0.02f);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(PanelState(), 1);
    EXPECT_TRUE(panel->nextButton->gameObject().activeSelf());
    Run(3.0f);
    // Each of the three waits may end up to a frame late.
    EXPECT_NEAR(movedOnAt, 2.0f + 3.5f + 0.33f, 0.045f);
    EXPECT_EQ(baseBuilds, 2) << "the scene was reloaded";
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(save().CurrentMapGroupID(), std::optional<std::string>(entered));
    EXPECT_TRUE(save().GetMapGroupOuterData(entered).IsUnlocked());
    // The clear count and the unlocked flag live in the outer data, apart from the group records
    // listed below.
    EXPECT_EQ(save().GetMapGroupOuterData(cleared).ClearCount(), 1);
    std::vector<std::string> records;
    for (const auto& r : save().MapGroups()) records.push_back(r.ID().value_or("?"));
    EXPECT_EQ(records, std::vector<std::string>{cleared}) << "the entered group starts fresh";
    EXPECT_EQ(&save().MapGroups().front(), clearedRecord) << "the cleared group's record stays as it was";
}

TEST_F(ClearMapGroupTest, ClearPlaysTheSequenceAndMovesOnWithoutAPress) { ClearAndMoveOn("g0", "g1"); }

// The database holds g0, g1 and g2, so nothing follows g2, and the game goes on at g1 instead of
// returning to g0.
TEST_F(ClearMapGroupTest, AfterTheLastGroupTheSecondComesNext) { ClearAndMoveOn("g2", "g1"); }

TEST_F(ClearMapGroupTest, ReplayReloadsTheSameGroupAndTheForcedNextFindsThePressTaken) {
    Start("g0");
    bus.OnClearCurrentMapGroup();
    Run(3.0f);
    ASSERT_GE(shownAt, 0.0f);
    EXPECT_TRUE(panel->panelCanvasGroup->interactable);
    panel->replayButton->Press();
    EXPECT_EQ(PanelState(), 2);
    EXPECT_FALSE(panel->panelCanvasGroup->interactable);
    // The reload must fall between 0.2 s and 0.4 s after the press, hence the two short runs with
    // a check after each.
    Run(0.2f);
    EXPECT_EQ(reloads, 0) << "the press animation plays first";
    Run(0.2f);
    EXPECT_EQ(reloads, 1);
    panel->nextButton->Press();
    // Brings the clock to 6.4 s, past the 5.83 s at which an unanswered panel would have moved on,
    // so the forced Next has had its chance.
    Run(3.0f);
    EXPECT_EQ(reloads, 1);
    EXPECT_LT(movedOnAt, 0.0f) << "neither a later press nor the forced Next moves on";
    EXPECT_EQ(save().CurrentMapGroupID(), std::optional<std::string>("g0"));
    EXPECT_EQ(save().GetMapGroupOuterData(std::string("g0")).ClearCount(), 1);
    EXPECT_EQ(PanelState(), 2);
}

TEST_F(ClearMapGroupTest, StarsRoundHalvesToEven) {
    // Five stars are built so that the cases can use the first three, four or all of them.
    Start("g0", 5);
    int sounds = 0;
    bus.OnPlaySFXSuccess += [&] { ++sounds; };
    // A copy, because each case overwrites the panel's own list.
    auto images = panel->starImages;
    struct Case {
        int images;
        float rate;
        int lit;
    };
    // The products are 1.5, 2.5, 2.4, 4 and 0. Both 1.5 and 2.5 go to the even 2, whereas rounding
    // halves up would light 3 stars in the second case.
    for (const Case& c : {Case{3, 0.5f, 2}, Case{5, 0.5f, 2}, Case{4, 0.6f, 2}, Case{4, 1.0f, 4}, Case{3, 0.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.images) + " x " + std::to_string(c.rate));
        panel->starImages.assign(images.begin(), images.begin() + c.images);
        sounds = 0;
        // With false as the second argument the panel offers Replay but hides Next.
        bus.OnShowNextMapUI(NextMapShowParameters(c.rate, false));
        EXPECT_EQ(LitStars(), c.lit);
        EXPECT_FALSE(panel->nextButton->gameObject().activeSelf());
        EXPECT_TRUE(panel->replayButton->gameObject().activeSelf());
        EXPECT_TRUE(panel->canvas->enabled());
        EXPECT_EQ(PanelState(), 1);
        Run(0.4f);
        // One sound for each showing, whatever the number of lit stars: the case with none expects
        // it too.
        EXPECT_EQ(sounds, 1);
        // Returns the panel to hidden, so that the next case starts from the same state.
        bus.OnHideNextMapUI();
        EXPECT_EQ(PanelState(), 0);
        EXPECT_FALSE(panel->panelCanvasGroup->interactable);
    }
}

// The panel closes the other full-screen panels once, before it shows itself: the coordinator
// hides this panel too, which must find it still hidden.
TEST_F(ClearMapGroupTest, ShowingClosesTheOtherFullScreenPanelsOnceBeforeThePanelShows) {
    Start("g0");
    struct Seen {
        bool canvasEnabled;
        int state;
    };
    std::vector<Seen> closes;
    bus.OnHideAllFullscreenUIs += [&] {
        // Noted before the hide below, which would otherwise change the very state being recorded.
        closes.push_back({panel->canvas->enabled(), PanelState()});
        bus.OnHideNextMapUI();
    };
    bus.OnShowNextMapUI(NextMapShowParameters(1.0f, true));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_FALSE(closes[0].canvasEnabled) << "closed before the panel turned on";
    EXPECT_EQ(closes[0].state, 0);
    EXPECT_TRUE(panel->canvas->enabled());
    EXPECT_EQ(PanelState(), 1) << "the coordinator's hide did not take the panel down again";
    EXPECT_TRUE(panel->panelCanvasGroup->interactable);

    // The panel is already in state 1, so this second show must not raise the close event again.
    bus.OnShowNextMapUI(NextMapShowParameters(1.0f, true));
    EXPECT_EQ(closes.size(), 1u) << "a panel already showing closes nothing";
}

}  // namespace
}  // namespace game::test
