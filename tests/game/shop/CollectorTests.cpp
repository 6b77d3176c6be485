/*
 * Runs card records through a booted game: loading and saving, adding copies, upgrading, opening
 * packs, and gifts with cooldowns. A test makes its cards, abilities and packs, calls Start, makes
 * the player, raises bus events, and then reads the holder's records, the item counts and the
 * probe. Two tests run without a player, and the ability texts are checked without a game at all.
 * The device clock and the number culture are shared by the whole process, so a test that depends
 * on them sets them itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "corvash/NumberCulture.h"
#include "engine/runtime/DateTime.h"
#include "game/common/KeyInt.h"
#include "game/host/GameTime.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"
#include "game/shop/CollectionAbilities.h"
#include "CollectionFixture.h"

namespace game {
namespace {

using Rarity = Collection::RarityType;

// Helpers on top of the shared fixture. Saved reaches the same list that Start loads from and Save
// writes to, so entries have to be added before Start.
class Collector : public shoptest::CollectionFixture {
protected:
    template <class A>
    A* Ability(Collection* card) {
        // The card owns the ability. The returned pointer is borrowed, for setting levels and
        // keys, and is good while the card keeps this ability; a second call for the same card
        // replaces the first.
        auto ability = std::make_unique<A>();
        A* raw = ability.get();
        card->collectionAbility.item = engine::Poly<ACollectionAbility>(std::move(ability));
        return raw;
    }
    KeyInt* Key(int value) {
        auto* key = Asset<KeyInt>("key" + std::to_string(value));
        key->key = value;
        return key;
    }
    std::vector<SaveData::CollectionData>& Saved() { return save.Collections(); }
};

// The saved list as the file writes it.
nlohmann::json SavedEntries(const SaveData& saveData) {
    // Going through the model and real JSON text lets a test compare what would land in the file,
    // including entries that have no runtime record.
    SaveDataModel_v3 model;
    SaveDataModel_v3_Converter::ConvertTo(saveData, model);
    return nlohmann::json::parse(SaveJSONUtility::ToJson(model))["collections"];
}

TEST_F(Collector, LoadsKnownCardsKeepsUnknownOnesAndWritesBothBack) {
    Collection* first = Card(1);
    Collection* second = Card(2);
    // The text looks like a date, holds quotes and a two-byte UTF-8 letter: three things a parser
    // or writer could alter on the way.
    const std::string odd = "2031-01-01T00:00:00.0000000+09:00 \"quoted\" \xC3\xBC";
    Saved().emplace_back(1, 2, 5, "");
    Saved().emplace_back(999, 3, 4, odd);
    Saved().emplace_back(1, 7, 7, "second entry of card 1");
    Saved().emplace_back(2, 1, 0, "m");
    const nlohmann::json before = SavedEntries(save);
    Start();
    MakePlayer();
    ASSERT_EQ(holderRecord->runtimeCollections.size(), 2u);
    EXPECT_EQ(holderRecord->runtimeCollections[0].first, first);
    EXPECT_EQ(Owned(first)->level, 2) << "a duplicate saved id keeps its first entry";
    EXPECT_EQ(Owned(first)->count, 5);
    EXPECT_EQ(Owned(second)->metaData, "m");

    master->Save(save);
    const nlohmann::json after = SavedEntries(save);
    ASSERT_EQ(after.size(), 3u);
    // Known cards are written first in their loaded order and unknown ones follow, so the ids 1,
    // 999, 1, 2 come back as 1, 2, 999. The second entry of card 1 is dropped.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[3]);
    // The card this build does not know comes back exactly as it was read.
    EXPECT_EQ(after[2].dump(), before[1].dump());
    EXPECT_EQ(save.Collections()[2].MetaData(), odd);

    // And it survives a second round, as it would across several sessions.
    master->Save(save);
    EXPECT_EQ(SavedEntries(save), after);
}

TEST_F(Collector, SavingWithoutAPlayerLeavesTheLoadedList) {
    Card(1);
    Saved().emplace_back(1, 4, 2, "x");
    Start();
    // Without a player there are no runtime records to write. Saving an empty list in that state
    // would wipe the loaded cards, so the entry with level 4 has to remain.
    master->Save(save);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Level(), 4);
}

TEST_F(Collector, AddingCopiesCreatesTheCardOnceAndAppliesItsAbilityOnce) {
    Collection* card = Card(5);
    auto* tip = Ability<CA_TipChance>(card);
    tip->key = Key(3);
    // The level is the index into the list: a new card has level 1 and takes 0.1, not the 0.0 at
    // index 0.
    tip->levels = {0.0f, 0.1f};
    std::vector<std::pair<int, float>> tips;
    Start();
    bus->OnAddTipChanceIncrement += [&](int key, float v) { tips.emplace_back(key, v); };
    MakePlayer();
    bus->OnAddCollection(holderRecord, card, 3);
    ASSERT_NE(Owned(card), nullptr);
    EXPECT_EQ(Owned(card)->level, 1);
    EXPECT_EQ(Owned(card)->count, 3);
    bus->OnAddCollection(holderRecord, card, 2);
    // 3 + 2 - 1 = 4, so a negative amount is neither clamped nor refused. The single entry in tips
    // shows that the two later additions did not run the ability again.
    bus->OnAddCollection(holderRecord, card, -1);
    EXPECT_EQ(Owned(card)->count, 4) << "copies are added as they are";
    EXPECT_EQ(tips, (std::vector<std::pair<int, float>>{{3, 0.1f}}));
    // A null holder or card has to be ignored; the check is simply that both calls return.
    bus->OnAddCollection(nullptr, card, 1);
    bus->OnAddCollection(holderRecord, nullptr, 1);
}

TEST_F(Collector, UpgradesSpendCopiesAndItemsUntilTheTableRunsOut) {
    Collection* card = Card(12);
    Start();
    std::vector<std::pair<std::string, int>> analytics;
    bus->OnByteBrew_Event_CollectionUpgraded += [&](std::string id, int level) { analytics.emplace_back(id, level); };
    MakePlayer();
    bus->OnAddCollection(holderRecord, card, 3);
    Give(battery, 25);
    // Level 2 needs item 2: 2 copies and 20 batteries.
    bus->OnTryUpgradeCollection(holderRecord, card);
    EXPECT_EQ(Owned(card)->level, 2);
    EXPECT_EQ(Owned(card)->count, 1);
    EXPECT_EQ(Items(battery), 5);
    EXPECT_EQ(probe->raised, (std::vector<std::string>{"update"}));
    EXPECT_EQ(analytics, (std::vector<std::pair<std::string, int>>{{"12", 2}}));

    // Level 3 needs 3 copies and 30 batteries: neither is there.
    bus->OnTryUpgradeCollection(holderRecord, card);
    // The 1 copy left plus 9 makes 10, enough for level 3, but 5 batteries are not 30. A refused
    // upgrade must not take the copies either, which the final count of copies confirms.
    bus->OnAddCollection(holderRecord, card, 9);
    bus->OnTryUpgradeCollection(holderRecord, card);
    EXPECT_EQ(Owned(card)->level, 2) << "copies without batteries";
    Give(battery, 500);
    // Five attempts give two upgrades: level 3 takes 3 copies and 30 batteries, level 4 takes 4
    // and 40. That leaves 3 copies and 435 batteries, and the other three attempts cost nothing.
    for (int i = 0; i < 5; ++i) bus->OnTryUpgradeCollection(holderRecord, card);
    // Six cost items: level 4 is the highest, and the last two items are never charged.
    EXPECT_EQ(Owned(card)->level, 4);
    EXPECT_EQ(Owned(card)->count, 10 - 3 - 4);
    EXPECT_EQ(Items(battery), 505 - 30 - 40);
    int count = 0;
    const std::vector<ResCount>* required = nullptr;
    EXPECT_FALSE(collection->CanUpgrade(itemHolder, card, *Owned(card), count, required));
    EXPECT_EQ(analytics.back(), (std::pair<std::string, int>{"12", 4}));
    EXPECT_EQ(analytics.size(), 3u) << "failed upgrades send nothing";
}

TEST_F(Collector, PassiveAbilityReappliedAfterAnUpgradeReplacesItsValue) {
    Collection* card = Card(3);
    auto* capacity = Ability<CA_IncreaseCapacity>(card);
    capacity->incrementKey = Key(41);
    // Level 1 gives 5, level 2 gives 8, and level 3 lies past the end and stays at 8. The 5 copies
    // added below pay exactly for both upgrades, 2 and then 3.
    capacity->levels = {0, 5, 8};
    Start();
    MakePlayer();
    // Measured before the card exists, so the later checks see the card's share alone. An upgrade
    // that stacked its value on the old one would give base + 13 instead of base + 8.
    const int base = itemHolder->maxCapacityFormula.CurrentValue();
    bus->OnAddCollection(holderRecord, card, 5);
    EXPECT_EQ(itemHolder->maxCapacityFormula.CurrentValue(), base + 5);
    Give(battery, 100);
    bus->OnTryUpgradeCollection(holderRecord, card);
    ASSERT_EQ(Owned(card)->level, 2);
    EXPECT_EQ(itemHolder->maxCapacityFormula.CurrentValue(), base + 8) << "the level-1 value is replaced, not kept";
    bus->OnTryUpgradeCollection(holderRecord, card);
    ASSERT_EQ(Owned(card)->level, 3);
    EXPECT_EQ(itemHolder->maxCapacityFormula.CurrentValue(), base + 8) << "a level above the list takes its last value";

    // At the next start the saved level applies once.
    master->Save(save);
    // The old systems are destroyed before the save is booted again. If the saved card were
    // applied both when the player is made and at StartGame, the result would be base + 16.
    master.reset();
    BootOrReload(true);
    Start();
    MakePlayer();
    master->StartGame();
    EXPECT_EQ(itemHolder->maxCapacityFormula.CurrentValue(), base + 8);
}

TEST_F(Collector, OpeningAPackCreditsCardsAndItemsThenPresentsThem) {
    Collection* a = Card(1);
    Collection* b = Card(2, Rarity::Rare);
    auto* pack = Asset<CollectionPack>("pack");
    // Card a is listed twice, with 2 and 3 copies. Both the credit and the preview come to 5, and
    // the preview sits at the place of the first entry.
    pack->fixedCollections = {{a, 2}, {b, 1}, {a, 3}};
    pack->randomCollectionCount = 0;
    pack->resRewards = {ResRuntime(battery, 40), ResRuntime(money, 5)};
    Start();
    MakePlayer();
    // One copy of b and one battery are held beforehand, and the upgrade attempt takes no battery.
    // The previews below show what the pack gave, 1 copy and 40 batteries, while the holder ends
    // with 41 batteries.
    bus->OnAddCollection(holderRecord, b, 1);
    Give(battery, 1);
    bus->OnTryUpgradeCollection(holderRecord, b);
    bus->OnOpenCollectionPack(holderRecord, pack);
    EXPECT_EQ(Owned(a)->count, 5);
    EXPECT_EQ(Items(battery), 41);
    EXPECT_EQ(Items(money), 5);
    ASSERT_EQ(probe->lastShowMode, 0);
    ASSERT_EQ(probe->lastPreviews.size(), 4u);
    const auto* first = dynamic_cast<const PreviewCard_Collection*>(probe->lastPreviews[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Collection(), a);
    EXPECT_EQ(first->Count(), 5) << "repeats are merged";
    EXPECT_EQ(first->Level(), 1);
    EXPECT_EQ(first->Title(), "Card 1");
    EXPECT_EQ(probe->lastPreviews[1]->Count(), 1);
    // Items follow the cards in the order of resRewards. An item has no level and reports 0.
    const auto* item = dynamic_cast<const PreviewCard_Res*>(probe->lastPreviews[2].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ResItem(), battery);
    EXPECT_EQ(item->Count(), 40);
    EXPECT_EQ(item->Level(), 0);
    // Comparing the tail leaves out whatever the setup raised before. The order is part of the
    // check: the pack screen, then the button, then the notification.
    EXPECT_EQ(std::vector<std::string>(probe->raised.end() - 3, probe->raised.end()),
              (std::vector<std::string>{"pack", "button 1", "notif 1"}));
}

TEST_F(Collector, ACardTwiceInAPackIsAddedOnceAndAPackFromItsOwnGiftOnlyAddsCopies) {
    Collection* a = Card(1);
    auto* tip = Ability<CA_TipMultiplier>(a);
    // This one value serves level 1 too, because a level past the end of the list takes its last
    // entry.
    tip->levels = {0.5f};
    int applied = 0;
    Collection* giver = Card(2);
    auto* self = Asset<CollectionPack>("self");
    // The giver's pack holds the giver itself. Its record has to exist before its ability runs;
    // otherwise the inner pack would find a new card again and keep opening itself without end.
    self->fixedCollections = {{giver, 4}};
    self->randomCollectionCount = 0;
    Ability<CA_GetCollection>(giver)->collectionPack = self;
    auto* pack = Asset<CollectionPack>("pack");
    pack->fixedCollections = {{a, 1}, {giver, 1}};
    pack->rarityRates = {{Rarity::Normal, 1, 1}};
    pack->randomCollectionCount = 3;
    Start();
    bus->OnAddTipPriceMultiplier += [&](int, float) { ++applied; };
    MakePlayer();
    bus->OnOpenCollectionPack(holderRecord, pack);
    EXPECT_EQ(applied, 1) << "a new card's ability runs once, however many copies the pack holds";
    ASSERT_NE(Owned(giver), nullptr);
    // The giver's own pack arrived while it was being added: its 4 copies joined the record the
    // outer pack created, and it did not open a pack again.
    int drawnGiver = 0;
    // The previews kept by the probe are those of the last presentation, which must be the outer
    // pack's, since the inner one opens and finishes while the outer is still adding cards. Its
    // count for the giver leaves out the 4 gift copies, hence the + 4 below.
    for (const auto& preview : probe->lastPreviews)
        if (auto* c = dynamic_cast<const PreviewCard_Collection*>(preview.get()); c && c->Collection() == giver)
            drawnGiver = c->Count();
    EXPECT_EQ(Owned(giver)->count, drawnGiver + 4);
    // Two openings are the outer pack and one gift. A third would mean that the gift's own copies
    // had run the ability again.
    EXPECT_EQ(std::count(probe->raised.begin(), probe->raised.end(), "pack"), 2);
    // How the draws fall between the two cards can vary, so the check is on the sum: 1 and 1 from
    // the fixed entries, 7 from the draws and 4 from the gift, 13 together.
    EXPECT_EQ(Owned(a)->count + Owned(giver)->count, 1 + 1 + 7 + 4);
}

TEST_F(Collector, AHolderWithoutCardsStillGetsThePacksItems) {
    auto* pack = Asset<CollectionPack>("pack");
    // No card was made in this test, so neither the two Epic cards nor a Normal draw can be
    // supplied. The pack still has to go on to its items instead of stopping at the empty choice.
    pack->fixedRarities = {{Rarity::Epic, 2}};
    pack->rarityRates = {{Rarity::Normal, 1, 1}};
    pack->resRewards = {ResRuntime(battery, 15)};
    Start();
    MakePlayer();
    bus->OnOpenCollectionPack(holderRecord, pack);
    EXPECT_TRUE(holderRecord->runtimeCollections.empty());
    EXPECT_EQ(Items(battery), 15);
    ASSERT_EQ(probe->lastPreviews.size(), 1u) << "the item alone is presented";
    EXPECT_EQ(probe->lastPreviews[0]->Count(), 15);
}

TEST_F(Collector, TreasurePacksJoinTheTreasureItemsWithThePackRewards) {
    Collection* a = Card(1);
    auto* pack = Asset<CollectionPack>("pack");
    pack->fixedCollections = {{a, 1}};
    pack->randomCollectionCount = 0;
    pack->resRewards = {ResRuntime(battery, 10)};
    Start();
    MakePlayer();
    std::vector<ResCount> shownTreasure;
    // The parameters arrive as their base type. The cast picks out the kind that carries the
    // treasure list, so a wrong kind leaves shownTreasure empty and fails the last check.
    bus->OnShowOpenCollectionPackUI += [&](const OpenCollectionPackShowParameters& p) {
        if (auto* t = dynamic_cast<const OpenCollectionPackShowParameters_WithResCounts*>(&p)) shownTreasure = t->ResCounts();
    };
    // Money comes as 3 and 1 and joins to 4; the 2 batteries join the pack's 10 to make 12.
    // Treasure items go ahead of the pack's own, which puts money at preview 1 and batteries at
    // preview 2.
    const std::vector<ResCount> treasure{ResCount(money, 3), ResCount(battery, 2), ResCount(money, 1)};
    bus->OnOpenCollectionPackFromTreasure(holderRecord, pack, treasure, nullptr);
    EXPECT_EQ(Items(money), 4);
    EXPECT_EQ(Items(battery), 12);
    ASSERT_EQ(probe->lastShowMode, 1);
    // The card, then each credited item once at its first place, counts summed.
    ASSERT_EQ(probe->lastPreviews.size(), 3u);
    EXPECT_EQ(probe->lastPreviews[1]->Title(), "money");
    EXPECT_EQ(probe->lastPreviews[1]->Count(), 4);
    EXPECT_EQ(probe->lastPreviews[2]->Count(), 12);
    EXPECT_EQ(shownTreasure, treasure) << "the screen gets the treasure's contents unjoined";
}

TEST_F(Collector, CooldownGiftComesAtOnceThenWaitsItsHours) {
    // A fixed clock makes the end date known in advance: 24 hours less 2 at level 1 is 22, from
    // noon to 10:00 the next day. GameTime::Reset follows a change of the device clock before game
    // time is read again.
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    GameTime::Reset();
    Collection* giver = Card(1);
    Collection* inPack = Card(2);
    auto* pack = Asset<CollectionPack>("gift");
    pack->fixedCollections = {{inPack, 1}};
    pack->randomCollectionCount = 0;
    auto* gift = Ability<CA_GetCollection>(giver);
    gift->collectionPack = pack;
    gift->baseCooldownHours = 24.0f;
    gift->levels = {0.0f, -2.0f, -4.0f};
    Start();
    MakePlayer();
    bus->OnAddCollection(holderRecord, giver, 5);
    ASSERT_NE(Owned(inPack), nullptr) << "a first copy gives the pack at once";
    // Date and time with seven decimals fill 27 characters, so substr(27) is the offset. It is
    // taken from a local date because it depends on the device's setting.
    EXPECT_EQ(Owned(giver)->metaData, "2026-03-02T10:00:00.0000000" +
                                          engine::DateTime(0, engine::DateTime::Kind::Local)
                                              .ToRoundTripString()
                                              .substr(27));
    // During the cooldown an upgrade gives nothing and keeps the end.
    Give(battery, 100);
    // Level 2 would wait 20 hours instead of 22, but the shorter time must not touch a cooldown
    // that is already running.
    const std::string end = Owned(giver)->metaData;
    bus->OnTryUpgradeCollection(holderRecord, giver);
    ASSERT_EQ(Owned(giver)->level, 2);
    EXPECT_EQ(Owned(giver)->metaData, end);
    EXPECT_EQ(Owned(inPack)->count, 1);

    // At start a running cooldown is only announced.
    master->StartGame();
    EXPECT_EQ(probe->raised.back(), "cooling 1");

    // After it ends, the next upgrade gives the gift and restarts at the new level's hours.
    engine::DeviceClock::Advance(22 * 3600.0 + 1.0);
    GameTime::Reset();
    bus->OnTryUpgradeCollection(holderRecord, giver);
    ASSERT_EQ(Owned(giver)->level, 3);
    EXPECT_EQ(Owned(inPack)->count, 2);
    engine::DateTime next;
    ASSERT_TRUE(engine::DateTime::TryParseRoundTrip(Owned(giver)->metaData, next));
    EXPECT_NEAR(next.SecondsSince(GameTime::Now()), 20 * 3600.0, 1e-3);
}

TEST_F(Collector, CooldownEndReadsBackAsTheSameInstantUnderAnotherOffset) {
    // Noon at +09:00 is 03:00 UTC, so a 10 hour cooldown ends at 13:00 UTC, which reads 22:00 on
    // this clock. The gift has no pack here, and its cooldown starts all the same.
    engine::DeviceClock::SetUtcOffsetMinutes(9 * 60);
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    GameTime::Reset();
    Collection* giver = Card(1);
    auto* gift = Ability<CA_GetCollection>(giver);
    gift->baseCooldownHours = 10.0f;
    gift->levels = {0.0f};
    Start();
    MakePlayer();
    bus->OnAddCollection(holderRecord, giver, 1);
    const std::string text = Owned(giver)->metaData;
    EXPECT_EQ(text.substr(27), "+09:00");

    // The device flies west: same instant, local clock six hours behind.
    const engine::DateTime utc = engine::DeviceClock::UtcNow();
    engine::DeviceClock::SetUtcOffsetMinutes(3 * 60);
    // Local ticks are the UTC ticks plus the offset, so 03:00 UTC becomes 06:00 local and the
    // instant itself does not move.
    engine::DeviceClock::SetLocal(engine::DateTime(utc.ticks() + 3 * engine::DateTime::TicksPerHour,
                                                   engine::DateTime::Kind::Local));
    engine::DeviceClock::Advance(10 * 3600.0 - 5.0);
    GameTime::Reset();
    EXPECT_TRUE(ACoolDownCollectionAbility::IsCoolingDown(*Owned(giver))) << "5 s are left wherever the device is";
    engine::DeviceClock::Advance(10.0);
    GameTime::Reset();
    // It is now 13:00:05 UTC and 16:00:05 local. Comparing that local time with the stored 22:00
    // without regard to the offsets would keep the gift waiting almost six hours more.
    EXPECT_FALSE(ACoolDownCollectionAbility::IsCoolingDown(*Owned(giver)));
    // The offset belongs to the whole process, so it goes back to 0 for the tests that follow.
    engine::DeviceClock::SetUtcOffsetMinutes(0);
}

TEST_F(Collector, ItemGiftCreditsOnGetAndOnlyThenRestartsItsCooldown) {
    engine::DeviceClock::SetLocal(engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTime::Kind::Local));
    GameTime::Reset();
    Collection* card = Card(4);
    auto* gift = Ability<CA_GetResItem>(card);
    gift->resCount = ResCount(money, 250);
    gift->baseCooldownHours = 12.0f;
    gift->levels = {0.0f, 0.0f};
    Start();
    MakePlayer();
    bus->OnAddCollection(holderRecord, card, 2);
    ASSERT_EQ(probe->dialogs.size(), 1u);
    EXPECT_EQ(probe->dialogs[0].Title, "YOU GOT");
    EXPECT_EQ(probe->dialogs[0].Count, 250);
    EXPECT_EQ(Items(money), 0) << "nothing before Get";
    EXPECT_EQ(Owned(card)->metaData, "") << "the cooldown waits for the credit";

    // A second use while the dialog waits gives no second dialog.
    gift->ApplyAbility(bus, card, *Owned(card));
    EXPECT_EQ(probe->dialogs.size(), 1u);

    // The listener reads the record in the middle of the credit. Its start value differs from the
    // expected one, so the check also fails if the listener is not called.
    std::string metaAtCredit = "unset";
    bus->OnIncreaseCollectorItem += [&](ResCollectorComponent*, ResItem*, int) { metaAtCredit = Owned(card)->metaData; };
    probe->dialogs[0].OnApplyRewards();
    EXPECT_EQ(Items(money), 250);
    EXPECT_EQ(metaAtCredit, "") << "credited first";
    EXPECT_TRUE(ACoolDownCollectionAbility::IsCoolingDown(*Owned(card)));
    // This time the running cooldown holds the use back, since the dialog has already been
    // answered.
    gift->ApplyAbility(bus, card, *Owned(card));
    EXPECT_EQ(probe->dialogs.size(), 1u);
}

TEST_F(Collector, CooldownGiftWithoutAPlayerStaysReady) {
    Collection* card = Card(1);
    auto* pack = Asset<CollectionPack>("gift");
    auto* gift = Ability<CA_GetCollection>(card);
    gift->collectionPack = pack;
    auto* items_ = Ability<CA_GetResItem>(Card(2));
    items_->resCount = ResCount(money, 1);
    Start();
    // With no player there is no holder's record, so the test builds one by hand. Starting the
    // cooldown while nobody can receive the gift would make the player wait for nothing.
    CollectorRuntimeData record(1, 1, "");
    gift->ApplyAbility(bus, card, record);
    items_->ApplyAbility(bus, card, record);
    EXPECT_EQ(record.metaData, "");
    EXPECT_TRUE(probe->dialogs.empty());
}

TEST(CollectionAbilityTexts, DescribeTheLevelValueInThePlayersCulture) {
    CA_MachineItemPrice price;
    price.levels = {0.0f, 0.25f, 0.5f};
    CA_ReduceMachineDuration duration;
    duration.levels = {0.0f, 0.1f};
    CA_TipChance chance;
    chance.levels = {0.25f, 0.125f};
    CA_TipMultiplier tip;
    tip.levels = {0.3f};
    CA_IncreaseCapacity capacity;
    capacity.levels = {2, 5};
    CA_IncreaseSpeed speed;
    speed.levels = {{0.0f}, {1.0f}};
    CA_GetCollection gift;
    gift.levels = {0.0f, -1.5f};
    // A level outside a list uses the nearest end: price at 9 takes 0.5 and reads x1.5, capacity
    // at -3 takes 2 and reads +2. The gift text shows the hours left after the level's change, 24
    // - 1.5 = 22.5.
    struct Case {
        const ACollectionAbility& ability;
        int level;
        const char* text;
    } cases[] = {
        {price, 1, "x1.25"},   {price, 0, "x1"},      {price, 9, "x1.5"},    {duration, 0, "x3.5"},
        {duration, 1, "x3.25"}, {chance, 0, "25%"},   {chance, 1, "12.5%"},  {tip, 4, "x1.3"},
        {capacity, 1, "+5"},   {capacity, -3, "+2"},  {speed, 1, "x1.2"},    {gift, 0, "24h"},
        {gift, 1, "22.5h"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ability.GetDescription(c.level), c.text) << c.text;
    // With a comma as the decimal mark the same values change that mark and nothing else. The
    // default culture is put back at the end because later tests share it.
    engine::SetCurrentCulture({"de", ",", "."});
    EXPECT_EQ(price.GetDescription(1), "x1,25");
    EXPECT_EQ(chance.GetDescription(1), "12,5%");
    EXPECT_EQ(gift.GetDescription(1), "22,5h");
    engine::SetCurrentCulture({});
}

}  // namespace
}  // namespace game
