/*
 * Checks how records get ids, bits and slots from the static definition tables, and how a holder's
 * record list turns into an entity through ToEntity. Before conversion, raw lookups walk the list
 * and accept derived classes; afterwards, entity lookups go by exact component id. The tables are
 * shared by the whole process, so the fixture sets up the test definition before each test, and a
 * test that replaces them puts them back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "tests/game/framework/Holders.h"
#include "tests/game/framework/TestRecords.h"

using namespace fwtest;
using game::ECSDefinition;

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override { InitTestDefinition(); }
    Holders holders;
};

TEST_F(EntityTest, DefinitionIsDenseAndBuiltOnce) {
    EXPECT_EQ(ECSDefinition::ComponentCount, 4);
    EXPECT_EQ(ECSDefinition::ComponentGroupCount, 5);
    EXPECT_EQ(ECSDefinition::GetComponentId<AlphaComponent>(), 0);
    EXPECT_EQ(ECSDefinition::GetComponentId<BetaComponent_Special>(), 3);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<GammaComponentGroup>(), 0);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<AlphaComponentGroup>(), 2);
    // Four components fit in one 64-bit word. Gamma has id 2, so its mask is 1 shifted left by 2,
    // which is 0b100.
    const auto& bits = ECSDefinition::GetComponentBitset<GammaComponent>();
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_EQ(bits[0], 0b100u);

    // A second Init (a reload) keeps the first tables, even when handed others.
    const std::array none{game::RecordClassOf<GammaComponent>("GammaComponent")};
    // Had this call rebuilt the tables, there would be one component and Gamma would have id 0.
    ECSDefinition::Init(none, {});
    EXPECT_EQ(ECSDefinition::ComponentCount, 4);
    EXPECT_EQ(ECSDefinition::GetComponentId<GammaComponent>(), 2);

    // A class that was never registered raises an exception instead of yielding an id that could
    // index a table.
    EXPECT_THROW(ECSDefinition::GetComponentId(typeid(int)), std::out_of_range);
    EXPECT_THROW(ECSDefinition::GetComponentGroupIDSlot(typeid(int)), std::out_of_range);
}

TEST_F(EntityTest, CachedIdsFollowARebuiltDefinition) {
    // This lookup comes before the rebuild on purpose, so that an id remembered from it would be
    // out of date afterwards.
    EXPECT_EQ(ECSDefinition::GetComponentId<BetaComponent>(), 1);
    // Clears the tables; without it the following Init would keep the existing ones and Beta would
    // stay at id 1.
    ECSDefinition::InitVariables();
    const std::array records{game::RecordClassOf<BetaComponent>("BetaComponent")};
    ECSDefinition::Init(records, {});
    EXPECT_EQ(ECSDefinition::GetComponentId<BetaComponent>(), 0);
    InitTestDefinition();
}

TEST_F(EntityTest, LookupsOfAnAbsentClass) {
    game::Entity& e = holders.Entity("a", AlphaComponent{});
    BetaComponent sentinel;
    // Starts non-null so that the failed lookup can be seen to write null into it.
    BetaComponent* beta = &sentinel;
    EXPECT_EQ(e.GetComponent<BetaComponent>(), nullptr);
    EXPECT_FALSE(e.HasComponent<BetaComponent>());
    EXPECT_FALSE(e.TryGetComponent(beta));
    EXPECT_EQ(beta, nullptr);
    AlphaComponent* alpha = nullptr;
    ASSERT_TRUE(e.TryGetComponent(alpha));
    EXPECT_EQ(alpha->owner(), &e);
}

TEST_F(EntityTest, EntityLookupsAreExactWhileRawLookupsAcceptDerivedClasses) {
    game::EntityComponent& holder = holders.Make("special", BetaComponent_Special{});
    BetaComponent* raw = nullptr;
    EXPECT_TRUE(holder.HasComponentRaw<BetaComponent>());
    ASSERT_TRUE(holder.TryGetComponentRaw(raw));
    // The list entry is of the derived class; the raw lookup returns that same object through its
    // base pointer.
    EXPECT_EQ(raw, holder.components[0].get());

    game::Entity& e = *holder.ToEntity();
    // The record sits under id 3, the id of the derived class, so a lookup by the base's id 1
    // finds nothing.
    EXPECT_FALSE(e.HasComponent<BetaComponent>());
    EXPECT_EQ(e.GetComponent<BetaComponent>(), nullptr);
    EXPECT_TRUE(e.HasComponent<BetaComponent_Special>());
    EXPECT_FALSE(holder.HasComponentRaw<AlphaComponent>());
}

TEST_F(EntityTest, RawLookupReturnsTheFirstMatchInListOrder) {
    BetaComponent first;
    first.value = 1;
    BetaComponent_Special second;
    second.value = 2;
    // The list order is Alpha, the derived record, the plain one. The derived record also counts
    // as a BetaComponent and comes earlier, so its value 2 wins.
    game::EntityComponent& holder = holders.Make("two", AlphaComponent{}, second, first);
    BetaComponent* found = nullptr;
    ASSERT_TRUE(holder.TryGetComponentRaw(found));
    EXPECT_EQ(found->value, 2);
}

TEST_F(EntityTest, ConversionHappensOnce) {
    BetaComponent early;
    early.value = 1;
    BetaComponent late;
    late.value = 2;
    game::EntityComponent& holder = holders.Make("dup", early, late);
    EXPECT_EQ(holder.owner(), nullptr);
    game::Entity* first = holder.ToEntity();
    EXPECT_EQ(holder.ToEntity(), first);
    EXPECT_EQ(holder.owner(), first);
    EXPECT_EQ(first->sceneObject, &holder.gameObject());
    EXPECT_EQ(first->transform, &holder.transform());
    // The later record of a class occupies its id; both get the owner.
    EXPECT_EQ(first->GetComponent<BetaComponent>()->value, 2);
    EXPECT_EQ(holder.components[0]->owner(), first);
    // Two records of one class share the single bit of id 1.
    EXPECT_EQ(first->bitset[0], 0b10u);
}

TEST_F(EntityTest, AnEmptyRecordEntryIsRejectedBeforeConversion) {
    game::EntityComponent& holder = holders.Make("hole", AlphaComponent{});
    // Appends a null pointer behind a valid record.
    holder.components.emplace_back();
    EXPECT_THROW(holder.ToEntity(), std::logic_error);
    EXPECT_EQ(holder.owner(), nullptr);
    // The valid record comes before the hole and still has no owner, so the list is checked in
    // full before anything is changed.
    EXPECT_EQ(holder.components[0]->owner(), nullptr);
}

TEST_F(EntityTest, HasComponentsNeedsEveryTargetBit) {
    game::Entity& e = holders.Entity("ab", AlphaComponent{}, BetaComponent{});
    const std::vector<std::uint64_t> empty{0};
    // A target with no bits asks for nothing, so it is met.
    EXPECT_TRUE(e.HasComponents(empty));
    EXPECT_TRUE(e.HasComponents(std::vector<std::uint64_t>{0b11}));
    // The entity has 0b11; the target also asks for bit 2, and one missing bit is enough to fail.
    EXPECT_FALSE(e.HasComponents(std::vector<std::uint64_t>{0b111}));
    EXPECT_FALSE(e.HasComponents(ECSDefinition::GetComponentBitset<GammaComponent>()));
}

TEST_F(EntityTest, CopiedHolderHasDeepCopiedRecordsAndNoEntity) {
    AlphaComponent alpha;
    alpha.value = 7;
    game::EntityComponent& holder = holders.Make("orig", alpha);
    holder.prefabID = 42;
    // Converted before copying, so that there is an owner which the copy must not take over.
    holder.ToEntity();
    game::EntityComponent copy(holder);
    EXPECT_EQ(copy.owner(), nullptr);
    EXPECT_EQ(copy.prefabID, 42);
    ASSERT_EQ(copy.components.size(), 1u);
    EXPECT_NE(copy.components[0].get(), holder.components[0].get());
    EXPECT_EQ(copy.components[0]->owner(), nullptr);
    EXPECT_EQ(static_cast<AlphaComponent*>(copy.components[0].get())->value, 7);
}
