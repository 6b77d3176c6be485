/*
 * Follows a breakable crate from first touch to saved state. A splitter whose level is high enough
 * breaks it, the crate leaves play and a pooled copy of the fragments appears in its place; some
 * pieces turn into drops, the others fly, stop and shrink until the copy returns to its pool. The
 * first test goes this whole way through physics triggers and then reloads. The second raises
 * OnSplit directly and leaves the dropper out, to look at how a used copy is restored.
 */
#include <gtest/gtest.h>

#include "game/machines/CharacterFixture.h"
#include "game/machines/SplitFragsState.h"
#include "game/progression/QuestKinds.h"

using namespace chartest;

namespace {

class SplitObjTest : public CharacterFixture {
protected:
    // Fragments with five pieces in a ring around the centre; the second has no renderer.
    game::EntityComponent& FragsTemplate() {
        game::EntityComponent& holder = Template("CrateFrags");
        engine::GameObject& root = holder.gameObject();
        engine::GameObject& parent = root.scene()->CreateGameObject("Pieces", &root.transform());
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& piece = root.scene()->CreateGameObject("Piece", &parent.transform());
            // A fifth of a full turn in radians per piece, 72 degrees. Piece 0 sits at (0.3, 0.3,
            // 0) and piece 1 at about (0.09, 0.3, 0.29).
            const float a = static_cast<float>(i) * 1.2566f;
            piece.transform().set_localPosition({0.3f * std::cos(a), 0.3f, 0.3f * std::sin(a)});
            piece.transform().set_localScale({0.5f, 0.5f, 0.5f});
            auto& rb = piece.AddComponent<engine::Rigidbody>();
            // Pieces start at rest: kinematic, without gravity and with the collider off. The test
            // can therefore tell that the break switched them to dynamic and colliding.
            rb.isKinematic = true;
            rb.useGravity = false;
            piece.AddComponent<engine::BoxCollider>().set_enabled(false);
            piece.AddComponent<engine::MeshFilter>();
            if (i != 1) piece.AddComponent<engine::MeshRenderer>();
        }
        auto frags = std::make_unique<game::SplitFragsComponent>();
        frags->fragsParent = &parent.transform();
        frags->force = 2.0f;
        holder.components.emplace_back(std::move(frags));
        return holder;
    }
    // The scene's dynamic dropper, whose drops copy a piece's mesh.
    void MakeDropper() {
        game::EntityComponent& drop = Template("DynamicDrop");
        // This one is an engine component on the object itself, while the drop record goes into
        // the holder's list. That is why the test reads it through sceneObject and not through the
        // entity.
        drop.gameObject().AddComponent<game::DynamicResDrop>();
        auto record = std::make_unique<game::ResDropComponent>();
        record->item = money;
        drop.components.emplace_back(std::move(record));
        engine::GameObject& go = activeScene().CreateGameObject("Dropper");
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto dropper = std::make_unique<game::DynamicResDropperComponent>();
        dropper->dynamicPropPrefab = &drop;
        holder.components.emplace_back(std::move(dropper));
        Initialize(holder);
    }
    // The id is what the saved broken flag is matched by, so crates in one scene need different
    // ids and a rebuilt crate needs its old one. The fragments appear at the crate's own
    // transform.
    game::SplitObjComponent* MakeCrate(game::EntityComponent* frags, int id, engine::Vector3 at) {
        engine::GameObject& go = activeScene().CreateGameObject("Crate");
        go.transform().set_position(at);
        go.AddComponent<engine::BoxCollider>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::SplitObjComponent>();
        record->id = id;
        // Levels count from 0 but are shown from 1: this crate asks for "Lv 2" and gives way after
        // one increment of 1.
        record->level = 1;
        record->fragsPrefab = frags;
        record->fragsReferenceTransform = &go.transform();
        holder.components.emplace_back(std::move(record));
        return Initialize(holder)->GetComponent<game::SplitObjComponent>();
    }
    // Also sets player, which Touch moves, so it has to run before the first Touch. The reach is a
    // child of the player's object and travels with it.
    game::SplitterComponent* MakeSplitter() {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        go.transform().set_position({0, 0, -20});
        player = &go;
        engine::GameObject& reach = activeScene().CreateGameObject("Reach", &go.transform());
        auto& col = reach.AddComponent<engine::SphereCollider>();
        col.isTrigger = true;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::SplitterComponent>();
        record->colliderProxy = &reach.AddComponent<game::ColliderTriggerProxy>();
        holder.components.emplace_back(std::move(record));
        return Initialize(holder)->GetComponent<game::SplitterComponent>();
    }
    // Steps once far away before moving in. Without that, a second Touch at the same place would
    // find the overlap still going on and cause no new enter.
    void Touch(engine::Vector3 at) {
        player->transform().set_position({0, 0, -20});
        Step(1, 0.02f);
        player->transform().set_position(at);
        Step(1, 0.02f);
    }
    // Lists drops in the order the entity manager visits them, which the first test relies on when
    // it pairs drops[0] with piece 0. The templates are not set up as entities and do not show up
    // here.
    std::vector<game::Entity*> Drops() {
        std::vector<game::Entity*> out;
        master->entityManager->Foreach<game::ResDropComponentGroup>(
            [&out](game::ResDropComponentGroup& g) { out.push_back(g.entity); });
        return out;
    }
    engine::GameObject* player = nullptr;
};

