// The shipped chances window of the base scene, shown for the shipped basic pack and closed with
// the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectionProbability.h"
#include "game/shop/CollectionProbabilityUIComponent.h"
#include "game/shop/CollectionProbabilityUISystem.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// The bus event shows the window and a pointer press closes it, so neither change is made by
// setting the window's fields. What the player would see is then read back from those fields and
// from the child blocks.
TEST(ChancesWindowContent, TheBasicPackShowsItsRaritiesAndCardsAndTheDimCloses) {
    ShippedGame game(zx::test::FreshDataDir("zx-chances"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(0.5f);
    engine::GameObject* windowObject = FindInBase("Canvas", "ChancesWindow");
    ASSERT_NE(windowObject, nullptr);
    game::CollectionProbabilityUIComponent* window = nullptr;
    ASSERT_TRUE(windowObject->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(window));
    // Hidden is read from the canvas group as a pair, alpha 0 and no raycast blocking. The same
    // pair is checked after the close, since a transparent window that still blocked raycasts
    // would swallow taps meant for the screen behind it.
    EXPECT_EQ(window->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(window->canvasGroup->blocksRaycasts);

    game.Bus()->OnShowCollectionProbabilityUI(&engine::Content::Load<game::CollectionPack>("packs/basic"));
    // Alpha is compared with exactly 1 below, so any transition has to be over within this half
    // second.
    game.Run(0.5f);
    EXPECT_EQ(window->packNameText->text, "Basic Pack");
    EXPECT_EQ(window->canvasGroup->alpha, 1.0f);
    // The shipped list has two cards per rarity: 70 % over two normal cards, and so on.
    std::vector<std::string> rarities, lines;
    std::vector<game::CollectionProbability*> blocks;
    windowObject->GetComponentsInChildren(blocks);
    for (game::CollectionProbability* block : blocks) {
        rarities.push_back(block->RarityText->text);
        // Text slots that are switched off are skipped, so the list holds the shown lines in block
        // order: 0 and 1 normal, 2 and 3 rare, 4 and 5 epic.
        for (const auto& line : block->probabilityTexts)
            if (line->gameObject().activeSelf()) lines.push_back(line->GetParsedText());
    }
    EXPECT_EQ(rarities, (std::vector<std::string>{"Normal - 70%", "Rare - 25%", "Epic - 5%"}));
    ASSERT_EQ(lines.size(), 6u);
    // A card's chance is its rarity's share divided by the cards in it: 70 / 2 = 35, 25 / 2 = 12.5
    // and 5 / 2 = 2.5.
    EXPECT_NE(lines[0].find("35%"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("12.5%"), std::string::npos) << lines[2];
    EXPECT_NE(lines[5].find("2.5%"), std::string::npos) << lines[5];

    engine::PointerDriver::Press({60, 100});  // on the dim around the window
    game.Run(0.05f);
    engine::PointerDriver::Release();
    game.Run(0.5f);
    EXPECT_EQ(window->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(window->canvasGroup->blocksRaycasts);
}

}  // namespace
