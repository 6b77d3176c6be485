// The shipped cards and packs, and the pack-opening screen of the shipped base scene played with
// the pointer on the whole game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/shop/CollectionAbilities.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::FindInBase;
using zx::test::ShippedGame;
using Rarity = game::Collection::RarityType;

// Checks the card and pack data without starting a game. The counts support each other: four
// rarities of two make the eight cards, and the six distinct keys plus the two abilities that
// carry none account for all eight again.
TEST(CardPackContent, EightCardsTwoPerRarityWithTheirAbilitiesAndOwnKeys) {
    engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
    engine::Content::Reset();
    auto& list = engine::Content::Load<game::CollectionList>("collections/cards");
    ASSERT_EQ(list.collections.size(), 8u);
    // Indexed by the number of the rarity, so the enumeration's values have to stay within 0-3; a
    // fifth rarity needs a longer array here and in the loop that checks it.
    int perRarity[4] = {};
    std::set<int> ids, keys;
    std::set<std::type_index> kinds;
    for (game::Collection* card : list.collections) {
        ASSERT_NE(card, nullptr);
        ++perRarity[static_cast<int>(card->rarity)];
        // The second part of the insert result is false when the id is already in the set, which
        // catches duplicates as they come.
        EXPECT_TRUE(ids.insert(card->id).second) << card->id;
        game::ACollectionAbility* ability = card->CollectionAbility();
        ASSERT_NE(ability, nullptr) << card->collectionName;
        // Records the ability's actual class, not the base the pointer is declared with. The
        // pointer has to be checked first, because typeid throws on a dereferenced null.
        kinds.insert(typeid(*ability));
        // Either text is enough; a card fails only when the ability describes nothing and the card
        // has no description of its own.
        EXPECT_FALSE(ability->GetDescription(1).empty() && card->abilityDescription.empty()) << card->collectionName;
        // The maximum level the cost table allows is 6; every ability has a value for it.
        int count = 0;
        const std::vector<game::ResCount>* costs = nullptr;
        EXPECT_TRUE(card->TryGetUpgradeCost(6, count, costs)) << "level 5 reaches 6";
        // The argument is the level to be reached, not the present one: 6 still has a cost and 7
        // has none.
        EXPECT_FALSE(card->TryGetUpgradeCost(7, count, costs)) << "level 6 is the highest";
        // Stays null for abilities that match none of the casts, such as CA_GetCollection and
        // CA_GetResItem, and those cards are left out of the key check. A new ability with a key
        // needs its own line here to be covered.
        game::KeyInt* key = nullptr;
        if (auto* a = dynamic_cast<game::CA_MachineItemPrice*>(ability)) key = a->multiplierKey;
        if (auto* a = dynamic_cast<game::CA_ReduceMachineDuration*>(ability)) key = a->multiplierKey;
        if (auto* a = dynamic_cast<game::CA_IncreaseCapacity*>(ability)) key = a->incrementKey;
        if (auto* a = dynamic_cast<game::CA_IncreaseSpeed*>(ability)) key = a->multiplierKey;
        if (auto* a = dynamic_cast<game::CA_TipChance*>(ability)) key = a->key;
        if (auto* a = dynamic_cast<game::CA_IncreaseRange*>(ability)) key = a->multiplierKey;
        if (key) {
            // Two cards with one key would have their effects stored under the same number, so the
            // numbers are compared and not just the key objects.
            EXPECT_TRUE(keys.insert(key->key).second) << card->collectionName << " shares a key";
        }
    }
    for (int r = 0; r < 4; ++r) EXPECT_EQ(perRarity[r], 2) << "rarity " << r;
    for (std::type_index kind :
         {std::type_index(typeid(game::CA_MachineItemPrice)), std::type_index(typeid(game::CA_ReduceMachineDuration)),
          std::type_index(typeid(game::CA_IncreaseCapacity)), std::type_index(typeid(game::CA_IncreaseSpeed)),
          std::type_index(typeid(game::CA_GetCollection)), std::type_index(typeid(game::CA_GetResItem))})
        EXPECT_TRUE(kinds.contains(kind)) << kind.name();
    // Eight cards less the one CA_GetCollection and the one CA_GetResItem card.
    EXPECT_EQ(keys.size(), 6u);

    for (const char* id : {"packs/basic", "packs/epic"}) {
        auto& pack = engine::Content::Load<game::CollectionPack>(id);
        EXPECT_NE(pack.VFX_UI(), nullptr) << id;
        EXPECT_FALSE(pack.ResRewards().empty()) << id;
        // A fixed seed makes the pulls the same in every run.
        engine::Random random(5);
        const auto pulls = pack.PullCollections(list, random);
        int copies = 0;
        // Each pull is a card with its number of copies, so the copies are added up; the number of
        // entries can be smaller than the number of cards in the pack.
        for (const auto& pull : pulls) copies += pull.second;
        EXPECT_EQ(copies, pack.TotalCollectionCount()) << id;
    }
    // Leaves no content loaded by this test to the next one; the references taken above must not
    // be used after it.
    engine::Content::Reset();
}

