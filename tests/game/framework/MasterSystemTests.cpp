/*
 * Checks that the master system wires its systems, runs their phases and tears them down in
 * creation order. Small probe systems write each call to a log shared with the fixture, and the
 * update interfaces they implement decide which of the master's lists they join. Tests build a
 * master with Make, clear the set-up entries from the log where these would be in the way, and
 * compare the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/MasterSystem.h"
#include "game/save/SaveData.h"
#include "tests/game/framework/Holders.h"
#include "tests/game/framework/TestRecords.h"

namespace {

using Log = std::vector<std::string>;

class Probe : public game::AGameSystem {
public:
    Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void SetupEvents() override {
        // Wired before its own SetupEvents, and the bus already carries earlier systems' fields.
        EXPECT_EQ(gameEvent, masterSystem->gameEvent.get());
        EXPECT_EQ(entityManager, masterSystem->entityManager.get());
        // The sign tells whether a system set up earlier has already filled the bus field, which
        // makes the order of wiring visible in the log.
        log_.push_back(name_ + ".setup" + (gameEvent->OnHideAllFullscreenUIs ? "+" : "-"));
    }
    void Load(game::SaveData&) override { log_.push_back(name_ + ".load"); }
    void Save(game::SaveData&) override { log_.push_back(name_ + ".save"); }
    void StartGame() override { log_.push_back(name_ + ".start"); }
    void OnDestroy() override { log_.push_back(name_ + ".destroy"); }

protected:
    std::string name_;
    // Refers to the fixture's log, which outlives the masters created inside the tests.
    Log& log_;
};

// Fills a bus field during set-up. It logs first, so its own entry still shows a minus and the
// plus appears with the next system.
class Owner : public Probe {
public:
    using Probe::Probe;
    void SetupEvents() override {
        Probe::SetupEvents();
        gameEvent->OnHideAllFullscreenUIs = [] {};
    }
};

class Updater : public Probe, public game::IUpdateSystem {
public:
    using Probe::Probe;
    // The time step is cut to a whole number, so 2.0 gives update2.
    void OnUpdate(float dt) override { log_.push_back(name_ + ".update" + std::to_string(static_cast<int>(dt))); }
};

class Both : public Probe, public game::IUpdateSystem, public game::IFixedUpdateSystem, public game::ILateUpdateSystem {
public:
    using Probe::Probe;
    void OnUpdate(float) override { log_.push_back(name_ + ".update"); }
    void OnFixedUpdate(float) override { log_.push_back(name_ + ".fixed"); }
    void OnLateUpdate(float) override { log_.push_back(name_ + ".late"); }
};

// Needs several steps per phase: three before the update and two after it. The start calls reset
// the shared counter; without that, the post phase would begin at 3 and never equal 2.
class Pre : public Probe, public game::IPreUpdateSystem, public game::IPostUpdateSystem {
public:
    using Probe::Probe;
    void StartPreUpdate() override { steps_ = 0; log_.push_back(name_ + ".prestart"); }
    void OnPreUpdate(float) override { log_.push_back(name_ + ".pre" + std::to_string(++steps_)); }
    bool IsFinishedPreUpdate() override { return steps_ == 3; }
    void StarPostUpdate() override { steps_ = 0; log_.push_back(name_ + ".poststart"); }
    void OnPostUpdate(float) override { log_.push_back(name_ + ".post" + std::to_string(++steps_)); }
    bool IsFinishedPostUpdate() override { return steps_ == 2; }

private:
    int steps_ = 0;
};

class MasterSystemTest : public ::testing::Test {
protected:
    void SetUp() override { fwtest::InitTestDefinition(); }

    // The fold appends the systems in argument order, which is the creation order the tests rely
    // on.
    template <class... S>
    std::unique_ptr<game::MasterSystem> Make(std::unique_ptr<S>... systems) {
        std::vector<std::unique_ptr<game::AGameSystem>> list;
        (list.push_back(std::move(systems)), ...);
        return std::make_unique<game::MasterSystem>(std::move(list));
    }
    template <class S>
    std::unique_ptr<S> New(std::string name) {
        return std::make_unique<S>(std::move(name), log);
    }

    Log log;
};

TEST_F(MasterSystemTest, WiringAndSetupEventsAlternateInCreationOrder) {
    auto master = Make(New<Probe>("a"), New<Owner>("b"), New<Updater>("c"));
    // The second system sets the field after logging, so the third is the first to see it.
    EXPECT_EQ(log, (Log{"a.setup-", "b.setup-", "c.setup+"}));
    EXPECT_TRUE(master->gameEvent->OnInitializeEntity);
    EXPECT_EQ(master->systemsCount, 3);
    // Of the three, one implements IUpdateSystem.
    EXPECT_EQ(master->updateSystemCount, 1);
    EXPECT_EQ(master->fixedUpdateSystemCount, 0);
}

TEST_F(MasterSystemTest, PhasesReachTheirListsInCreationOrder) {
    auto master = Make(New<Updater>("u1"), New<Probe>("plain"), New<Both>("both"), New<Updater>("u2"));
    log.clear();
    master->OnUpdate(2.0f);
    master->OnFixedUpdate(0.02f);
    master->OnLateUpdate(0.1f);
    // The plain probe appears in none of these phases, since it implements no update interface.
    EXPECT_EQ(log, (Log{"u1.update2", "both.update", "u2.update2", "both.fixed", "both.late"}));

    log.clear();
    game::SaveData save;
    master->Load(save);
    master->StartGame();
    master->Save(save);
    // These calls belong to the base class, so the plain probe takes part too.
    EXPECT_EQ(log, (Log{"u1.load", "plain.load", "both.load", "u2.load", "u1.start", "plain.start", "both.start",
                        "u2.start", "u1.save", "plain.save", "both.save", "u2.save"}));
}

TEST_F(MasterSystemTest, PreAndPostUpdateRunToCompletionAroundTheUpdateList) {
    auto master = Make(New<Updater>("u"), New<Pre>("p"));
    EXPECT_EQ(master->longPreUpdateNumbers, 1);
    EXPECT_EQ(master->longUpdateNumbers, 1);
    log.clear();
    master->OnUpdate(1.0f);
    // One OnUpdate call repeats the steps until the system reports that it is finished. The pre
    // steps come before the update of a system created earlier, so phases take precedence over
    // creation order.
    EXPECT_EQ(log, (Log{"p.prestart", "p.pre1", "p.pre2", "p.pre3", "u.update1", "p.poststart", "p.post1", "p.post2"}));
}

TEST_F(MasterSystemTest, DestructorDestroysEverySystemOnceThenEmptiesTheChunks) {
    auto master = Make(New<Probe>("a"), New<Updater>("b"), New<Both>("c"));
    fwtest::Holders holders;
    // Puts an entity into play so that there is a group for the teardown to clear.
    master->gameEvent->OnInitializeEntity(&holders.Entity("e", fwtest::AlphaComponent{}));
    game::EntityManager* manager = master->entityManager.get();
    ASSERT_EQ(manager->GetEntityNumbers<fwtest::AlphaComponentGroup>(), 1);
    log.clear();
    master->Destructor();
    EXPECT_TRUE(manager->ChunkOf<fwtest::AlphaComponentGroup>().GroupCount() == 0u);
    // The third system is in several phase lists but is destroyed once, because the teardown goes
    // by the list of systems.
    EXPECT_EQ(log, (Log{"a.destroy", "b.destroy", "c.destroy"}));
    EXPECT_TRUE(master->systems.empty());
    EXPECT_EQ(master->gameEvent, nullptr);
    // With the lists emptied, further updates call nothing, and the log stays at three entries.
    master->OnUpdate(1.0f);
    master->OnFixedUpdate(1.0f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MasterSystemTest, AddedSystemsAreWiredAndRemovedOnesLeaveEveryList) {
    auto master = Make(New<Updater>("u"));
    auto both = New<Both>("both");
    // Ownership moves to the master below; the raw pointer is kept to find the system again.
    Both* added = both.get();
    log.clear();
    master->AddSystem(std::move(both));
    // Adding wires the system and calls its SetupEvents at once. The minus is there because no
    // system in this master fills the field.
    EXPECT_EQ(log, Log{"both.setup-"});
    EXPECT_EQ(added->gameEvent, master->gameEvent.get());
    master->OnUpdate(1.0f);
    master->OnFixedUpdate(1.0f);
    EXPECT_EQ(log, (Log{"both.setup-", "u.update1", "both.update", "both.fixed"}));

    // Removal hands ownership back to the caller, which keeps the pointer usable for the second
    // attempt.
    std::unique_ptr<game::AGameSystem> removed = master->RemoveSystem(added);
    EXPECT_EQ(removed.get(), added);
    // The system is no longer listed, so the call returns null.
    EXPECT_EQ(master->RemoveSystem(added), nullptr);
    log.clear();
    master->OnUpdate(1.0f);
    master->OnFixedUpdate(1.0f);
    master->OnLateUpdate(1.0f);
    // The removed system had joined the update, fixed and late lists, and none of them may still
    // call it.
    EXPECT_EQ(log, Log{"u.update1"});
    EXPECT_EQ(master->systemsCount, 1);
    EXPECT_EQ(master->fixedUpdateSystemCount, 0);
}

}  // namespace
