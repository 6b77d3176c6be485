// The shipped collection screen, reached with the pointer through the collection button that the
// first pack shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/shop/CollectionDetailUIPanel.h"
#include "game/shop/CollectionGridUIPanel.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectionUICard.h"
#include "game/shop/CollectionUIComponent.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;

// A tap on the middle of a control's rect on the screen.
void Tap(ShippedGame& game, const engine::Transform& target) {
    // The centre of the world rect is passed on as a pointer position without conversion, so this
    // relies on the canvas using screen coordinates. The target must have a RectTransform, because
    // the result is used without a null check.
    const engine::Rect r = target.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    engine::PointerDriver::Press({r.center().x, r.center().y});
    // One frame runs with the pointer down, so that the press and the release fall in different
    // frames.
    game.Frame();
    engine::PointerDriver::Release();
    // The run after the release gives the control's reaction time to happen, so callers can check
    // its result straight after the tap.
    game.Run(0.2f);
}

TEST(CollectionScreenContent, TheFirstPackShowsTheButtonThatOpensTheCardsAndTheirDetail) {
    ShippedGame game(zx::test::FreshDataDir("zx-collection-screen"));
    ASSERT_TRUE(game.RunUntilStarted());
    game.Run(1.0f);
    game::GameEvent* bus = game.Bus();
    game::CollectorComponent* holder = bus->GetPlayer()->owner()->GetComponent<game::CollectorComponent>();
    // The button is looked up while it is still switched off, and the same pointer is used again
    // once the pack has shown it.
    engine::GameObject* button = FindInBase("Canvas", "MenuButtons/CollectionButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf()) << "no pack opened yet";

    game::CollectionUIComponent* screen = nullptr;
    ASSERT_TRUE(FindInBase("Canvas", "CollectionScreen")->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(screen));
    EXPECT_FALSE(screen->canvas->enabled());
    game::CollectionGridUIPanel* grid = screen->gridPanel.get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Cards().size(), 8u) << "a tile per shipped card";

    game::OpenCollectionPackUIComponent* pack = nullptr;
    ASSERT_TRUE(FindInBase("Canvas", "OpenCollectionPack")->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(pack));
    // The pack is opened for the hero's own collector by raising the event directly, so the test
    // needs no purchase first. The cards it gives end up in the holder that the counts below are
    // read from.
    bus->OnOpenCollectionPack(holder, &engine::Content::Load<game::CollectionPack>("packs/basic"));
    game.Run(0.5f);
    // The pack takes two gestures: a hold of 0.6 s, then, after 1.5 s for what follows it, a
    // one-frame tap at a second point. The pack must have closed itself within the 2 s after that,
    // or the taps below would meet it instead of the menu.
    engine::PointerDriver::Press({540, 960});
    game.Run(0.6f);
    engine::PointerDriver::Release();
    game.Run(1.5f);
    engine::PointerDriver::Press({540, 180});
    game.Frame();
    engine::PointerDriver::Release();
    game.Run(2.0f);
    ASSERT_FALSE(pack->isShowing);
    ASSERT_TRUE(button->activeSelf()) << "the pack showed the collection button";

    Tap(game, button->transform());
    ASSERT_TRUE(screen->isShowing);
    EXPECT_TRUE(screen->canvas->enabled());
    // The number owned is read from the collector instead of being fixed, so the label check fits
    // whatever the pack gave: with 3 cards owned it expects "3/8".
    const int owned = static_cast<int>(holder->runtimeCollections.size());
    ASSERT_GT(owned, 0);
    EXPECT_EQ(grid->unlockedCardCountText->text, std::to_string(owned) + "/8");
    game::CollectionUICard* first = grid->Cards()[0].get();
    EXPECT_EQ(first->levelText->text, "Lv 1");
    // A tile's parent tells whether it counts as unlocked. The first tile has to be an owned card
    // and the last a locked one, so the pack must leave at least one of the eight cards locked.
    EXPECT_EQ(first->transform().parent(), &grid->unlockedCollectionGridParent->transform());
    EXPECT_EQ(grid->Cards()[7]->transform().parent(), &grid->lockedCollectionGridParent->transform());

    Tap(game, first->transform());
    game::CollectionDetailUIPanel* detail = screen->detailPanel.get();
    ASSERT_TRUE(detail->isShowing) << "a tap on an owned tile opens its detail";
    EXPECT_EQ(detail->cardNameText->text, first->Collection()->collectionName);
    EXPECT_TRUE(detail->upgradeButton->gameObject().activeSelf());
    Tap(game, detail->closeButton->transform());
    EXPECT_FALSE(detail->isShowing);
    // The showing flag is expected to drop within the tap itself, while the canvas is checked only
    // after a further 0.3 s, so it may stay enabled while the screen closes.
    game.Run(0.3f);
    Tap(game, screen->closeButton->transform());
    EXPECT_FALSE(screen->isShowing);
    game.Run(0.3f);
    EXPECT_FALSE(screen->canvas->enabled());
}

}  // namespace
