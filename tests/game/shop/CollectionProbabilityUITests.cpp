/*
 * Drives the shop's drop-chance window through the event bus and checks its texts, its fade and
 * its reuse of blocks. The fixture starts the window's system; MakeWindow then builds the scene
 * objects, hands their record to the system and starts the game. A test sends a Pack to
 * OnShowCollectionProbabilityUI and reads the result back through RarityLines and CardLines. Texts
 * can be checked at once, but the fade needs Step to advance frames first. The number culture is
 * global state that one test changes and TearDown puts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CultureNumber.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/shop/CollectionProbability.h"
#include "game/shop/CollectionProbabilityUIComponent.h"
#include "game/shop/CollectionProbabilityUISystem.h"
#include "CollectionFixture.h"

namespace game {
namespace {

using Rarity = Collection::RarityType;

// Holds raw, non-owning pointers into the window so that tests can look at its parts. SetUp fills
// window and blockTemplate; the other pointers stay null until MakeWindow has run.
class ChancesWindow : public shoptest::CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        std::vector<std::unique_ptr<AGameSystem>> extra;
        extra.push_back(std::make_unique<CollectionProbabilityUISystem>());
        Start(std::move(extra));
        // The cast is unchecked, so the index has to match the start order: the single extra
        // system lands at 5, behind the five that the base fixture starts. One more base system
        // would shift it.
        window = static_cast<CollectionProbabilityUISystem*>(master->systems[5].get());

        // The block template: a rarity line and a first card line under a line parent.
        engine::GameObject& block = engine::SceneManager::TemplateScene().CreateGameObject("Block");
        block.AddComponent<engine::RectTransform>();
        auto& probability = block.AddComponent<CollectionProbability>();
        probability.RarityText = &Child(block, "Rarity").AddComponent<engine::Text>();
        engine::GameObject& lines = Child(block, "Lines");
        probability.probabilityTextParent = lines.GetComponent<engine::RectTransform>();
        probability.ProbabilityText = &Child(lines, "Line").AddComponent<engine::Text>();
        blockTemplate = &probability;
    }
    void TearDown() override {
        // The culture outlives a test; without this reset the comma decimals set by one test would
        // leak into the number texts another expects.
        engine::SetCurrentCulture({});
        CollectionFixture::TearDown();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        // Using the parent's own scene keeps the template's children in the template scene and the
        // window's children in the active one.
        engine::GameObject& go = parent.scene()->CreateGameObject(name, &parent.transform());
        go.AddComponent<engine::RectTransform>();
        return go;
    }

    void MakeWindow() {
        engine::GameObject& root = activeScene().CreateGameObject("Chances");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        auto record = std::make_unique<CollectionProbabilityUIComponent>();
        record->canvasGroup = group = &root.AddComponent<engine::CanvasGroup>();
        engine::GameObject& body = Child(root, "Window");
        record->windowRoot = windowRoot = body.GetComponent<engine::RectTransform>();
        record->packNameText = packName = &Child(body, "Name").AddComponent<engine::Text>();
        record->collectionList = cards;
        engine::GameObject& close = Child(body, "Close");
        close.AddComponent<engine::Image>();
        record->closeButtons.emplace_back(closeButton = &close.AddComponent<engine::Button>());
        // It has to be added before the record is bound, since binding is what should drop it. If
        // it survived, the first close would leave strayClicks at 1.
        closeButton->onClick.AddListener([this] { ++strayClicks; });  // an earlier run-time listener
        record->collectionProbabilityContentRoot = Child(body, "Content").GetComponent<engine::RectTransform>();
        record->collectionProbabilityPrefab = blockTemplate;
        engine::GameObject& holder = activeScene().CreateGameObject("Holder");
        auto& entity = holder.AddComponent<EntityComponent>();
        // The record is moved away here, which is why the pointers the tests need were copied into
        // the fixture while it was being filled. The entity is announced before the game starts.
        entity.components.emplace_back(std::move(record));
        bus->OnInitializeEntity(entity.ToEntity());
        master->StartGame();
    }

    // Builds a pack whose rates keep the order given, repeats included. The counter is raised in
    // the first line, so the asset name and the display name share a number: the first pack is
    // "pack1" and shows "Pack 1".
    CollectionPack* Pack(const std::vector<std::pair<Rarity, int>>& rates) {
        auto* pack = Asset<CollectionPack>("pack" + std::to_string(++packs));
        pack->DisplayPackName = "Pack " + std::to_string(packs);
        for (const auto& [rarity, chance] : rates) pack->rarityRates.push_back({rarity, chance, 1});
        return pack;
    }

    // The active blocks' rarity lines, and for each block its active card lines.
    std::vector<std::string> RarityLines() const {
        std::vector<std::string> out;
        // Surplus blocks are hidden and stay in the list, so counting entries without the active
        // check would report rarities of an earlier pack.
        for (const auto& block : window->activeProbabilityUIs)
            if (block && block->gameObject().activeSelf()) out.push_back(block->RarityText->text);
        return out;
    }
    // The index counts hidden blocks too and is not range-checked, so the block must already have
    // been made by an earlier show.
    std::vector<std::string> CardLines(std::size_t blockIndex) const {
        std::vector<std::string> out;
        for (const auto& line : window->activeProbabilityUIs[blockIndex]->probabilityTexts)
            if (line && line->gameObject().activeSelf()) out.push_back(line->text);
        return out;
    }

    CollectionProbabilityUISystem* window = nullptr;
    CollectionProbability* blockTemplate = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* windowRoot = nullptr;
    engine::Text* packName = nullptr;
    engine::Button* closeButton = nullptr;
    int strayClicks = 0;
    int packs = 0;
};

TEST_F(ChancesWindow, WorkedExampleListsRaritiesAndCardsAndOpensAndCloses) {
    // The card counts are the divisors of the expected shares: 70% over 10 Normal cards is 7% a
    // card, 25% over 4 Rare is 6.25%, and 5% over 2 Epic is 2.5%.
    for (int i = 0; i < 10; ++i) Card(100 + i, Rarity::Normal);
    for (int i = 0; i < 4; ++i) Card(200 + i, Rarity::Rare);
    for (int i = 0; i < 2; ++i) Card(300 + i, Rarity::Epic);
    MakeWindow();
    // Before the first show the window is invisible, ignores input and is squashed to half height,
    // which is where the opening animation starts.
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(windowRoot->transform().localScale().y, 0.5f);

    bus->OnShowCollectionProbabilityUI(Pack({{Rarity::Normal, 70}, {Rarity::Rare, 25}, {Rarity::Epic, 5}}));
    EXPECT_EQ(packName->text, "Pack 1");
    EXPECT_EQ(RarityLines(), (std::vector<std::string>{"Normal - 70%", "Rare - 25%", "Epic - 5%"}));
    const std::vector<std::string> normal = CardLines(0), rare = CardLines(1), epic = CardLines(2);
    ASSERT_EQ(normal.size(), 10u);
    EXPECT_EQ(normal.front(), "Card 100 <pos=75%> 7%");
    EXPECT_EQ(normal.back(), "Card 109 <pos=75%> 7%");
    EXPECT_EQ(rare, (std::vector<std::string>{"Card 200 <pos=75%> 6.25%", "Card 201 <pos=75%> 6.25%",
                                              "Card 202 <pos=75%> 6.25%", "Card 203 <pos=75%> 6.25%"}));
    EXPECT_EQ(epic, (std::vector<std::string>{"Card 300 <pos=75%> 2.5%", "Card 301 <pos=75%> 2.5%"}));

    Step(20, 0.02f);  // 0.4 s: the opening takes 0.25 s
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(windowRoot->transform().localScale().y, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);

    closeButton->onClick.Invoke();
    EXPECT_EQ(strayClicks, 0) << "binding the record drops the run-time listeners of its close buttons";
    // Closing is animated as well, so the closed state is checked after another 0.4 s rather than
    // straight after the click.
    Step(20, 0.02f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(ChancesWindow, SharesSumRepeatedRaritiesAndReuseBlocksAndLines) {
    Card(1, Rarity::Normal);
    Card(2, Rarity::Normal);
    Card(3, Rarity::Rare);
    MakeWindow();
    // The cases run in order on one window, so each also tests what the previous one left behind.
    // The inner lists of cards follow the order of rarities, and an empty one means a visible
    // block without card lines.
    struct Case {
        const char* what;
        std::vector<std::pair<Rarity, int>> rates;
        std::vector<std::string> rarities;
        std::vector<std::vector<std::string>> cards;
    } cases[] = {
        {"one in three",
         {{Rarity::Normal, 1}, {Rarity::Rare, 2}},
         {"Normal - 33.33%", "Rare - 66.67%"},
         {{"Card 1 <pos=75%> 16.67%", "Card 2 <pos=75%> 16.67%"}, {"Card 3 <pos=75%> 66.67%"}}},
        {"a repeated rarity is summed where first listed; a rarity without cards has no lines",
         {{Rarity::Legendary, 50}, {Rarity::Normal, 25}, {Rarity::Legendary, 25}},
         {"Legendary - 75%", "Normal - 25%"},
         {{}, {"Card 1 <pos=75%> 12.5%", "Card 2 <pos=75%> 12.5%"}}},
        {"chances summing to 0 read 0 %, not NaN",
         {{Rarity::Normal, 0}, {Rarity::Rare, 0}},
         {"Normal - 0%", "Rare - 0%"},
         {{"Card 1 <pos=75%> 0%", "Card 2 <pos=75%> 0%"}, {"Card 3 <pos=75%> 0%"}}},
        {"fewer rarities hide the surplus blocks", {{Rarity::Rare, 50}}, {"Rare - 100%"}, {{"Card 3 <pos=75%> 100%"}}},
        {"no rates: no block", {}, {}, {}},
    };
    // In the second case block 0 goes from two Normal lines to none and block 1 from one Rare line
    // to two, so lines have to be both hidden and added. In the fourth, 50 out of a sum of 50
    // reads 100%, as chances are relative to their sum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bus->OnShowCollectionProbabilityUI(Pack(c.rates));
        EXPECT_EQ(RarityLines(), c.rarities);
        for (std::size_t b = 0; b < c.cards.size(); ++b) EXPECT_EQ(CardLines(b), c.cards[b]) << "block " << b;
    }
    // No case shows more than two rarities, and the last shows none, yet both blocks are still
    // there. Block 0 likewise keeps the two lines that its fullest case needed.
    EXPECT_EQ(window->activeProbabilityUIs.size(), 2u) << "blocks are made on demand and kept";
    EXPECT_EQ(window->activeProbabilityUIs[0]->probabilityTexts.size(), 2u);

    engine::SetCurrentCulture({"de", ",", "."});
    bus->OnShowCollectionProbabilityUI(Pack({{Rarity::Normal, 1}, {Rarity::Rare, 2}}));
    EXPECT_EQ(RarityLines(), (std::vector<std::string>{"Normal - 33,33%", "Rare - 66,67%"}));
}

TEST_F(ChancesWindow, WithoutARecordShowingAndClosingLogTheError) {
    MakeWindow();
    // Dropping the record after a normal start leaves the system running without its window, the
    // state both calls must survive.
    window->collectionProbabilityUIComponent = nullptr;
    // Capturing starts after the setup, so the two entries expected are one from the show and one
    // from the close.
    engine::Debug::StartCapture();
    bus->OnShowCollectionProbabilityUI(Pack({{Rarity::Normal, 1}}));
    window->CloseCollectionProbabilityUI();
    const std::vector<engine::LogEntry> logs = engine::Debug::StopCapture();
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& entry : logs) {
        EXPECT_EQ(entry.type, engine::LogType::Error);
        EXPECT_EQ(entry.text, "CollectionProbabilityUIComponent is not set up.");
    }
    // The show must stop before it touches anything: the name stays empty and no block is made.
    EXPECT_EQ(packName->text, "");
    EXPECT_TRUE(window->activeProbabilityUIs.empty());
}

}  // namespace
}  // namespace game
