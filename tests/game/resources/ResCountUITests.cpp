/*
 * Runs the on-screen resource counters and the collector's plug-ins through the event bus and
 * checks what the player would see: panel order, label text, bar fill, bubbles, speech and the
 * face. Tests that need both build the HUD before the player, because a collector's set-up can
 * already raise events that the HUD has to answer. PlayerWith puts plug-ins into the collector
 * ahead of that set-up. Time advances through Frames, at 0.02 s a frame, or through Step with an
 * explicit length, so the waits are chosen to end inside or past an animation or a cooldown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/ResCollectorFeatures.h"
#include "game/resources/ResCountPanelComponent.h"
#include "game/resources/ResCountUIComponent.h"
#include "game/ui/InfoBubblePanel.h"
#include "game/ui/ScaleBounceAnimation.h"
#include "game/world/ui/SpeechBubblerComponent.h"
#include "tests/game/resources/ResFixture.h"

namespace restest {
namespace {

namespace F = game::ResCollectorFeatures;
using TutorialID = game::SaveData::OneTimeTutorialFixedID;

// Records what the collector's plug-ins raise towards the HUD.
struct HudLog {
    std::vector<std::string> bubbles;
    std::vector<std::string> speech;
};

// Several builders here hand out raw pointers or references to records that an entity holder owns,
// so these are valid only while the holder's object lives.
class ResCountUITest : public ResFixture {
protected:
    // Only x and y of pos are used, as the anchored position; z is ignored. A null parent makes
    // the object a root of the active scene.
    engine::RectTransform& Rect(const std::string& name, engine::Transform* parent, engine::Vector3 pos = {}) {
        engine::GameObject& go = activeScene().CreateGameObject(name, parent);
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.anchoredPosition = {pos.x, pos.y};
        return rt;
    }

    // A panel entity: its record and its count label on the same object.
    game::EntityComponent& PanelHolder(engine::Scene& scene, const std::string& name, engine::Transform* parent) {
        engine::GameObject& go = scene.CreateGameObject(name, parent);
        go.AddComponent<engine::RectTransform>();
        auto& text = go.AddComponent<engine::Text>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResCountPanelComponent>();
        record->countText = &text;
        // The beat curve rises from 1 at time 0 to 1.5 at time 1 and does not come back down, so
        // returning to scale one is left to the panel.
        record->beatCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.5f);
        holder.components.emplace_back(std::move(record));
        return holder;
    }

    // A bounce that only runs when asked, 0.2 s long, starting minimised.
    static game::ScaleBounceAnimation& Bouncer(engine::GameObject& go) {
        const bool wasActive = go.activeSelf();
        // The object is switched off while the component is added, so that isAutoStart and
        // duration are set before it is active again. The former state is then restored, which
        // leaves an inactive object inactive.
        go.SetActive(false);
        auto& bounce = go.AddComponent<game::ScaleBounceAnimation>();
        bounce.isAutoStart = false;
        bounce.duration = 0.2f;
        go.SetActive(wasActive);
        bounce.Minimize();
        return bounce;
    }

    // The HUD block as the base scene lays it out, set up before the player.
    game::ResCountUIComponent* MakeHud() {
        engine::RectTransform& root = Rect("HUD", nullptr);
        engine::RectTransform& block = Rect("Block", &root.transform());
        engine::RectTransform& parent = Rect("Panels", &block.transform());
        auto record = std::make_unique<game::ResCountUIComponent>();
        // Taken before the record moves into the holder below; the move passes on ownership but
        // leaves the record at the same address, so ui remains usable.
        game::ResCountUIComponent* ui = record.get();
        // The prefab lives in the template scene, so it does not count as a panel of the HUD. The
        // two fixed panels further down are real objects in the active scene.
        record->resCountPanelPrefab = &PanelHolder(engine::SceneManager::TemplateScene(), "ItemPanel", nullptr);
        record->resCountPanelParent = &parent;
        record->resCountPanelGrandParentRT = &block;
        // The three heights, 100, 200 and 300, are far enough apart for a test to tell from y
        // alone which place a panel has been given.
        record->firstResPanelPos = &Rect("First", &root.transform(), {0, 100, 0});
        record->secondResPanelPos = &Rect("Second", &root.transform(), {0, 200, 0});
        record->thirdResPanelPos = &Rect("Third", &root.transform(), {0, 300, 0});
        game::EntityComponent& diamondPanel = PanelHolder(activeScene(), "Diamond", &root.transform());
        game::EntityComponent& mainPanel = PanelHolder(activeScene(), "Money", &root.transform());
        record->diamondResItem = diamond;
        record->diamondResPanelEC = &diamondPanel;
        record->diamondResPanelRT = diamondPanel.GetComponent<engine::RectTransform>();
        record->mainResItem = money;
        record->mainResPanelEC = &mainPanel;
        record->mainResPanelRT = mainPanel.GetComponent<engine::RectTransform>();
        engine::GameObject& maxGo = activeScene().CreateGameObject("Max", &root.transform());
        record->maxText = &maxGo.AddComponent<engine::Text>();
        record->maxTextScaleBounceAnimation = &Bouncer(maxGo);
        // Bouncer has just minimised this object. Full scale is put back so that a MAX text found
        // minimised later proves that the set-up did it.
        maxGo.transform().set_localScale(engine::Vector3::one());  // set-up minimises it
        engine::RectTransform& outline = Rect("Outline", &root.transform());
        // The starting width belongs to a limit of 20 units; the bar test expects it to grow in
        // proportion when the limit is raised.
        outline.sizeDelta = {200.0f, 40.0f};
        record->fillBarOutline = &outline.gameObject().AddComponent<engine::Image>();
        engine::GameObject& barGo = activeScene().CreateGameObject("Bar", &outline.transform());
        record->fillBar = &barGo.AddComponent<engine::Image>();
        record->fillBarScaleBounceAnimation = &Bouncer(barGo);
        engine::GameObject& bubbleGo = activeScene().CreateGameObject("Bubble", &root.transform());
        bubbleGo.AddComponent<engine::RectTransform>();
        auto& bubble = bubbleGo.AddComponent<game::InfoBubblePanel>();
        engine::GameObject& bubbleText = activeScene().CreateGameObject("BubbleText", &bubbleGo.transform());
        bubble.text = &bubbleText.AddComponent<engine::Text>();
        bubble.scaleBounceAnimation = &Bouncer(bubbleGo);
        record->infoBubbleUI = &bubble;
        auto& holder = root.gameObject().AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::move(record));
        // Comes last because the set-up works on the references filled in above.
        Initialize(holder);
        return ui;
    }

    std::vector<game::ResItem*> ItemPanels(const game::ResCountUIComponent& ui) {
        std::vector<game::ResItem*> out;
        // Indexes 0 and 1 are the two fixed panels, so the item panels begin at 2. They are listed
        // newest first.
        for (std::size_t i = 2; i < ui.panels.size(); ++i) out.push_back(ui.panels[i]->item);
        return out;
    }
    // Gives null when no panel shows the item, which is how a test sees that a panel was dropped.
    const game::ResCountPanelComponent* PanelOf(const game::ResCountUIComponent& ui, game::ResItem* item) {
        for (auto* p : ui.panels)
            if (p->item == item) return p;
        return nullptr;
    }
    // A member and not a local, because the animator is given its address and goes on using it
    // while frames run.
    engine::AnimatorController faceController;

    std::string TextOf(const game::ResCountPanelComponent* p) { return p ? p->countText->text : "<none>"; }

    // The handlers hold a reference to log and are not removed here, so log has to outlive the
    // last raise of either event in the test.
    void ListenToHud(HudLog& log) {
        bus->OnShowResCountUIInfoBubble += [&log](engine::Sprite*, const std::string& t, engine::Color, engine::Transform*) {
            log.bubbles.push_back(t);
        };
        bus->OnShowSpeechBubbleUI += [&log](const std::string& t, float) { log.speech.push_back(t); };
    }

    // A player whose collector carries the given plug-ins (added before its set-up).
    game::ResCollectorComponent* PlayerWith(std::vector<engine::Poly<F::Feature>> features,
                                            const std::function<void(engine::GameObject&, game::EntityComponent&)>& extra = {}) {
        // The callback runs on the unfinished player: the collector is found among the holder's
        // records and given its plug-ins first, then extra may add components or fill in plug-in
        // fields. Done after the set-up, the plug-ins would miss the events raised during it.
        return MakePlayer({}, [&](engine::GameObject& go, game::EntityComponent& holder) {
            for (auto& rec : holder.components)
                if (auto* c = dynamic_cast<game::ResCollectorComponent*>(rec.get())) c->features = std::move(features);
            if (extra) extra(go, holder);
        });
    }
};

TEST_F(ResCountUITest, ItemPanelsKeepTheThreeNewestInCreationOrder) {
    game::ResCountUIComponent* ui = MakeHud();
    game::ResItem* a = Item("a", 0, 0);
    game::ResItem* b = Item("b", 0, 0);
    game::ResItem* c = Item("c", 0, 0);
    game::ResItem* d = Item("d", 0, 0);
    game::ResItem* e = Item("e", 0, 0);
    // Four items for three places: a, the first created, has to give way.
    for (game::ResItem* item : {a, b, c, d}) bus->OnSpawnAndUpdateResCountPanel(item, 1);
    EXPECT_EQ(ItemPanels(*ui), (std::vector<game::ResItem*>{d, c, b}));
    int shown = 0;
    // Counts active children and not all children, since a panel returned to its pool may still
    // hang under this parent.
    engine::Transform& parent = ui->resCountPanelParent->transform();
    for (int i = 0; i < parent.childCount(); ++i) shown += parent.GetChild(i).gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3) << "the oldest panel was hidden and went back to its pool";

    const game::ResCountPanelComponent* bPanel = PanelOf(*ui, b);
    // 1200 is shortened to 1.2K, while 950 further down is below a thousand and is written out in
    // full.
    bus->OnSpawnAndUpdateResCountPanel(b, 1200);
    EXPECT_EQ(PanelOf(*ui, b), bPanel) << "a change updates in place";
    EXPECT_EQ(TextOf(bPanel), "1.2K");
    EXPECT_EQ(ItemPanels(*ui), (std::vector<game::ResItem*>{d, c, b})) << "a change does not move the panel";

    // b was updated last but is now the oldest by creation, so b is the one that makes room for e.
    bus->OnSpawnAndUpdateResCountPanel(e, 5);
    EXPECT_EQ(ItemPanels(*ui), (std::vector<game::ResItem*>{e, d, c}));
    EXPECT_EQ(PanelOf(*ui, b), nullptr);
    EXPECT_EQ(TextOf(PanelOf(*ui, e)), "5");

    // The fixed panels take their own items and an item that shows no counter gets none.
    bus->OnSpawnAndUpdateResCountPanel(money, 950);
    EXPECT_EQ(TextOf(ui->mainResPanel), "950");
    game::ResItem* hidden = Item("hidden", 0, 0);
    // The item panels must stay as they were: an item without a counter may not push out an older
    // one.
    hidden->resCountUIShow = game::ResCountUIShowMode::None;
    bus->OnSpawnAndUpdateResCountPanel(hidden, 3);
    EXPECT_EQ(ItemPanels(*ui), (std::vector<game::ResItem*>{e, d, c}));
}

TEST_F(ResCountUITest, APanelBeatsOnChangeAndComesBackToScaleOne) {
    game::ResCountUIComponent* ui = MakeHud();
    bus->OnSpawnAndUpdateResCountPanel(money, 10);
    engine::Transform* t = ui->mainResPanel->owner()->transform;
    ASSERT_TRUE(ui->mainResPanel->currentAnimationState.has_value());
    Step(1, 0.1f);
    Step(1, 0.1f);
    // The curve gives 1 + 0.5t, so a scale above 1.1 means the beat is more than a fifth of the
    // way through after 0.2 s.
    EXPECT_GT(t->localScale().x, 1.1f) << "scaled by the curve during the beat";
    Step(2, 0.1f);
    EXPECT_FALSE(ui->mainResPanel->currentAnimationState.has_value());
    // The curve ends at 1.5, so a scale of exactly one shows that the end of the beat resets it
    // and does not keep the last curve value.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

TEST_F(ResCountUITest, TheFirstDiamondAddsItsFlagAndMovesTheMoneyPanel) {
    game::ResCountUIComponent* ui = MakeHud();
    auto y = [](const engine::Ref<engine::RectTransform>& rt) {
        // A changed anchored position reaches the transform through Sync, so it has to run before
        // the position is read.
        rt->Sync();
        return rt->transform().position().y;
    };
    EXPECT_FALSE(ui->diamondResPanelRT->gameObject().activeSelf());
    // Without a diamond the money panel has the first place and the block of item panels the
    // second. The first diamond takes the first place and moves both down by one, to 200 and 300.
    EXPECT_FLOAT_EQ(y(ui->mainResPanelRT), 100.0f);
    EXPECT_FLOAT_EQ(y(ui->resCountPanelGrandParentRT), 200.0f);

    game::ResCollectorComponent* c = MakePlayer();
    bus->OnIncreaseCollectorItem(c, diamond, 1);
    EXPECT_TRUE(save->Tutorial().HasTutorial(TutorialID::HasGotDiamondOnce));
    EXPECT_TRUE(ui->diamondResPanelRT->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(y(ui->diamondResPanelRT), 100.0f);
    EXPECT_FLOAT_EQ(y(ui->mainResPanelRT), 200.0f);
    EXPECT_FLOAT_EQ(y(ui->resCountPanelGrandParentRT), 300.0f);
    EXPECT_EQ(TextOf(ui->diamondResPanel), "1");

    // From then on the layout with diamond applies at every start.
    Reload();
    // No diamond is added after the reload, so the new HUD has to find its layout from what was
    // saved.
    game::ResCountUIComponent* again = MakeHud();
    EXPECT_TRUE(again->diamondResPanelRT->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(y(again->mainResPanelRT), 200.0f);
}

TEST_F(ResCountUITest, CountTextShowsUseOfLimitUntilFullThenMaxInYellow) {
    engine::Text* label = nullptr;
    auto text = std::make_unique<F::Feature_CountText>();
    // Kept because the feature is moved into the list before the label exists; the callback below
    // connects the two while the player is being built.
    F::Feature_CountText* feature = text.get();
    std::vector<engine::Poly<F::Feature>> features;
    features.emplace_back(std::move(text));
    game::ResCollectorComponent* c = PlayerWith(std::move(features), [&](engine::GameObject& go, game::EntityComponent&) {
        label = &go.AddComponent<engine::Text>();
        label->color = {0.2f, 0.4f, 0.6f, 1.0f};
        feature->text = label;
    });
    EXPECT_EQ(label->text, "0/20");
    // Weight and capacity are separate limits: raising the weight leaves the 20 in the label
    // alone, as the first row's 19/20 shows.
    bus->OnAddResCollectorMaxWeightIncrement(c, 1, 5);
    struct Row {
        // Added on top of the earlier rows, so the totals are 19, 20 and 22. Exactly full already
        // counts as MAX, and so does overfill.
        int add;
        const char* shown;
        bool max;
    };
    for (Row row : {Row{19, "19/20", false}, Row{1, "MAX", true}, Row{2, "MAX", true}}) {
        bus->OnIncreaseCollectorItem(c, bottle, row.add);
        EXPECT_EQ(label->text, row.shown);
        // Below the limit the label must keep the colour it was authored with, so a fixed default
        // such as white would fail the first row.
        const engine::Color want = row.max ? engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}
                                           : engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
        EXPECT_EQ(label->color, want) << row.shown;
    }
}

TEST_F(ResCountUITest, RaisingTheLimitAtOverfillHidesMaxAndWidensTheBar) {
    game::ResCountUIComponent* ui = MakeHud();
    game::ScaleBounceAnimation& max = *ui->maxTextScaleBounceAnimation;
    game::ScaleBounceAnimation& bar = *ui->fillBarScaleBounceAnimation;
    EXPECT_TRUE(max.IsMinimized()) << "the set-up hides the MAX text";
    std::vector<engine::Poly<F::Feature>> features;
    features.emplace_back(std::make_unique<F::Feature_FillBarInUI>());
    features.emplace_back(std::make_unique<F::Feature_IsMaxTextInUI>());
    game::ResCollectorComponent* c = PlayerWith(std::move(features));
    engine::RectTransform* outline = ui->fillBarOutline->rectTransform();
    EXPECT_FLOAT_EQ(outline->sizeDelta.x, 200.0f);
    EXPECT_FLOAT_EQ(ui->fillBar->fillAmount, 0.0f);
    // 0.3 s, longer than the 0.2 s bounce, so the bar has reached its end state.
    Frames(15);
    EXPECT_TRUE(bar.IsMaximized()) << "the empty bar bounced in at the collector's set-up";

    // 22 units against a limit of 20 would be a fill of 1.1; the bar is held at 1, and the MAX
    // text names the limit, not the count.
    bus->OnIncreaseCollectorItem(c, bottle, 22);
    EXPECT_EQ(ui->maxText->text, "MAX 20");
    EXPECT_FLOAT_EQ(ui->fillBar->fillAmount, 1.0f);
    // 0.1 s is halfway through the 0.2 s bounce, so the scale must lie strictly between zero and
    // one.
    Frames(5);
    const float growing = max.transform().localScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 1.0f);
    // A hide while the MAX text is still growing is dropped: it goes on to full size.
    bus->OnHideResCountUIMaxText();
    Frames(10);
    EXPECT_TRUE(max.IsMaximized());

    // The limit goes from 20 to 30, so the outline widens from 200 to 200 * 30 / 20 = 300 at the
    // same height. The count stays at 22, which is now about 0.73 of the bar and no longer full.
    bus->OnAddResCollectorMaxCapacityIncrement(c, 1, 10);
    EXPECT_FLOAT_EQ(outline->sizeDelta.x, 300.0f);
    EXPECT_FLOAT_EQ(outline->sizeDelta.y, 40.0f);
    EXPECT_NEAR(ui->fillBar->fillAmount, 22.0f / 30.0f, 1e-6f);
    EXPECT_EQ(ui->fillBar->color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    Frames(15);
    EXPECT_TRUE(max.IsMinimized()) << "22 of 30 shrinks the MAX text away";
    EXPECT_TRUE(bar.IsMaximized()) << "the shown bar stays";

    // Spending the last counted unit hides the bar.
    bus->OnDecreaseCollectorItem(c, bottle, 22);
    Frames(15);
    EXPECT_TRUE(bar.IsMinimized());
}

TEST_F(ResCountUITest, OverweightBubbleHasNoCooldownOverCapacityBubbleHasThree) {
    HudLog log;
    ListenToHud(log);
    std::vector<engine::Poly<F::Feature>> features;
    features.emplace_back(std::make_unique<F::Feature_OverweightInfoBubble>());
    features.emplace_back(std::make_unique<F::Feature_OvercapacityInfoBubble>());
    game::ResCollectorComponent* c = PlayerWith(std::move(features));
    Frames(200);  // past the first cooldown of the game clock

    // The tyre is refused and stays where it is, so the second one is put on the other side. Two
    // entries after 20 frames show that a refused tyre is announced once per drop and not on every
    // frame.
    MakeDrop(tyre, {1, 0, 0});
    Frames(10);
    MakeDrop(tyre, {-1, 0, 0});
    Frames(10);
    EXPECT_EQ(log.bubbles, (std::vector<std::string>{"2<size=66%>kg", "2<size=66%>kg"}));

    // Emptied so that the next comparison sees only what the capacity plug-in raises.
    log.bubbles.clear();
    bus->OnAddResCollectorMaxWeightIncrement(c, 1, 5);
    // 25 units against a limit of 20 leave no room, so each bottle dropped from here on is refused
    // for capacity.
    bus->OnIncreaseCollectorItem(c, bottle, 25);
    MakeDrop(bottle, {0, 1, 0});
    Frames(10);
    MakeDrop(bottle, {0, -1, 0});
    // The second bottle comes 0.2 s after the first and the check 1.2 s after it, both well within
    // the cooldown, so one bubble is expected.
    Frames(50);
    EXPECT_EQ(log.bubbles, (std::vector<std::string>{"MAX CAPACITY"}));
    // 210 frames, or 4.2 s, have now passed since the first bottle, so the cooldown is over when
    // the third one lands.
    Frames(150);
    MakeDrop(bottle, {0, 0, 1});
    Frames(2);
    EXPECT_EQ(log.bubbles.size(), 2u) << "again once the 3 s have passed";
}

TEST_F(ResCountUITest, TheInfoBubbleShowsOverItsTargetAndShrinksAfterThreeSeconds) {
    game::ResCountUIComponent* ui = MakeHud();
    game::InfoBubblePanel& bubble = *ui->infoBubbleUI;
    engine::GameObject& target = activeScene().CreateGameObject("Target");
    target.transform().set_position({2.0f, 0.0f, 1.0f});
    bus->OnShowResCountUIInfoBubble(nullptr, "MAX CAPACITY", {1.0f, 0.0f, 0.0f, 1.0f}, &target.transform());
    EXPECT_EQ(bubble.text->text, "MAX CAPACITY");
    Frames(20);
    EXPECT_TRUE(bubble.scaleBounceAnimation->IsMaximized());
    // Together with the 20 frames above this makes 140 frames, just short of the three seconds.
    Frames(120);
    EXPECT_TRUE(bubble.scaleBounceAnimation->IsMaximized()) << "2.8 s: still shown";
    // 170 frames are 3.4 s, enough for the 3 s of display and the 0.2 s shrink.
    Frames(30);
    EXPECT_TRUE(bubble.scaleBounceAnimation->IsMinimized()) << "gone after 3 s and its shrink";
}

TEST_F(ResCountUITest, ARepeatedJoyAfterTheResetSetsTheFaceAgain) {
    engine::Animator* animator = nullptr;
    auto face = std::make_unique<F::Feature_ZarvexFace>();
    F::Feature_ZarvexFace* feature = face.get();
    std::vector<engine::Poly<F::Feature>> features;
    features.emplace_back(std::move(face));
    PlayerWith(std::move(features), [&](engine::GameObject& go, game::EntityComponent&) {
        engine::AnimatorControllerParameter faceParameter;
        faceParameter.name = F::Feature_ZarvexFace::Parameter_Face;
        faceParameter.type = engine::AnimatorControllerParameterType::Int;
        faceController.parameters = {faceParameter};
        // Called once the parameter list is complete and before the animator is given the
        // controller, so that the face parameter can be looked up by name.
        faceController.OnLoaded();
        animator = &go.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &faceController;
        feature->animator = animator;
    });
    auto faceNow = [&] { return animator->GetInteger(F::Feature_ZarvexFace::Parameter_Face); };

    // The plug-in is called directly, so the timing depends on these calls alone and not on when a
    // pickup would happen.
    feature->OnCheckOverCapacity(false, 1, nullptr);
    EXPECT_EQ(faceNow(), static_cast<int>(F::ZarvexFace::Joy));
    Frames(110);  // 2.2 s: the reset fired
    EXPECT_EQ(faceNow(), static_cast<int>(F::ZarvexFace::Idle));

    feature->OnCheckOverCapacity(false, 1, nullptr);
    EXPECT_EQ(faceNow(), static_cast<int>(F::ZarvexFace::Joy)) << "within 4 s of the first Joy, but the face was Idle";

    // While the face still shows, the same face within the cooldown is not set again, and the
    // reset is re-armed.
    Frames(50);
    feature->OnCheckOverCapacity(false, 1, nullptr);
    // 110 frames, or 2.2 s, after the second Joy, which was long enough for the first reset to
    // fire. Only 1.2 s have passed since the repeated call, so a face still at Joy proves that the
    // wait began anew.
    Frames(60);
    EXPECT_EQ(faceNow(), static_cast<int>(F::ZarvexFace::Joy)) << "the re-armed reset has not fired yet";
    // Now 2.2 s after the repeated call, so the re-armed reset has fired as well.
    Frames(50);
    EXPECT_EQ(faceNow(), static_cast<int>(F::ZarvexFace::Idle));
}

TEST_F(ResCountUITest, TrashSpeechEveryHundredUnitsRestartsAtZero) {
    HudLog log;
    ListenToHud(log);
    auto speak = std::make_unique<F::Feature_ZarvexSpeak>();
    F::Feature_ZarvexSpeak* feature = speak.get();
    // Only items in this list count towards the speech.
    feature->trashItems = {bottle};
    std::vector<engine::Poly<F::Feature>> features;
    features.emplace_back(std::move(speak));
    game::ResCollectorComponent* c = PlayerWith(std::move(features), [&](engine::GameObject&, game::EntityComponent& holder) {
        auto bubbler = std::make_unique<game::SpeechBubblerComponent>();
        // With a single message the spoken text is known, however the bubbler picks one.
        bubbler->collectingTrashMessages = {"So much trash!"};
        holder.components.emplace_back(std::move(bubbler));
    });
    bus->OnIncreaseCollectorItem(c, bottle, 60);
    EXPECT_TRUE(log.speech.empty());
    // 60 + 50 = 110 passes the hundred. The counter goes back to 0 and not to 10, so the surplus
    // is not carried into the next hundred.
    bus->OnIncreaseCollectorItem(c, bottle, 50);
    EXPECT_EQ(log.speech, (std::vector<std::string>{"So much trash!"}));
    EXPECT_EQ(feature->currentCollectedTrashCount, 0);
}

}  // namespace
}  // namespace restest