TEST_F(SplitObjTest, AReachingSplitterBreaksTheCrateIntoFlyingShrinkingPiecesAndDrops) {
    MakeDropper();
    game::EntityComponent& fragsTemplate = FragsTemplate();
    game::SplitObjComponent* crate = MakeCrate(&fragsTemplate, 7, {3, 0, 0});
    game::SplitObjComponent* other = MakeCrate(&fragsTemplate, 8, {-3, 0, 0});
    game::SplitterComponent* splitter = MakeSplitter();
    // Both crates are 3 away from the origin, so only the tie rule decides.
    EXPECT_EQ(bus->GetNearestSplitObj({0, 0, 0}), crate) << "equally near: the earlier one";

    Touch({3, 0, 0});
    EXPECT_EQ(probe->bubbles.back().text, "BREAKABLE");
    // Before this the splitter is not active and the crate only says that it can be broken. Now
    // its level is compared, and level 0 is still too low.
    bus->OnActivateSplitter(splitter);
    Touch({3, 0, 0});
    EXPECT_EQ(probe->bubbles.back().text, "Lv 2") << "the level that breaks it";
    EXPECT_TRUE(crate->owner()->inPlay());
    bus->OnAddSplitterLevelIncrement(splitter, 1, 1);
    Touch({3, 0, 0});
    ASSERT_TRUE(crate->isSplit);
    EXPECT_FALSE(crate->owner()->inPlay());
    EXPECT_EQ(probe->crumbles, 1);
    // Asked from the very spot of the broken crate, with the other one 6 away, so distance alone
    // would pick the wrong one.
    EXPECT_EQ(bus->GetNearestSplitObj({3, 0, 0}), other) << "a broken crate is no guide target";
    game::Quest_AnySplitObjSplitted quest;
    engine::Transform* guide = nullptr;
    EXPECT_TRUE(quest.TryGetTutorialVisualAidTarget(bus, {3, 0, 0}, guide));
    EXPECT_EQ(guide, other->owner()->transform);

    game::SplitFragsComponent* frags = nullptr;
    master->entityManager->Foreach<game::SplitFragsComponentGroup>(
        [&frags](game::SplitFragsComponentGroup& g) { frags = g.data1; });
    ASSERT_NE(frags, nullptr);
    EXPECT_EQ(frags->owner()->transform->position(), engine::Vector3(3, 0, 0));
    ASSERT_EQ(frags->fragsCache.size(), 5u);
    // This counts pieces tried, not drops made: pieces 0 to 3 are tried, piece 1 has no renderer,
    // and three drops result.
    EXPECT_EQ(frags->spawnDynamicResDropCount, 4);
    // The first four pieces but the one without a renderer became drops in their place.
    const std::vector<game::Entity*> drops = Drops();
    ASSERT_EQ(drops.size(), 3u);
    for (int i : {0, 2, 3}) EXPECT_FALSE(frags->fragsCache[static_cast<size_t>(i)].IsShowing()) << i;
    for (int i : {1, 4}) EXPECT_TRUE(frags->fragsCache[static_cast<size_t>(i)].IsShowing()) << i;
    EXPECT_EQ(drops[0]->transform->position(), frags->fragsCache[0].Transform()->position());
    // The drop's scale is 1 although the piece it replaces has a local scale of 0.5.
    EXPECT_EQ(drops[0]->sceneObject->GetComponent<game::DynamicResDrop>()->CachedInitialScale, engine::Vector3::one());

    // The showing pieces fly apart, dynamic and colliding, for 3 s.
    engine::Transform* flying = frags->fragsCache[4].Transform();
    // The reference point is the centre of the ring, the crate's position raised by the pieces'
    // height of 0.3, so a piece starts about 0.3 from it.
    const float startDistance = engine::Vector3::Distance(flying->position(), {3, 0.3f, 0});
    EXPECT_FALSE(frags->fragsCache[4].Rigidbody()->isKinematic);
    EXPECT_TRUE(frags->fragsCache[4].Collider()->enabled());
    Step(100, 0.02f);
    EXPECT_GT(engine::Vector3::Distance(flying->position(), {3, 0.3f, 0}), startDistance + 0.5f);
    // Together with the 100 steps before, this makes 149 steps or 2.98 s, just short of the 3 s
    // flight, so the pieces must still have their full size.
    Step(49, 0.02f);
    EXPECT_NE(dynamic_cast<game::SplitFragsState::State_Split*>(frags->currentState.get()), nullptr);
    EXPECT_EQ(flying->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    // Then they stop, go kinematic and shrink away over 0.2 s, and the copy goes back to its pool.
    Step(3, 0.02f);
    ASSERT_NE(dynamic_cast<game::SplitFragsState::State_Shrink*>(frags->currentState.get()), nullptr);
    EXPECT_TRUE(frags->fragsCache[4].Rigidbody()->isKinematic);
    EXPECT_FALSE(frags->fragsCache[4].Collider()->enabled());
    const float early = flying->localScale().x;
    Step(4, 0.02f);
    EXPECT_LT(flying->localScale().x, early);
    EXPECT_LT(early, 0.5f);
    // With the 4 steps before, 14 steps or 0.28 s pass after the shrink was first seen, enough for
    // its 0.2 s and the return to the pool.
    Step(10, 0.02f);
    EXPECT_FALSE(frags->owner()->inPlay());
    // Still readable because the copy was pooled and not destroyed. Its pieces stay this small
    // until the copy is taken again.
    EXPECT_NEAR(flying->localScale().x, 0.0f, 1e-3f);

    // The broken flag is saved and taken back at the next start: the crate leaves play at set-up
    // with no fragments and no sound; the other one stands.
    Reload();
    // The scene is built anew, and nothing made before the reload is used again. Crates 7 and 8
    // get their old ids so that the saved flags find them.
    MakeDropper();
    game::EntityComponent& again = FragsTemplate();
    game::SplitObjComponent* reloaded = MakeCrate(&again, 7, {3, 0, 0});
    game::SplitObjComponent* standing = MakeCrate(&again, 8, {-3, 0, 0});
    EXPECT_TRUE(reloaded->isSplit);
    EXPECT_FALSE(reloaded->owner()->inPlay());
    EXPECT_FALSE(standing->isSplit);
    EXPECT_TRUE(standing->owner()->inPlay());
    // The count is 0 and not 1 because the reload brought a new probe, so a sound played at set-up
    // would show up here.
    EXPECT_EQ(probe->crumbles, 0);
    EXPECT_EQ(Drops().size(), 0u);
    const auto& saved = save->GetCurrentMapGroupData().SplitObjs();
    // The standing crate has an entry too, with its flag unset.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].ID() == 7 && saved[0].IsSplit());
    EXPECT_TRUE(saved[1].ID() == 8 && !saved[1].IsSplit());
}

TEST_F(SplitObjTest, APooledFragmentsCopyRestoresItsPiecesAndWithoutADropperEveryPieceFlies) {
    game::EntityComponent& fragsTemplate = FragsTemplate();
    game::SplitObjComponent* first = MakeCrate(&fragsTemplate, 1, {3, 0, 0});
    game::SplitObjComponent* second = MakeCrate(&fragsTemplate, 2, {-3, 0, 0});
    // Raised on the bus directly, so neither touch nor splitter level plays a part.
    bus->OnSplit(first);
    game::SplitFragsComponent* frags = nullptr;
    master->entityManager->Foreach<game::SplitFragsComponentGroup>(
        [&frags](game::SplitFragsComponentGroup& g) { frags = g.data1; });
    ASSERT_NE(frags, nullptr);
    for (const auto& piece : frags->fragsCache) EXPECT_TRUE(piece.IsShowing());
    EXPECT_TRUE(Drops().empty());
    // 200 steps are 4 s, longer than the 3 s flight and 0.2 s shrink together, so the copy is back
    // in its pool.
    Step(200, 0.02f);
    ASSERT_FALSE(frags->owner()->inPlay());

    bus->OnSplit(second);
    // The pointer still refers to the first crate's copy, so seeing it in play shows that the pool
    // handed out that one.
    EXPECT_TRUE(frags->owner()->inPlay()) << "the same copy, taken again";
    EXPECT_EQ(frags->owner()->transform->position(), engine::Vector3(-3, 0, 0));
    for (const auto& piece : frags->fragsCache) {
        // No step has run since the split, so the pieces have not moved yet and must sit exactly
        // at their starting places, with the scale back from about 0 to 0.5.
        EXPECT_EQ(piece.Transform()->localPosition(), piece.InitialPos());
        EXPECT_EQ(piece.Transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    }
}

}  // namespace
