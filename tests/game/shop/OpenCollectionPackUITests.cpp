/*
 * Plays the pack-opening screen from end to end: a show request over the bus turns the canvas on,
 * a held press at the screen centre rips the pack, the cards are dealt into rows, and the hide
 * button sends them off before the canvas is switched off. The screen reacts to time, so tests
 * move it with Wait, Press and Release in frames of 0.05 s, and must let it arm before a press
 * counts. Results are read from the component in ui and from the lists that bus handlers fill.
 * Tests outside the fixture check the row and icon arithmetic directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/services/HapticsType.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/shop/OpenCollectionPack_Card.h"
#include "game/ui/AnimationEventBroadcaster.h"
#include "CollectionFixture.h"

namespace game {
namespace {

using Record = OpenCollectionPackUIComponent;

// Builds the screen's object tree by hand and gives its record to the system, ending with a
// started game, a player and a closed screen. Tests can then go straight to a show request.
class PackScreen : public shoptest::CollectionFixture {
protected:
    void SetUp() override {
        // Done before set-up and again after tear-down, so event state from one test does not
        // reach the next.
        engine::EventSystem::Reset();
        CollectionFixture::SetUp();
        std::vector<std::unique_ptr<AGameSystem>> extra;
        extra.push_back(std::make_unique<OpenCollectionPackUISystem>());
        Start(std::move(extra));
        // static_cast does no check, so index 5 has to stay the place of the system added above; a
        // change in how many systems come before it means changing the index too.
        screen = static_cast<OpenCollectionPackUISystem*>(master->systems[5].get());
        bus->OnVibrate += [this](HapticsType type) { vibrations.push_back(type); };
        bus->OnDeactivatePlayerMove += [this] { moves.push_back("stop"); };
        bus->OnActivatePlayerMove += [this] { moves.push_back("go"); };

        for (const char* name : {Record::PARAMETER_SHOW, Record::PARAMETER_RIPPING}) {
            engine::AnimatorControllerParameter p;
            p.name = name;
            p.type = engine::AnimatorControllerParameterType::Bool;
            controller.parameters.push_back(p);
        }
        engine::AnimatorControllerParameter mode;
        mode.name = Record::PARAMETER_SHOW_MODE;
        mode.type = engine::AnimatorControllerParameterType::Int;
        controller.parameters.push_back(mode);
        controller.OnLoaded();

        // The hold area fills the middle of a 1080 x 1920 screen.
        engine::GameObject& root = activeScene().CreateGameObject("OpenPack");
        root.AddComponent<engine::RectTransform>();
        auto record = std::make_unique<Record>();
        record->canvas = &root.AddComponent<engine::Canvas>();
        record->canvasGroup = &root.AddComponent<engine::CanvasGroup>();
        animator = &root.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &controller;
        record->animator = animator;
        relay = &root.AddComponent<AnimationEventBroadcaster>();
        record->animationEvent = relay;
        // With its centre at (540, 960), 600 x 600 covers 240 to 840 across and 660 to 1260 up, so
        // the point used by Press lies inside.
        engine::GameObject& hold = Child(root, "Hold", {600, 600});
        record->holdToOpenButton = &hold.AddComponent<engine::Image>();
        record->packHeadImage = &Child(root, "Head", {10, 10}).AddComponent<engine::Image>();
        // Head, body, grind image and count icons share the middle with the hold area. Taking no
        // raycasts, they leave the press to holdToOpenButton.
        record->packHeadImage->raycastTarget = false;
        record->packBodyImage = &Child(root, "Body", {10, 10}).AddComponent<engine::Image>();
        record->packBodyImage->raycastTarget = false;
        record->objectToGrindImage = &Child(root, "Grind", {10, 10}).AddComponent<engine::Image>();
        record->objectToGrindImage->raycastTarget = false;
        engine::GameObject& hide = Child(root, "Hide", {10, 10});
        // 900 below the centre is clear of the hold area, which ends 300 below it, so a press in
        // the middle cannot hit this button.
        hide.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -900};
        hide.AddComponent<engine::Image>();
        hideButton = &hide.AddComponent<engine::Button>();
        record->hideButton = hideButton;
        record->cardInitialPos = Child(root, "CardStart", {10, 10}).GetComponent<engine::RectTransform>();
        for (const char* name : {"Row0", "Row1"})
            record->cardParentRows.emplace_back(Child(root, name, {1000, 300}).GetComponent<engine::RectTransform>());
        record->vfxConfetti = &Child(root, "Confetti", {10, 10}).AddComponent<engine::ParticleSystem>();
        for (int i = 0; i < 5; ++i) {
            auto& image = Child(root, ("Res" + std::to_string(i)).c_str(), {10, 10}).AddComponent<engine::Image>();
            image.raycastTarget = false;
            record->resCountImages.emplace_back(&image);
        }
        record->rarityDataList = Asset<CollectionRarityDataList>("rarities");
        record->rarityDataList->defaultCardSprite = &defaultSprite;
        auto* rare = Asset<CollectionRarityData>("rare");
        rare->rarity = Collection::RarityType::Rare;
        rare->detailHeaderColor = engine::Color(0, 0, 1, 1);
        rare->cardSprite = &rareSprite;
        record->rarityDataList->rarityDataList = {rare};
        record->cardPrefab = CardTemplate("CardTemplate", 180);
        record->resCardPrefab = CardTemplate("ResTemplate", 150);
        engine::GameObject& vfx = engine::SceneManager::TemplateScene().CreateGameObject("PackVFX");
        packVFX = &vfx.AddComponent<engine::ParticleSystem>();

        engine::GameObject& holder = activeScene().CreateGameObject("Holder");
        auto& entity = holder.AddComponent<EntityComponent>();
        // The entity takes the record over here and the local pointer is empty afterwards. ui is
        // read after OnInitializeEntity, through which the system gets to know the component.
        entity.components.emplace_back(std::move(record));
        bus->OnInitializeEntity(entity.ToEntity());
        ui = screen->component;
        master->StartGame();
        MakePlayer();
    }
    void TearDown() override {
        CollectionFixture::TearDown();
        engine::EventSystem::Reset();
    }

    engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 size) {
        engine::GameObject& go = activeScene().CreateGameObject(name, &parent.transform());
        go.AddComponent<engine::RectTransform>().sizeDelta = size;
        return go;
    }
    OpenCollectionPack_Card* CardTemplate(const char* name, float width) {
        engine::Scene& templates = engine::SceneManager::TemplateScene();
        engine::GameObject& go = templates.CreateGameObject(name);
        go.AddComponent<engine::RectTransform>().sizeDelta = {width, 240};
        auto& card = go.AddComponent<OpenCollectionPack_Card>();
        auto text = [&](const char* child) {
            engine::GameObject& t = templates.CreateGameObject(child, &go.transform());
            t.AddComponent<engine::RectTransform>();
            return &t.AddComponent<engine::Text>();
        };
        card.rarityText = text("Rarity");
        card.levelText = text("Level");
        card.titleText = text("Title");
        card.countText = text("Count");
        engine::GameObject& bg = templates.CreateGameObject("BG", &go.transform());
        bg.AddComponent<engine::RectTransform>();
        card.bgImage = &bg.AddComponent<engine::Image>();
        // One image serves both fields, so a write to either changes the same object and the later
        // one wins.
        card.rarityBGImage = card.bgImage;
        return &card;
    }

    // Card i has a count of 1 + i and level 2: the first card of Pack(3) shows x1 and Lv 2, the
    // third has a count of 3. Unless withVFX is set, the parameters carry a null effect.
    OpenCollectionPackShowParameters Pack(int cardCount, bool withVFX = false) {
        std::vector<std::shared_ptr<const PreviewCard>> previews;
        for (int i = 0; i < cardCount; ++i)
            previews.push_back(std::make_shared<PreviewCard_Collection>(CardAt(i), 1 + i, 2));
        return OpenCollectionPackShowParameters(std::move(previews), &headSprite, &bodySprite,
                                                withVFX ? packVFX : nullptr);
    }
    // Adds cards until index i exists, which relies on Card() appending to cards->collections;
    // otherwise the loop would not end. Later packs reuse the cards already made, so a given index
    // stays the same card. i must not be negative.
    Collection* CardAt(int i) {
        while (static_cast<int>(cards->collections.size()) <= i)
            Card(static_cast<int>(cards->collections.size()) + 1, Collection::RarityType::Rare);
        return cards->collections[static_cast<size_t>(i)];
    }
    // Seconds of game time in frames of 0.05 s.
    void Wait(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }
    // The step lets the press be handled before the test looks at the result, and its 0.05 s
    // counts towards the arming and hold times.
    void Press() {
        engine::PointerDriver::Press({540, 960});
        Step(1, 0.05f);
    }
    void Release() {
        engine::PointerDriver::Release();
        Step(1, 0.05f);
    }
    // -1 marks a row that is switched off, which a plain count could not tell from a visible empty
    // row. One card in two rows gives {1, -1}.
    std::vector<int> RowCounts() const {
        std::vector<int> counts;
        for (auto& row : ui->cardParentRows)
            counts.push_back(row->gameObject().activeSelf() ? row->transform().childCount() : -1);
        return counts;
    }

    OpenCollectionPackUISystem* screen = nullptr;
    Record* ui = nullptr;
    // The animator keeps a plain pointer to the controller, as the images do to the sprites below.
    // As fixture members they outlive TearDown.
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
    AnimationEventBroadcaster* relay = nullptr;
    engine::Button* hideButton = nullptr;
    engine::ParticleSystem* packVFX = nullptr;
    engine::Sprite headSprite, bodySprite, defaultSprite, rareSprite;
    std::vector<HapticsType> vibrations;
    std::vector<std::string> moves;
};

TEST_F(PackScreen, ArmsThenRipsAfterAFullHoldAndDealsTheCards) {
    EXPECT_FALSE(ui->canvas->enabled());
    bus->OnShowOpenCollectionPackUI(Pack(3));
    EXPECT_TRUE(ui->canvas->enabled());
    EXPECT_TRUE(animator->GetBool(Record::PARAMETER_SHOW));
    EXPECT_EQ(animator->GetInteger(Record::PARAMETER_SHOW_MODE), 0);
    EXPECT_EQ(ui->packHeadImage->sprite, &headSprite);
    EXPECT_FALSE(hideButton->interactable);
    EXPECT_EQ(moves, (std::vector<std::string>{"stop"}));

    // Before 0.45 s a press does nothing.
    Wait(0.3f);
    Press();
    EXPECT_FALSE(animator->GetBool(Record::PARAMETER_RIPPING));
    EXPECT_TRUE(vibrations.empty());
    Release();

    Wait(0.2f);
    // Arming counts from the show request, not from the early press: six frames, one each for
    // Press and Release, four more and this one make 0.65 s, past the 0.45 s limit.
    Press();
    EXPECT_TRUE(animator->GetBool(Record::PARAMETER_RIPPING));
    EXPECT_EQ(vibrations, (std::vector<HapticsType>{HapticsType::Medium}));
    Wait(0.3f);
    EXPECT_FALSE(ui->hasRipped) << "0.3 s of a 0.45 s hold";
    Wait(0.25f);
    EXPECT_TRUE(ui->hasRipped);
    EXPECT_TRUE(ui->vfxConfetti->isPlaying());
    EXPECT_TRUE(hideButton->interactable);
    EXPECT_FALSE(ui->holdToOpenButton->enabled());
    ASSERT_EQ(ui->cards.size(), 3u);
    EXPECT_EQ(RowCounts(), (std::vector<int>{2, 1}));
    OpenCollectionPack_Card* first = ui->cards[0].get();
    EXPECT_EQ(first->rarityText->text, "Rare");
    EXPECT_EQ(first->levelText->text, "Lv 2");
    EXPECT_EQ(first->titleText->text, "Card 1");
    EXPECT_EQ(first->countText->text, "<sprite name=\"ic_collectionCards\">x1");
    EXPECT_EQ(first->bgImage->sprite, &rareSprite);
    EXPECT_EQ(first->bgImage->color, engine::Color(0, 0, 1, 1));
    Release();
    EXPECT_TRUE(ui->hasRipped) << "a release after the rip changes nothing";
    EXPECT_EQ(vibrations.size(), 1u) << "one pulse per hold, none of its own otherwise";

    // The deal ends with every card at rest in its slot.
    Wait(1.5f);
    // A card sits in a slot and the slot in a row, hence parent()->parent(). With rows of 2 and 1,
    // the third card is the one in row 1.
    for (auto& card : ui->cards) {
        EXPECT_EQ(card->transform().localPosition(), engine::Vector3::zero());
        EXPECT_EQ(card->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(card->transform().parent()->parent(), &ui->cardParentRows[card.get() == ui->cards[2].get() ? 1 : 0]->transform());
    }
}

TEST_F(PackScreen, AReleaseBeforeTheHoldEndsCancelsAndTheNextHoldStartsOver) {
    bus->OnShowOpenCollectionPackUI(Pack(2));
    Wait(0.5f);
    Press();
    Wait(0.3f);
    Release();
    EXPECT_FALSE(animator->GetBool(Record::PARAMETER_RIPPING));
    Wait(1.0f);
    EXPECT_FALSE(ui->hasRipped);
    EXPECT_TRUE(ui->cards.empty());
    Press();
    // Were the first 0.3 s kept, the rip would come 0.15 s into this hold.
    Wait(0.3f);
    EXPECT_FALSE(ui->hasRipped) << "the hold counts from zero again";
    Wait(0.2f);
    EXPECT_TRUE(ui->hasRipped);
    EXPECT_EQ(vibrations.size(), 2u);
}

TEST_F(PackScreen, ANewPackDuringAHoldNeedsAHoldOfItsOwn) {
    bus->OnShowOpenCollectionPackUI(Pack(2));
    Wait(0.5f);
    Press();
    Wait(0.2f);
    // The pointer is still down when the new pack arrives. That old press neither keeps its timer
    // nor starts a new one, though the second that follows is long enough to arm and hold, so a
    // release and a fresh press are needed.
    bus->OnShowOpenCollectionPackUI(Pack(5));
    EXPECT_FALSE(animator->GetBool(Record::PARAMETER_RIPPING));
    Wait(1.0f);
    EXPECT_FALSE(ui->hasRipped) << "the pending rip went with the old pack";
    Release();
    Press();
    Wait(0.5f);
    EXPECT_TRUE(ui->hasRipped);
    EXPECT_EQ(ui->cards.size(), 5u);
}

TEST_F(PackScreen, ASecondPressWithoutAReleaseRipsOnce) {
    bus->OnShowOpenCollectionPackUI(Pack(3));
    Wait(0.5f);
    // Called on the system directly to get two downs with no up between them. At the first check
    // 0.5 s have passed since the first press but 0.3 s since the second, so a timer left over
    // from the first would already have ripped the pack.
    screen->DownHoldToOpenButton();
    Wait(0.2f);
    screen->DownHoldToOpenButton();
    Wait(0.3f);
    EXPECT_FALSE(ui->hasRipped) << "the hold counts from the second press";
    Wait(0.2f);
    EXPECT_TRUE(ui->hasRipped);
    EXPECT_EQ(ui->cards.size(), 3u) << "dealt once";
}

TEST_F(PackScreen, CardsShareTheRowsByCount) {
    struct Case {
        int cards;
        std::vector<int> rows;
    } cases[] = {{3, {2, 1}}, {7, {4, 3}}, {10, {5, 5}}, {12, {5, 7}}, {1, {1, -1}}, {0, {-1, -1}}};
    // Three cards split 2 and 1, seven split 4 and 3, the odd one going to the first row. Twelve
    // would be 6 and 6, but the first row stops at five and the last takes the other seven. One
    // card leaves the second row off, and an empty pack still rips, with both rows off.
    for (const Case& c : cases) {
        bus->OnShowOpenCollectionPackUI(Pack(c.cards));
        Wait(0.5f);
        Press();
        Wait(0.5f);
        Release();
        ASSERT_TRUE(ui->hasRipped) << c.cards;
        Step();  // the previous pack's cards go at the end of the frame
        EXPECT_EQ(RowCounts(), c.rows) << c.cards << " cards";
        EXPECT_EQ(ui->cards.size(), static_cast<size_t>(c.cards));
    }
}

// A suite name of its own, since googletest does not allow TEST and TEST_F in one suite; the
// functions are static and need no screen.
TEST(PackScreenRows, RowRulesHoldForOddPreferences) {
    using S = OpenCollectionPackUISystem;
    EXPECT_EQ(S::GetUsedParentRowCount(0, 2, 5, 2), 0);
    EXPECT_EQ(S::GetUsedParentRowCount(4, 2, 5, 0), 0);
    // At five cards a row, 11 cards need three rows although two are preferred; 30 would need six
    // and get the three there are.
    EXPECT_EQ(S::GetUsedParentRowCount(11, 2, 5, 3), 3) << "overflow takes more rows when there are";
    EXPECT_EQ(S::GetUsedParentRowCount(30, 2, 5, 3), 3);
    // Read as one row and one card a row, three cards would want three rows, and the two available
    // set the limit.
    EXPECT_EQ(S::GetUsedParentRowCount(3, 0, -4, 2), 2) << "preferences below 1 count as 1";
    EXPECT_EQ(S::GetCardParentRowIndex(29, 30, 2, 5, 3), 2) << "the last row takes the rest";
    EXPECT_EQ(S::GetCardParentRowIndex(4, 5, 3, 5, 2), 1);
    // With no rows the index is 0 and not a negative marker, so a caller has to check the row
    // count before using it.
    EXPECT_EQ(S::GetCardParentRowIndex(0, 5, 3, 5, 0), 0);
    std::vector<int> rows;
    // Seven cards over three rows make 3, 2 and 2: the remainder goes to the front.
    for (int i = 0; i < 7; ++i) rows.push_back(S::GetCardParentRowIndex(i, 7, 3, 5, 3));
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
}

TEST_F(PackScreen, ClosingFliesTheCardsToTheCollectionButtonAndSwitchesOffLater) {
    engine::GameObject& buttonObject = activeScene().CreateGameObject("CollectionButton");
    buttonObject.transform().set_position({300, 700, 0});
    auto& collectionButton = buttonObject.AddComponent<engine::Button>();
    bus->GetCollectionButton = [&] { return &collectionButton; };
    bus->OnShowOpenCollectionPackUI(Pack(2, true));
    relay->TriggerEventInt(0);
    EXPECT_TRUE(ui->currentPackVFX->isPlaying()) << "the animation's event 0 starts the pack effect";
    Wait(0.5f);
    Press();
    Wait(0.5f);
    Release();
    EXPECT_FALSE(ui->currentPackVFX->isEmitting()) << "the rip stops the effect's emission";
    Wait(1.5f);
    hideButton->Press();
    EXPECT_FALSE(ui->isShowing);
    EXPECT_FALSE(animator->GetBool(Record::PARAMETER_SHOW));
    EXPECT_FALSE(ui->canvasGroup->interactable);
    EXPECT_EQ(moves, (std::vector<std::string>{"stop", "go"}));
    // At 1.2 s the cards have arrived and shrunk to nothing while the canvas is still on;
    // switching it off earlier could cut the flight short. The further 0.4 s below passes the 1.5
    // s mark.
    Wait(1.2f);
    EXPECT_TRUE(ui->canvas->enabled());
    for (auto& card : ui->cards) {
        EXPECT_EQ(card->transform().position(), engine::Vector3(300, 700, 0));
        EXPECT_EQ(card->transform().localScale(), engine::Vector3::zero());
    }
    Wait(0.4f);
    EXPECT_FALSE(ui->canvas->enabled()) << "1.5 s after closing";
    hideButton->Press();
    EXPECT_EQ(moves.size(), 2u) << "closing a closed screen does nothing";
}

TEST_F(PackScreen, TreasureModeArmsLaterAndShowsTheTreasureContents) {
    ResItem* gear = Item("gear");
    gear->icon = &headSprite;
    battery->icon = &bodySprite;
    std::vector<std::shared_ptr<const PreviewCard>> previews{std::make_shared<PreviewCard_Res>(gear, 4)};
    engine::Sprite treasureIcon;
    bus->OnShowOpenCollectionPackUI(OpenCollectionPackShowParameters_WithResCounts(
        previews, nullptr, nullptr, nullptr, {ResCount(gear, 2), ResCount(battery, 1)}, &treasureIcon));
    EXPECT_EQ(animator->GetInteger(Record::PARAMETER_SHOW_MODE), 1);
    EXPECT_EQ(ui->objectToGrindImage->sprite, &treasureIcon);
    std::vector<engine::Sprite*> shown;
    for (auto& image : ui->resCountImages)
        if (image->gameObject().activeSelf()) shown.push_back(image->sprite);
    EXPECT_EQ(shown, (std::vector<engine::Sprite*>{&headSprite, &bodySprite, &headSprite}));
    // 3 s plus the frame of the press is still below the 4 s limit. The release, 1.1 s and the
    // next press bring the total to 4.25 s.
    Wait(3.0f);
    Press();
    EXPECT_FALSE(animator->GetBool(Record::PARAMETER_RIPPING)) << "armed only after 4 s";
    Release();
    Wait(1.1f);
    Press();
    Wait(0.5f);
    ASSERT_TRUE(ui->hasRipped);
    ASSERT_EQ(ui->cards.size(), 1u);
    // An item shows no rarity and no level, the default card and the item's name colour.
    OpenCollectionPack_Card* card = ui->cards[0].get();
    EXPECT_EQ(card->rarityText->text, "");
    EXPECT_EQ(card->levelText->text, "");
    EXPECT_EQ(card->bgImage->sprite, &defaultSprite);
    EXPECT_EQ(card->countText->text, "<sprite name=\"ic_collectionCards\">x4");
}

TEST(PackScreenContents, IconsTakeOneItemPerPassUntilTheyAreUsedUp) {
    ResItem a, b;
    using S = OpenCollectionPackUISystem;
    // The first pass takes a and b, the second takes a, as b is used up: three icons although five
    // are allowed. In the next check both items have plenty left, and the limit of 3 ends the list
    // after a, b, a.
    EXPECT_EQ(S::GetResCountImageItems({ResCount(&a, 2), ResCount(&b, 1)}, 5), (std::vector<ResItem*>{&a, &b, &a}));
    EXPECT_EQ(S::GetResCountImageItems({ResCount(&a, 9), ResCount(&b, 9)}, 3), (std::vector<ResItem*>{&a, &b, &a}));
    EXPECT_TRUE(S::GetResCountImageItems({ResCount(&a, 0)}, 3).empty());
}

TEST_F(PackScreen, AnOpenedPackFromTheCollectionReachesTheScreen) {
    Collection* card = CardAt(0);
    auto* pack = Asset<CollectionPack>("pack");
    pack->fixedCollections = {{card, 2}};
    // With no random cards, the fixed entry is all the pack yields: one preview with a count of 2,
    // not two previews.
    pack->randomCollectionCount = 0;
    pack->packBody = &bodySprite;
    bus->OnOpenCollectionPack(holderRecord, pack);
    EXPECT_TRUE(ui->isShowing);
    EXPECT_EQ(ui->packBodyImage->sprite, &bodySprite);
    ASSERT_EQ(ui->collectionsToPreview.size(), 1u);
    EXPECT_EQ(ui->collectionsToPreview[0]->Count(), 2);
}

}  // namespace
}  // namespace game
