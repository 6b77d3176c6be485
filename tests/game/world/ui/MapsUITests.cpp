/*
 * Checks the maps screen: which states appear open or locked, what the detail panel says, which
 * events opening and closing send, and where the marker, the scroll content and the selected state
 * come to rest. BootScreen builds the widgets in code, connects the system to the bus and the save
 * data, and sets up an entity around the fixture's record. Tests then show or hide the screen over
 * the bus, press buttons and step frames until the animations end. The content test at the end
 * runs the same system on the screen prefab and scene from the content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/world/maps/MapGroup.h"
#include "game/world/ui/CountryState.h"
#include "game/world/ui/MapsCountryPanel.h"
#include "game/world/ui/MapsDetailPanel.h"
#include "game/world/ui/MapsPlayerIcon.h"
#include "game/world/ui/MapsStateButton.h"
#include "game/world/ui/MapsUIComponent.h"
#include "game/world/ui/MapsUISystem.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

template <class T>
T& Add(GameObject& go) {
    return go.AddComponent<T>();
}

// A null parent makes a root object. The RectTransform is added here, so callers fetch it with
// GetComponent rather than adding another.
GameObject& UiObject(engine::Scene& s, std::string name, engine::Transform* parent, Vector2 pos = {}) {
    GameObject& go = s.CreateGameObject(std::move(name), parent);
    Add<engine::RectTransform>(go).anchoredPosition = pos;
    return go;
}

// Owns the bus, the save data, the record and the map data, while the widgets belong to the scene.
// BootScreen may run once per test; the looping tests use record.canvas, null until then, to tell
// whether it has.
class MapsUITest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        const char* ids[] = {"g0", "g1", "g2"};
        const char* names[] = {"Scrapyard", "Harbour", "Quarry"};
        for (int i = 0; i < 3; ++i) {
            groups[i].id = ids[i];
            // The groups and states are fixed arrays, so these pointers hold for the whole life of
            // the fixture.
            states[i].mapGroup = &groups[i];
            states[i].displayName = names[i];
            states[i].desc = std::string("About ") + names[i];
        }
    }

    // The screen as authored: three states 300 apart, the marker and the detail panel.
    void BootScreen() {
        // The record is filled while the scene is being built, before the system gets to see it.
        Boot([this](engine::Scene& s) {
            GameObject& root = UiObject(s, "Maps", nullptr);
            record.canvas = &Add<engine::Canvas>(root);
            record.canvasGroup = &Add<engine::CanvasGroup>(root);
            GameObject& hide = UiObject(s, "Hide", &root.transform());
            Add<engine::Image>(hide);
            record.hideButton = &Add<engine::Button>(hide);

            GameObject& panelGo = UiObject(s, "Country", &root.transform());
            // The scale of 2 makes the scroll tests meaningful: content positions must be
            // multiplied by it, and a result that ignored it would be off by half.
            panelGo.transform().set_localScale(engine::Vector3(2.0f, 2.0f, 1.0f));
            panel = &Add<MapsCountryPanel>(panelGo);
            GameObject& content = UiObject(s, "Content", &panelGo.transform());
            panel->scrollViewContent = content.GetComponent<engine::RectTransform>();
            for (int i = 0; i < 3; ++i) {
                // The states stand at x = 0, 300 and 600, all at y = 40. The expected marker and
                // scroll positions are worked out from these numbers.
                GameObject& b = UiObject(s, "State" + std::to_string(i), &content.transform(), {300.0f * i, 40.0f});
                b.GetComponent<engine::RectTransform>()->sizeDelta = {200.0f, 100.0f};
                Add<engine::Image>(b);
                MapsStateButton& button = Add<MapsStateButton>(b);
                button.button = &Add<engine::Button>(b);
                button.stateImage = &Add<engine::Image>(UiObject(s, "Shape", &b.transform()));
                // The marker is placed from this text's offset and height, so changing either
                // moves the positions the marker tests expect.
                GameObject& name = UiObject(s, "Name", &b.transform(), {10.0f, 20.0f});
                name.GetComponent<engine::RectTransform>()->sizeDelta = {100.0f, 40.0f};
                button.stateNameTexts = {&Add<engine::Text>(name)};
                button.lockImage = &Add<engine::Image>(UiObject(s, "Lock", &b.transform()));
                button.starImage = &Add<engine::Image>(UiObject(s, "Star", &b.transform()));
                button.starText = &Add<engine::Text>(UiObject(s, "Stars", &b.transform()));
                buttons[i] = &button;
                // The order of these pairs is the panel order, which decides which entered state
                // counts as the first or the previous one.
                panel->stateButtons.push_back({&states[i], &button});
            }
            icon = &Add<MapsPlayerIcon>(UiObject(s, "Marker", &content.transform()));
            panel->playerIcon = icon;
            record.usmCountryPanel = panel;

            // This is the resting place of the open panel. Closed, it lies 150 lower, half of its
            // height of 300.
            GameObject& detailGo = UiObject(s, "Detail", &root.transform(), {0.0f, 100.0f});
            detailGo.GetComponent<engine::RectTransform>()->sizeDelta = {400.0f, 300.0f};
            Add<engine::CanvasGroup>(detailGo);
            detail = &Add<MapsDetailPanel>(detailGo);
            detail->stateBannerImage = &Add<engine::Image>(UiObject(s, "Banner", &detailGo.transform()));
            // Both texts must receive the same state name.
            detail->stateNamesTexts = {&Add<engine::Text>(UiObject(s, "Name", &detailGo.transform())),
                                       &Add<engine::Text>(UiObject(s, "Shadow", &detailGo.transform()))};
            detail->stateDescText = &Add<engine::Text>(UiObject(s, "Desc", &detailGo.transform()));
            detail->statusText = &Add<engine::Text>(UiObject(s, "Status", &detailGo.transform()));
            detail->noBannerText = &Add<engine::Text>(UiObject(s, "NoBanner", &detailGo.transform()));
            GameObject& area = UiObject(s, "HideArea", &root.transform());
            Add<engine::Image>(area);
            // This area reacts to the pointer going down, unlike the hide button of the whole
            // screen, which is pressed.
            detail->hideButton = &Add<engine::EventTrigger>(area);
            record.detailPanel = detail;
        });
        // The bus is assigned before SetupEvents, which hooks the system to it. The entity is sent
        // last, when the handlers are in place and the save data is loaded.
        system.gameEvent = &bus;
        system.SetupEvents();
        system.Load(save);
        // Sized by the component definition, so made only after it.
        entity = std::make_unique<Entity>();
        // The entity works on the fixture's own record, so the tests can read the results straight
        // from it.
        entity->AddComponent(&record);
        bus.OnSetupEntity(entity.get());
    }

    // Adds one outer record per group that has a value. An empty value adds none, meaning never
    // entered, while 0 means entered but not cleared; groups past the end of the list get no
    // record either. Records are appended, so a second call needs the old ones cleared first.
    void Records(std::vector<std::optional<int>> clearCounts) {
        for (size_t i = 0; i < clearCounts.size(); ++i)
            if (clearCounts[i]) {
                auto& r = save.MapGroupsOuter().emplace_back(groups[i].id);
                r.set_ClearCount(*clearCounts[i]);
            }
    }

    // Assigns the field, so a handler set earlier is replaced. The name is kept as a bare pointer
    // until the event fires, which suits string literals.
    void Log(const char* name, engine::Delegate<void()>& field) {
        field = [this, name] { log.push_back(name); };
    }

    // The bus and the save data are declared before the system that uses them, and the record
    // before the entity, so each outlives its user when the fixture is destroyed.
    GameEvent bus;
    SaveData save;
    MapsUISystem system;
    MapsUIComponent record;
    std::unique_ptr<Entity> entity;
    MapGroup groups[3];
    CountryState states[3];
    // These point at components owned by the scene and stay null until BootScreen runs.
    MapsCountryPanel* panel = nullptr;
    MapsStateButton* buttons[3] = {};
    MapsPlayerIcon* icon = nullptr;
    MapsDetailPanel* detail = nullptr;
    std::vector<std::string> log;
};

// Negative, so it can't be confused with a star count of 0, which belongs to an open state.
constexpr int kLocked = -1;

struct StateCase {
    const char* name;
    std::vector<std::optional<int>> clearCounts;  // per group; empty = never entered
    std::vector<int> shown;                       // star count, or kLocked
};

TEST_F(MapsUITest, StatesFollowTheOuterRecordsInPanelOrder) {
    // The rows fit one rule: an entered state is open if it is the first one entered, has a clear
    // of its own, or follows an entered state that was cleared. In the third row the gap is
    // skipped, so the clear of 1 on the first state opens the third. In the fifth row the second
    // state stays locked after a 0, but the third opens through its own 4.
    const std::vector<StateCase> cases = {
        {"cleared, entered, never entered", {2, 0, std::nullopt}, {2, 0, kLocked}},
        {"two entered, none cleared", {0, 0, std::nullopt}, {0, kLocked, kLocked}},
        {"gap keeps the last entered state's clear", {1, std::nullopt, 0}, {1, kLocked, 0}},
        {"first entered state opens anyway", {std::nullopt, 3, 0}, {kLocked, 3, 0}},
        {"a later clear opens after a locked one", {0, 0, 4}, {0, kLocked, 4}},
        {"nothing entered", {}, {kLocked, kLocked, kLocked}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        save.MapGroupsOuter().clear();
        Records(c.clearCounts);
        // The screen is built in the first round only; later rounds change the save data and rely
        // on opening to refresh the buttons.
        if (!record.canvas) BootScreen();
        // Showing an open screen again does nothing, so it has to be closed before each round.
        bus.OnHideMapsUI();
        bus.OnShowMapsUI();
        for (int i = 0; i < 3; ++i) {
            const MapsStateButton& b = *buttons[i];
            const bool locked = c.shown[static_cast<size_t>(i)] == kLocked;
            EXPECT_EQ(b.lockImage->gameObject().activeSelf(), locked) << i;
            EXPECT_EQ(b.starImage->gameObject().activeSelf(), !locked) << i;
            EXPECT_EQ(b.starText->text, locked ? "" : std::to_string(c.shown[static_cast<size_t>(i)])) << i;
            EXPECT_EQ(b.stateImage->color, locked ? b.lockedColor : engine::Color::white()) << i;
        }
    }
}

TEST_F(MapsUITest, TheUnlockedFlagOfARecordIsNotWhatOpensAState) {
    // Both groups are entered without a clear, so the second state is locked by its records, and
    // the flag set next must not change that.
    Records({0, 0});
    save.MapGroupsOuter().back().set_IsUnlocked(true);
    BootScreen();
    bus.OnShowMapsUI();
    EXPECT_TRUE(buttons[1]->lockImage->gameObject().activeSelf());
}

TEST_F(MapsUITest, TappingAStateShowsItsDetailTexts) {
    Records({2, 0});
    BootScreen();
    bus.OnShowMapsUI();
    Step();
    // The count at the tap, not at the opening.
    save.MapGroupsOuter().front().set_ClearCount(5);
    // The press itself refreshes the detail panel, so the new count shows although the screen was
    // opened with 2.
    buttons[0]->button->Press();
    EXPECT_EQ(detail->statusText->text, "Clear: 5<sprite name=\"ic_star\">");
    EXPECT_EQ(detail->stateNamesTexts[0]->text, "Scrapyard");
    EXPECT_EQ(detail->stateNamesTexts[1]->text, "Scrapyard");
    EXPECT_EQ(detail->stateDescText->text, "About Scrapyard");
    EXPECT_FALSE(detail->noBannerText->gameObject().activeSelf());
    EXPECT_EQ(detail->stateBannerImage->color, engine::Color::white());
    EXPECT_TRUE(detail->isShowing);

    // A second press swaps the content of the panel while it is open. The third group has no
    // record, so the state is locked: the no-banner text appears and the banner takes its
    // placeholder colour.
    buttons[2]->button->Press();
    EXPECT_EQ(detail->statusText->text, "Locked");
    EXPECT_EQ(detail->stateNamesTexts[0]->text, "Quarry");
    EXPECT_EQ(detail->stateDescText->text, "About Quarry");
    EXPECT_TRUE(detail->noBannerText->gameObject().activeSelf());
    EXPECT_EQ(detail->stateBannerImage->color, detail->noBannerColor);

    // Positions and alpha are animated, so they are compared only after enough frames for the
    // panel to settle.
    Step(30);
    EXPECT_EQ(detail->rectTransform->anchoredPosition, Vector2(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(detail->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(detail->canvasGroup->interactable);
}

TEST_F(MapsUITest, OpeningHidesOtherPanelsAndFreezesTheHeroClosingReleasesIt) {
    BootScreen();
    // The coordinator closes every full-screen panel, this one included.
    bus.OnHideAllFullscreenUIs = [this] {
        log.push_back("hide all");
        bus.OnHideMapsUI();
    };
    Log("freeze", bus.OnDeactivatePlayerMove);
    Log("release", bus.OnActivatePlayerMove);
    Log("click", bus.OnPlaySFXClick);
    EXPECT_FALSE(record.canvas->enabled());
    // Hiding a closed screen must not release a hero that this screen never froze.
    bus.OnHideMapsUI();
    EXPECT_TRUE(log.empty());

    bus.OnShowMapsUI();
    // The repeated show is ignored; otherwise the log would hold each entry twice.
    bus.OnShowMapsUI();
    EXPECT_EQ(log, (std::vector<std::string>{"hide all", "freeze"}));
    Step(30);
    EXPECT_TRUE(record.canvas->enabled());
    EXPECT_FLOAT_EQ(record.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(record.canvasGroup->blocksRaycasts);

    // The button adds a click sound before the release. The showing flag drops at once, while the
    // canvas is checked only after the fade has had 30 frames to finish.
    record.hideButton->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"hide all", "freeze", "click", "release"}));
    EXPECT_FALSE(record.isShowing);
    Step(30);
    EXPECT_FALSE(record.canvas->enabled());
    EXPECT_FLOAT_EQ(record.canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(record.canvasGroup->interactable);

    log.clear();
    bus.OnShowMapsUI();
    // Closing over the bus makes no click sound, and the second hide adds no second release.
    bus.OnHideMapsUI();
    bus.OnHideMapsUI();
    EXPECT_EQ(log, (std::vector<std::string>{"hide all", "freeze", "release"}));
}

TEST_F(MapsUITest, TheMarkerStandsOnTheCurrentGroupsStateOrTheFirst) {
    struct Case {
        const char* current;  // nullptr: no map manager
        int index;
    };
    // No state belongs to g9, so the marker falls back to the first state, just as it does when
    // nobody answers the query for the current group.
    for (const Case c : {Case{"g1", 1}, Case{"g9", 0}, Case{nullptr, 0}, Case{"g2", 2}}) {
        SCOPED_TRACE(c.current ? c.current : "no manager");
        if (c.current)
            bus.GetCurrentMapGroupID = [&c] { return std::string(c.current); };
        else
            bus.GetCurrentMapGroupID = nullptr;
        if (!record.canvas) BootScreen();
        bus.OnHideMapsUI();
        bus.OnShowMapsUI();
        // Above the name text: (300 i + 10, 40 + 20 + 0.55 * 40).
        const Vector2 expected(300.0f * c.index + 10.0f, 82.0f);
        EXPECT_EQ(icon->RectTransform()->anchoredPosition, expected);
        EXPECT_EQ(panel->scrollViewContent->anchoredPosition, Vector2(-expected.x * 2.0f, 0.0f));
        // The marker is in place straight after opening; after 40 more frames it must be at the
        // same spot and at its normal scale.
        Step(40);
        EXPECT_EQ(icon->RectTransform()->anchoredPosition, expected);
        EXPECT_EQ(icon->transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

TEST_F(MapsUITest, TheSelectedStateRisesAndDropsAsTheDetailPanelCloses) {
    // One clear each makes the first two states open, so both can be pressed below as open states.
    Records({1, 1});
    bus.GetCurrentMapGroupID = [] { return std::string("g0"); };
    BootScreen();
    bus.OnShowMapsUI();
    Step();
    buttons[0]->button->Press();
    Step(45);
    // The shape is a child of its button, so its position is relative: zero at rest and 25 up when
    // selected.
    auto shape = [this](int i) { return buttons[i]->stateImage->GetComponent<engine::RectTransform>()->anchoredPosition; };
    EXPECT_EQ(shape(0), Vector2(0.0f, 25.0f));
    EXPECT_EQ(shape(1), Vector2());
    // The marker rides along with its state.
    EXPECT_EQ(icon->RectTransform()->anchoredPosition, Vector2(10.0f, 82.0f + 25.0f));
    // Focus: (-x sx, 0.33 h sy - y sy) with the state at (0, 40), height 100, scale 2.
    EXPECT_NEAR(panel->scrollViewContent->anchoredPosition.x, 0.0f, 1e-3f);
    // That is 66 - 80 = -14.
    EXPECT_NEAR(panel->scrollViewContent->anchoredPosition.y, 0.33f * 100.0f * 2.0f - 80.0f, 1e-3f);

    // Selecting another state must also lower the one selected before.
    buttons[1]->button->Press();
    Step(45);
    EXPECT_EQ(shape(0), Vector2());
    EXPECT_EQ(shape(1), Vector2(0.0f, 25.0f));

    engine::PointerEventData press{};
    // The handler is called directly, so the test needs no pointer position or hit on the area.
    detail->hideButton->OnPointerDown(press);
    EXPECT_FALSE(detail->isShowing);
    // The rise is played in reverse rather than replaced by a separate drop animation, so the
    // shape returns along the same way.
    EXPECT_TRUE(buttons[1]->selectedSequence.IsBackwards());
    Step(45);
    EXPECT_EQ(shape(1), Vector2());
    // The panel ends at y = -50, half its height below its open position.
    EXPECT_EQ(detail->rectTransform->anchoredPosition, Vector2(0.0f, 100.0f - 150.0f));
    EXPECT_FLOAT_EQ(detail->canvasGroup->alpha, 0.0f);
}

// Runs against the content folder. The content root is global state, so TearDown sets it up again
// for the tests that follow, and does so only after the engine has been taken down.
class MapsUIContentTest : public zx::test::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Content::Reset();
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
    }
};

// Searches the tree under each root object and joins the results in root order. A scene without a
// match gives an empty vector.
template <class T>
std::vector<T*> AllInScene(const engine::Scene& scene) {
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    std::vector<T*> all;
    for (GameObject* root : roots) {
        std::vector<T*> found;
        root->GetComponentsInChildren(found, true);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

TEST_F(MapsUIContentTest, TheShippedScreenOpensFromTheBaseSceneWithTheShippedGroups) {
    ECSDefinition::InitVariables();
    registry::InitECSDefinition();
    engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
    {
        // This scene is only built and inspected, never run, and it is gone at the end of the
        // block, before the running scene is booted.
        engine::Scene base("Main", 0, false);
        engine::Content::BuildScene(base, "Base");
        const auto panels = AllInScene<MapsCountryPanel>(base);
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0]->transform().parent()->parent()->gameObject().name(), "Canvas");
    }
    // The screen alone, woken in a running scene (the base scene's host would start the game).
    engine::Scene& scene = Boot([](engine::Scene&) {});
    engine::Instantiate(engine::Content::Prefab("ui/MapsScreen"));
    // The screen's record sits among the components of some entity holder, so all holders are
    // searched by type. The pointer stays null if none has it, which the assertion below catches.
    MapsUIComponent* screen = nullptr;
    for (EntityComponent* holder : AllInScene<EntityComponent>(scene))
        for (auto& component : holder->components)
            if (auto* found = dynamic_cast<MapsUIComponent*>(component.get())) screen = found;
    ASSERT_NE(screen, nullptr);
    MapsCountryPanel* panel = screen->usmCountryPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(screen->detailPanel.get(), nullptr);
    // The panel must belong to the running scene, which shows that the record refers to the
    // created copy and not to the prefab.
    EXPECT_EQ(panel->gameObject().scene(), &scene);
    const auto& entries = panel->StateButtons();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].State()->MapGroup()->ID(), "g0");
    EXPECT_EQ(entries[0].State()->DisplayName(), "Scrapyard");
    EXPECT_EQ(entries[1].State()->MapGroup()->ID(), "g1");
    EXPECT_EQ(entries[1].State()->DisplayName(), "Harbour");
    EXPECT_EQ(entries[2].State()->MapGroup()->ID(), "g2");
    // The third state is called Market in the content, not Quarry as in the data of the fixture
    // above.
    EXPECT_EQ(entries[2].State()->DisplayName(), "Market");

    GameEvent bus;
    SaveData save;
    // Only g0 has a record, with one clear: the first state must open with a star count of 1, and
    // the other two stay locked.
    save.MapGroupsOuter().emplace_back(std::string("g0")).set_ClearCount(1);
    MapsUISystem system;
    // The same order as in BootScreen: bus, handlers, save data, then the entity, which here wraps
    // a component owned by its holder in the scene.
    system.gameEvent = &bus;
    system.SetupEvents();
    system.Load(save);
    Entity entity;
    entity.AddComponent(screen);
    bus.OnSetupEntity(&entity);
    bus.OnShowMapsUI();
    Step(30);
    EXPECT_TRUE(screen->canvas->enabled());
    ASSERT_NE(entries[0].Button(), nullptr);
    ASSERT_NE(entries[1].Button(), nullptr);
    ASSERT_NE(entries[2].Button(), nullptr);
    // Two entries that shared one button would pass the null checks, so the buttons are compared
    // as well.
    EXPECT_NE(entries[2].Button(), entries[1].Button());
    EXPECT_TRUE(entries[2].Button()->lockImage->gameObject().activeSelf());
    EXPECT_EQ(entries[0].Button()->gameObject().scene(), &scene);
    EXPECT_EQ(entries[0].Button()->starText->text, "1");
    EXPECT_TRUE(entries[1].Button()->lockImage->gameObject().activeSelf());
    // A locked state can still be pressed; its detail panel opens with its name and says that it
    // is locked.
    entries[1].Button()->button->Press();
    EXPECT_EQ(screen->detailPanel->statusText->text, "Locked");
    EXPECT_EQ(screen->detailPanel->stateNamesTexts[0]->text, "Harbour");
    // The system is shut down while the bus, the save data and the scene still exist, as the
    // locals go before TearDown ends the scene.
    system.Destroy();
}

}  // namespace
}  // namespace game
