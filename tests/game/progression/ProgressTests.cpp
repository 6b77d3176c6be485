/*
 * Checks the counting of progress within a map group and the bar that displays it. A Session joins
 * the progress system and the bar system on a bus of its own and records the events they send, so
 * the tests can compare exact sequences. An increase enters through the bus, raises the record's
 * value and comes out as clear, bar, analytics and sale events; Save then copies the value into
 * the save data. The order matters: events are set up first, then the save is loaded, then the
 * entities are set up, and the game starts last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/progression/ProgressComponent.h"
#include "game/progression/ProgressSystem.h"
#include "game/progression/ProgressUIComponent.h"
#include "game/progression/ProgressUISystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/ui/ScaleBounceAnimation.h"
#include "game/world/maps/MapTestWorld.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"

namespace game {
namespace {

using Trigger = SaleTriggerConditions::SaleTriggerID;

// Writes into the same journal as the bus events, so a test can see whether the features ran
// before or after the clear. It keeps a reference, so the journal must live as long as the feature
// is called.
class JournalFeature : public ProgressFeatures::Feature {
public:
    explicit JournalFeature(std::vector<std::string>& journal) : journal_(journal) {}
    void OnCleared() override { journal_.push_back("feature.OnCleared"); }

private:
    std::vector<std::string>& journal_;
};

// One start-up of the two systems on a bus of their own, as the host runs them: set-up of the
// events, load, set-up of the records, start.
struct Session {
    // Declared first and therefore destroyed last: the systems below keep a pointer to this bus.
    GameEvent bus;
    ProgressSystem progress;
    ProgressUISystem ui;
    ProgressComponent record;
    ProgressUIComponent barRecord;
    Entity progressEntity;
    Entity barEntity;

    std::vector<std::string> journal;
    std::vector<int> reports;
    std::vector<Trigger> sales;

    // Stops short of setting up the entities, so that a test can leave out a record, attach scene
    // objects to the bar first or watch the start-up events. An empty mapMax means that no map
    // answers for the maximum.
    explicit Session(SaveData& save, std::function<int()> mapMax = {}) {
        // The list needs one element type, hence the casts to the common base. Both systems must
        // be subscribed before their entities are announced on the bus.
        for (AGameSystem* system : {static_cast<AGameSystem*>(&progress), static_cast<AGameSystem*>(&ui)}) {
            system->gameEvent = &bus;
            system->SetupEvents();
        }
        // The slot is left alone when no function is given, which is how the tests reach the
        // default maximum of 100.
        if (mapMax) bus.GetCurrentMapMaxProgress = std::move(mapMax);
        bus.OnClearCurrentMapGroup += [this] { journal.push_back("clear"); };
        bus.OnShowProgressUI += [this] { journal.push_back("show"); };
        bus.OnHideProgressUIInstantly += [this] { journal.push_back("hideInstantly"); };
        bus.OnUpdateProgressUI += [this](int current, int max) {
            journal.push_back("update " + std::to_string(current) + "/" + std::to_string(max));
        };
        bus.OnByteBrew_Event_Progress += [this](int percent) { reports.push_back(percent); };
        bus.OnStartSaleByTriggerID += [this](Trigger id) { sales.push_back(id); };
        progress.Load(save);
        ui.Load(save);
        record.features.emplace_back(std::make_unique<JournalFeature>(journal));
        progressEntity.AddComponent(&record);
        barEntity.AddComponent(&barRecord);
    }
    ~Session() {
        // Runs while the bus and the records are still alive, since members go just after this
        // body.
        progress.Destroy();
        ui.Destroy();
    }

    // The bar's record is set up before the progress record, so it is ready when the start decides
    // to show or hide the bar. The journal is cleared at the end, so a test sees just what its own
    // calls cause. The reports and sales are not cleared.
    void SetUpRecordsAndStart() {
        bus.OnSetupEntity(&barEntity);
        bus.OnSetupEntity(&progressEntity);
        progress.StartGame();
        ui.StartGame();
        journal.clear();
    }
    void Increase(int increment) { bus.OnIncreaseProgress(increment); }
};

// Holds one save that outlives the sessions made from it, so a second session on the same save
// stands for a new start of the game.
class ProgressTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        save = std::make_unique<SaveData>();
        save->SetCurrentMapGroupID("g0");
    }

    // Overwrites the current group's saved progress before the session loads it. A test that wants
    // to see what an earlier session saved must build its Session directly, or the value would be
    // reset to savedProgress.
    std::unique_ptr<Session> Start(int savedProgress = 0, std::function<int()> mapMax = {}) {
        save->GetCurrentMapGroupData().Progress().Set(savedProgress);
        auto session = std::make_unique<Session>(*save, std::move(mapMax));
        session->SetUpRecordsAndStart();
        return session;
    }

    // The bar's scene objects: a canvas, a 200 px wide fill image and its label.
    void BootBar(ProgressUIComponent& bar) {
        // The bar receives its pointers after Boot has run the builder, because the objects do not
        // exist before that.
        Boot([&](engine::Scene& s) {
            auto& canvasObject = s.CreateGameObject("ProgressCanvas");
            canvasObject.AddComponent<engine::RectTransform>();
            canvas = &canvasObject.AddComponent<engine::Canvas>();
            auto& fillObject = s.CreateGameObject("Fill", &canvasObject.transform());
            fillObject.AddComponent<engine::RectTransform>().sizeDelta = {200.0f, 20.0f};
            fill = &fillObject.AddComponent<engine::Image>();
            fill->type = engine::ImageType::Filled;
            auto& labelObject = s.CreateGameObject("Label", &canvasObject.transform());
            label = &labelObject.AddComponent<engine::RectTransform>();
            text = &labelObject.AddComponent<engine::Text>();
        });
        bar.canvas = canvas;
        bar.fillImage = fill;
        bar.fillText = text;
    }

    std::unique_ptr<SaveData> save;
    engine::Canvas* canvas = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* label = nullptr;
    engine::Text* text = nullptr;
};

// Follows one value through a session, the file and back: 30 + 10 + 2 = 42 in the first group,
// while the second group keeps its 7.
TEST_F(ProgressTest, ProgressIsKeptPerMapGroupAndSurvivesAReload) {
    save->GetMapGroupData("g1").Progress().Set(7);
    {
        auto session = Start(30);
        EXPECT_EQ(session->record.currentProgress, 30);
        session->Increase(10);
        session->Increase(2);
        // The sum lives in the record during play and reaches the save data through this call.
        session->progress.Save(*save);
    }
    EXPECT_EQ(save->GetMapGroupData("g0").Progress().CurrentProgress(), 42);
    EXPECT_EQ(save->GetMapGroupData("g1").Progress().CurrentProgress(), 7) << "another group's record is untouched";

    save = zx::test::ThroughTheFile(*save);

    auto session = std::make_unique<Session>(*save);
    session->SetUpRecordsAndStart();
    EXPECT_EQ(session->record.currentProgress, 42);
    EXPECT_EQ(session->record.lastByteBrewEventProgress, 42) << "the reports continue from the stored progress";
    // The value becomes 51, just 9 past the last reported 42, so nothing is sent. Counting from 0,
    // or by crossing the mark at 50, would have sent a report here.
    session->Increase(9);
    EXPECT_TRUE(session->reports.empty());

    // The old session ends before the group changes, and the next one picks up the new group when
    // it loads.
    session.reset();
    save->SetCurrentMapGroupID("g1");
    session = std::make_unique<Session>(*save);
    session->SetUpRecordsAndStart();
    EXPECT_EQ(session->record.currentProgress, 7);
}

// The progress entity is never announced, so the system has no record to work on. The saved 12
// must stay: neither 0 nor 62 may be written over it.
TEST_F(ProgressTest, WithoutARecordNothingCountsOrSaves) {
    save->GetCurrentMapGroupData().Progress().Set(12);
    Session session(*save);
    session.progress.StartGame();
    session.Increase(50);
    session.progress.Save(*save);
    EXPECT_EQ(save->GetCurrentMapGroupData().Progress().CurrentProgress(), 12);
    EXPECT_TRUE(session.journal.empty());
    EXPECT_TRUE(session.sales.empty());
}

// Nothing remembers that the maximum was already reached. From 95, adding 4 gives 99 and no clear,
// adding 6 gives 105 and a clear, and adding 1 more clears again, so whatever listens to the clear
// must cope with repeats.
TEST_F(ProgressTest, ReachingTheMaximumClearsOnEveryIncreaseAtOrAboveIt) {
    auto session = Start(95);
    session->Increase(4);
    EXPECT_EQ(session->journal, std::vector<std::string>{"update 99/100"});
    session->journal.clear();

    session->Increase(6);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"feature.OnCleared", "clear", "update 105/100"}))
        << "features first, then the clear, once per increase";
    EXPECT_EQ(session->record.currentProgress, 105) << "no upper bound";
    session->journal.clear();

    session->Increase(1);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"feature.OnCleared", "clear", "update 106/100"}));
    session->progress.Save(*save);
    EXPECT_EQ(save->GetCurrentMapGroupData().Progress().CurrentProgress(), 106);
}

// A report is due once the progress is a tenth of the maximum or more past the last reported
// value, and it carries the percentage reached.
TEST_F(ProgressTest, AnalyticsReportEveryTenthOfTheMaximumAtMostOncePerIncrease) {
    struct Case {
        int mapMax;
        std::vector<int> increments;
        std::vector<int> reports;
    };
    // With 10, 9, 1 and 25 on a maximum of 100, the values are 10, 19, 20 and 45: 19 is just 9
    // past the last report and stays silent, and the jump to 45 sends one report although it
    // covers two steps. The other maxima show the step and the rounding: 16 of 150 is 10.67 % and
    // reports 11, 25 of 200 is 12.5 % and reports 12, and 24 of 250 is still below the step of 25.
    const std::vector<Case> cases{
        {100, {4, 4, 4}, {12}},
        {100, {35}, {35}},
        {100, {10, 9, 1, 25}, {10, 20, 45}},
        {150, {16}, {11}},
        {200, {25}, {12}},
        {250, {24, 1}, {10}},
    };
    for (const Case& c : cases) {
        // The maximum is copied into the function, so the session does not depend on the loop's
        // variable.
        auto session = Start(0, [max = c.mapMax] { return max; });
        for (int increment : c.increments) session->Increase(increment);
        EXPECT_EQ(session->reports, c.reports) << "max " << c.mapMax;
        // The expected list holds one sale for each increase, whether or not that increase also
        // sent a report.
        EXPECT_EQ(session->sales, std::vector<Trigger>(c.increments.size(), Trigger::SpeedDrinkOneHour))
            << "every increase offers the sale";
    }
}

// The limit is strict: 70 of 100 still hides the bar and leaves the tutorial flag unset, while 71
// shows it. At 72 there is an update but no second show, and the flag is stored a single time.
TEST_F(ProgressTest, BarShowsOnlyAbove70PercentAndRecordsTheFlagOnce) {
    auto session = Start(69);
    session->Increase(1);
    EXPECT_EQ(session->journal, std::vector<std::string>{"hideInstantly"}) << "70 of 100 stays hidden";
    session->journal.clear();
    EXPECT_FALSE(save->Tutorial().HasTutorial(SaveData::OneTimeTutorialFixedID::HasShownProgressUIOnce));

    session->Increase(1);
    session->Increase(1);
    EXPECT_EQ(session->journal, (std::vector<std::string>{"show", "update 71/100", "update 72/100"}));
    EXPECT_EQ(save->Tutorial().OneTimeTutorialFixedIDs(),
              std::vector<SaveData::OneTimeTutorialFixedID>{SaveData::OneTimeTutorialFixedID::HasShownProgressUIOnce});

    session.reset();
    save->GetCurrentMapGroupData().Progress().Set(80);
    // Put together by hand because the usual helper clears the journal, and the start-up events
    // are what this part looks at.
    session = std::make_unique<Session>(*save);
    session->bus.OnSetupEntity(&session->progressEntity);
    session->progress.StartGame();
    EXPECT_EQ(session->journal, (std::vector<std::string>{"show", "update 80/100"}))
        << "a start-up above 70 % shows the bar at once";
}

TEST_F(ProgressTest, BarDrawsFillLabelAndCanvas) {
    Session session(*save);
    BootBar(session.barRecord);
    // 80 % of the 200 px leaves 160 px for the label to travel, with a margin of 20 px on each
    // side.
    session.barRecord.fillImageWidthRatio = 0.8f;
    // Switched on beforehand, so that finding it off afterwards proves the set-up did it.
    canvas->set_enabled(true);
    session.bus.OnSetupEntity(&session.barEntity);
    EXPECT_FALSE(canvas->enabled()) << "hidden after set-up";
    EXPECT_EQ(text->text, "0<size=75%>%");

    session.bus.OnSetupEntity(&session.progressEntity);
    session.progress.StartGame();
    session.Increase(71);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.71f);
    EXPECT_EQ(text->text, "71<size=75%>%");
    // 0.71 x 200 x 0.8 + (200 - 160) / 2
    EXPECT_NEAR(label->anchoredPosition.x, -(113.6f + 20.0f), 1e-3f);
    EXPECT_FLOAT_EQ(label->anchoredPosition.y, 0.0f);

    // The progress is now 111 of 100. The record keeps counting, but the picture and the label
    // both stop at full.
    session.Increase(40);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f) << "clamped above the maximum";
    EXPECT_EQ(text->text, "100<size=75%>%");

    session.bus.OnHideProgressUIInstantly();
    EXPECT_FALSE(canvas->enabled());
    session.bus.OnShowProgressUI();
    EXPECT_TRUE(canvas->enabled());

    // Sent straight to the bar, since a maximum of 0 would otherwise mean a division by zero.
    session.bus.OnUpdateProgressUI(50, 0);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f) << "a maximum of 0 shows an empty bar";
    EXPECT_EQ(text->text, "0<size=75%>%");
}

// The bar grows in when the progress first passes 70 % and shrinks away on a hide, after which its
// canvas goes off; a hide while it grows is dropped, an instant hide stops it at once.
TEST_F(ProgressTest, BarBouncesInWhenFirstShownAndOutOnHide) {
    Session session(*save);
    BootBar(session.barRecord);
    engine::GameObject& barObject = canvas->gameObject();
    // The object is off while the animation is added and adjusted, so the animation first runs
    // with these settings and not with its defaults.
    barObject.SetActive(false);
    auto& bounce = barObject.AddComponent<ScaleBounceAnimation>();
    bounce.isAutoStart = false;
    bounce.duration = 0.5f;
    barObject.SetActive(true);
    session.barRecord.fillScaleBounceAnimation = &bounce;
    session.bus.OnSetupEntity(&session.barEntity);
    session.bus.OnSetupEntity(&session.progressEntity);
    session.progress.StartGame();
    EXPECT_TRUE(bounce.IsMinimized()) << "below 70 % the bar is hidden at once";

    session.Increase(70);
    // A full second is twice the animation's length, so a growth wrongly started at 70 would be
    // finished and visible by now.
    Step(10, 0.1f);
    EXPECT_TRUE(bounce.IsMinimized()) << "70 % is not above 70 %";
    session.Increase(1);
    EXPECT_TRUE(canvas->enabled());
    // 0.2 of 0.5 seconds leaves the bar between its two end sizes, which makes this the moment to
    // test a hide during growth.
    Step(2, 0.1f);
    const float growing = barObject.transform().localScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 1.0f);
    session.bus.OnHideProgressUI();
    // Together with the 0.2 seconds before, this passes the animation's length, so the bar is at
    // full size if the hide was dropped.
    Step(5, 0.1f);
    EXPECT_TRUE(bounce.IsMaximized()) << "the hide during the growth was dropped";
    EXPECT_TRUE(canvas->enabled());
    session.Increase(1);
    Step(5, 0.1f);
    EXPECT_TRUE(bounce.IsMaximized()) << "later updates do not bounce again";

    // The bar is fully grown now, so this time the hide is accepted. The canvas may go off just
    // after the shrinking ends, or the animation would not be seen.
    session.bus.OnHideProgressUI();
    Step(2, 0.1f);
    EXPECT_TRUE(canvas->enabled()) << "the canvas stays on while the bar shrinks";
    EXPECT_LT(barObject.transform().localScale().x, 1.0f);
    Step(5, 0.1f);
    EXPECT_TRUE(bounce.IsMinimized());
    EXPECT_FALSE(canvas->enabled());

    session.bus.OnShowProgressUI();
    Step(2, 0.1f);
    session.bus.OnHideProgressUIInstantly();
    EXPECT_TRUE(bounce.IsMinimized());
    EXPECT_FALSE(canvas->enabled());
    // Waits longer than a whole growth, so that any leftover of the stopped animation would have
    // shown itself.
    Step(10, 0.1f);
    EXPECT_TRUE(bounce.IsMinimized()) << "the stopped growth does not come back";
}

// The bar's record has no canvas, image or label here. Showing, updating and hiding must still
// work and keep isShowing right.
TEST_F(ProgressTest, BarWithoutSceneObjectsKeepsItsStateOnly) {
    auto session = Start(90);
    EXPECT_TRUE(session->barRecord.isShowing);
    session->Increase(5);
    session->bus.OnHideProgressUIInstantly();
    EXPECT_FALSE(session->barRecord.isShowing);
    EXPECT_EQ(session->record.currentProgress, 95);
}

class ProgressMapTest : public test::MapWorldTest {};

// The map's own number is not taken as it is: 80 is raised to 100 and 175 is lowered to 150, while
// 100 and 250 stay. The reporting step is a tenth of the resulting maximum, not of the map's
// number.
TEST_F(ProgressMapTest, MaximumComesFromTheCurrentMap) {
    BootWorld();
    StartManager();
    manager->LoadFirstMap({});
    Step(2);
    struct Case {
        int mapMax;
        int max;
        int step;
    };
    for (const Case& c : {Case{80, 100, 10}, Case{100, 100, 10}, Case{175, 150, 15}, Case{250, 250, 25}}) {
        yard.maxProgress = c.mapMax;
        // A fresh system, record and entity for each row, because the maximum is settled during
        // start-up.
        ProgressSystem progress;
        progress.gameEvent = &bus;
        progress.SetupEvents();
        progress.Load(save());
        ProgressComponent record;
        Entity entity;
        entity.AddComponent(&record);
        bus.OnSetupEntity(&entity);
        progress.StartGame();
        EXPECT_EQ(record.currentMaxProgress, c.max) << "map " << c.mapMax;
        EXPECT_EQ(record.byteBrewEventEveryThreshold, c.step) << "map " << c.mapMax;
        // The bus is shared by the rows and outlives this system, so the system has to leave it
        // before going out of scope.
        progress.Destroy();
    }
}

// No function for the map's maximum is given, so the default and its step of a tenth apply.
TEST_F(ProgressTest, WithoutAMapTheMaximumIs100) {
    auto session = Start();
    EXPECT_EQ(session->record.currentMaxProgress, 100);
    EXPECT_EQ(session->record.byteBrewEventEveryThreshold, 10);
}

}  // namespace
}  // namespace game