// Ids, levels and copies of the player's cards, in the holder's order.
std::vector<std::string> Owned(ShippedGame& game) {
    // Each card becomes a text such as "3 L1 x2" for id 3, level 1 and two copies. Plain strings
    // outlive the game they came from, so two sessions can be compared, and the order of the cards
    // counts in that comparison.
    game::PlayerComponent* player = game.Bus()->GetPlayer();
    std::vector<std::string> out;
    if (!player) return out;
    for (const auto& [card, record] : player->owner()->GetComponent<game::CollectorComponent>()->runtimeCollections)
        out.push_back(std::to_string(card->id) + " L" + std::to_string(record->level) + " x" +
                      std::to_string(record->count));
    return out;
}

TEST(CardPackContent, ThePlayerOpensAPackHoldsItAndTheCardsAreKept) {
    // Declared outside the block because it has to survive the first session's game.
    std::vector<std::string> kept;
    {  // The first session; its runtime is gone before the next one starts.
        ShippedGame game(zx::test::FreshDataDir("zx-cards"));
        ASSERT_TRUE(game.RunUntilStarted());
        game.Run(1.0f);
        game::GameEvent* bus = game.Bus();
        game::PlayerComponent* player = bus->GetPlayer();
        ASSERT_NE(player, nullptr);
        game::CollectorComponent* holder = player->owner()->GetComponent<game::CollectorComponent>();
        ASSERT_NE(holder, nullptr);
        game::ResCollectorComponent* items = player->owner()->GetComponent<game::ResCollectorComponent>();
        auto& battery = engine::Content::Load<game::ResItem>("items/battery");
        // Taken before the pack is opened, as the reward is checked as a difference and the player
        // may own batteries already.
        const int batteriesBefore = bus->GetCollectorResCount(items, &battery);

        engine::GameObject* screenObject = FindInBase("Canvas", "OpenCollectionPack");
        ASSERT_NE(screenObject, nullptr);
        game::OpenCollectionPackUIComponent* screen = nullptr;
        ASSERT_TRUE(screenObject->GetComponent<game::EntityComponent>()->owner()->TryGetComponent(screen));
        EXPECT_FALSE(screen->canvas->enabled());

        bus->OnOpenCollectionPack(holder, &engine::Content::Load<game::CollectionPack>("packs/basic"));
        // Read straight after the event with no frame in between, so the reward is paid when the
        // pack opens, not when it is ripped or the screen closes.
        EXPECT_EQ(bus->GetCollectorResCount(items, &battery), batteriesBefore + 10);
        int copies = 0;
        for (const auto& [card, record] : holder->runtimeCollections) copies += record->count;
        // Adds up every card the player holds, which equals the pack's seven only because the new
        // game starts with none.
        EXPECT_EQ(copies, 7);
        EXPECT_TRUE(screen->canvas->enabled());

        game.Run(0.5f);
        engine::PointerDriver::Press({540, 960});
        // The pointer stays down over several frames, since the rip answers to a hold and not to a
        // tap.
        game.Run(0.6f);
        engine::PointerDriver::Release();
        game.Run(0.1f);
        // Ends the test here if the pack is still whole, because the cards and the button checked
        // below follow from the rip.
        ASSERT_TRUE(screen->hasRipped) << "a hold on the pack rips it";
        EXPECT_EQ(screen->cards.size(), screen->collectionsToPreview.size());
        EXPECT_TRUE(screen->hideButton->interactable);

        game.Run(1.5f);
        engine::PointerDriver::Press({540, 180});
        // The press needs a frame of its own before the release, or the game would have no frame
        // in which the pointer is down.
        game.Frame();
        engine::PointerDriver::Release();
        game.Frame();
        EXPECT_FALSE(screen->isShowing) << "the button under the rows closes the screen";
        // The screen stops showing at once, but its canvas may take a moment longer to go, so that
        // is checked only after this wait.
        game.Run(2.0f);
        EXPECT_FALSE(screen->canvas->enabled());

        // The cards are in the save, and the next session starts with them.
        game.Host()->SaveGameData();
        // Compares the number of entries only; levels and copies are covered by the comparison
        // after the restart.
        EXPECT_EQ(game.Save()->Collections().size(), holder->runtimeCollections.size());
        game.Run(0.5f);
        kept = Owned(game);
        // Without this, two empty lists would compare equal at the end and hide the loss of all
        // cards.
        ASSERT_FALSE(kept.empty());
    }
    // Uses DataDir with the first session's folder name, not FreshDataDir, because this game has
    // to start from the save written above.
    ShippedGame again(zx::test::DataDir("zx-cards"));
    ASSERT_TRUE(again.RunUntilStarted());
    again.Run(0.5f);
    EXPECT_EQ(Owned(again), kept);
}

}  // namespace
