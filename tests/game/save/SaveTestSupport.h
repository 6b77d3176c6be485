/*
 * Gives save tests a private data folder, access to stored fixture texts, and one large SaveData
 * tree with its matching check. A SaveFolder points the global persistent data path at its own
 * directory for as long as it lives, so it has to exist before code under test reads or writes a
 * save. FillFullTree and ExpectFullTree are a pair: a test fills a tree, passes it through
 * whatever it wants to check, and hands the result to the second function. The literals are
 * written out in both, so changing a value in one means changing it in the other.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/PersistentData.h"
#include "game/save/SaveData.h"

namespace zx::test {

// A fresh persistent data folder for one test, removed afterwards.
class SaveFolder {
public:
    // The folder name joins the process id and a counter, so parallel test processes and several
    // folders within one process do not collide. The path set here is global: with two SaveFolder
    // objects alive, the later one decides it, and whichever is destroyed first clears it for
    // both.
    SaveFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zx-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by an earlier run that crashed may carry the
        // same name. It is emptied first, or the test would start with old saves in it.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::PersistentData::SetPath(path_);
    }
    // Copying is ruled out because each object deletes its folder on destruction; a copy would
    // remove it while the other object still used it.
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder() {
        // The global path is cleared before the folder goes, so it does not keep naming a
        // directory that has been deleted.
        engine::PersistentData::SetPath({});
        std::error_code ec;
        // Owner rights are restored first because a folder a test has made read-only could not be
        // emptied. Both calls take an error_code, since an exception leaving a destructor would
        // end the whole test program.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string Fixture(const std::string& name) {
    auto text = engine::Files::ReadAllText(std::filesystem::path(ZX_SOURCE_DIR) / "tests/game/save/fixtures" / name);
    // EXPECT rather than ASSERT, because ASSERT works only in functions that return void. A
    // missing fixture therefore marks the test as failed, but the caller carries on with an empty
    // string.
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or(std::string());
}

using Raw = game::SaveData::DateTimeRaw;

// Every record kind of the tree, with values that differ from the fresh ones and from each other.
inline void FillFullTree(game::SaveData& s) {
    using S = game::SaveData;
    auto& p = s.Player();
    p.set_ID("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    p.set_PlayTime(3725);
    p.set_DiedCount(4);
    // A leap day two seconds before midnight, followed by a logout one second after midnight in
    // the next month; a conversion that shifts time or miscounts February would show up in either.
    p.set_LastLoginDate(Raw(2024, 2, 29, 23, 59, 58));
    p.set_LastLogoutDate(Raw(2024, 3, 1, 0, 0, 1));
    p.set_CurrentLoginDate(Raw(2024, 3, 2, 7, 8, 9));
    // Month 0 and day 0 name no calendar date, so this value comes back unchanged only if the six
    // numbers are kept as they are and not normalised.
    p.set_CurrentLogoutDate(Raw(0, 0, 0, 0, 0, 0));
    p.set_LoginCount(17);
    p.set_LoginCountByDay(6);
    s.Settings().set_SoundEffectVolume(0.1f);
    // A third has no exact binary or short decimal form. The nearest float is about 0.33333334, so
    // text with only six digits, 0.333333, would read back as a different float.
    s.Settings().set_BGMVolume(1.0f / 3.0f);
    s.Settings().set_IsVibrationEnabled(false);
    s.Settings().set_GraphicsQuality(2);
    s.IAP().AddPurchasedNonConsumable({"com.zx.noads", Raw(2023, 12, 31, 23, 0, 0)});
    s.IAP().SetGrants({S::IAPGrantData(S::IAPGrantID::SpeedDrink, Raw(2024, 1, 1, 1, 1, 1), Raw(2024, 1, 2, 2, 2, 2),
                                       Raw(2024, 1, 3, 3, 3, 3)),
                       S::IAPGrantData(S::IAPGrantID::DiamondDaily, Raw(2024, 5, 5, 5, 5, 5),
                                       Raw(2024, 5, 6, 6, 6, 6), Raw(9999, 12, 31, 23, 59, 59))});
    s.Shop().ShopWatchedCountDatas().emplace_back("shop.free-gems", 3, Raw(2024, 4, 4, 4, 4, 4));
    s.Shop().ShopSaleDatas().emplace_back("sale.summer", Raw(2024, 7, 1, 0, 0, 0), Raw(2024, 6, 1, 12, 0, 0));
    s.Ads().set_IsNoAdsForever(true);
    s.Ads().set_DisableAdsUntil(Raw(2025, 1, 1, 0, 0, 0));
    auto& outer = s.GetMapGroupOuterData(std::string("city"));
    outer.set_IsUnlocked(true);
    outer.set_ClearCount(2);
    // The result is ignored on purpose: asking for the group is enough to give it an entry, and
    // ExpectFullTree counts two outer entries with this one last.
    s.GetMapGroupOuterData(std::string("desert"));
    // The enum overload and the string overload of AddTutorial fill two separate lists. The order
    // of the calls matters, because ExpectFullTree compares the whole enum list in sequence.
    s.Tutorial().AddTutorial(S::OneTimeTutorialFixedID::HasShownMapsUIOnce);
    s.Tutorial().AddTutorial(S::OneTimeTutorialFixedID::HasAddedWidget);
    s.Tutorial().AddTutorial(S::OneTimeTutorialFixedID::HasShownShopUIOnce);
    s.Tutorial().AddTutorial(S::OneTimeTutorialFixedID::CanCooldownInterstitial);
    s.Tutorial().AddTutorial(std::string("buff.drop.first"));
    s.Res().emplace_back("money", 123456789);
    s.Res().emplace_back("diamond", 0);
    s.PlayerUpgrades().emplace_back("magnet", 3, 1);
    s.PlayerEXP().Set(7, 250);
    s.Quests().emplace_back("quest.a", 5, true);
    s.Quests().emplace_back("quest.b", 0, false);
    s.QuestsEndgame().Set("quest.end", 9, false);
    s.Collections().emplace_back(42, 2, 11, "{\"cards\":[1,2,\"\\u00e9\"]}");
    s.VehicleFuel().FuelRuntimes().emplace_back(game::VehicleType::Excavator, 150, true);
    // A negative fuel value is kept as it is; ExpectFullTree looks for -3, so clamping to 0 on the
    // way would fail.
    s.VehicleFuel().FuelRuntimes().emplace_back(game::VehicleType::Bulldozer, -3, false);
    s.VehicleFuel().set_IsInfiniteFuelForever(true);
    s.VehicleFuel().set_InfiniteFuelUntil(Raw(2030, 6, 15, 8, 30, 0));
    // The reference is used before the next emplace_back on the same list, which could move the
    // elements and leave it dangling.
    auto& applier = s.BuffAppliers().emplace_back("applier.speed");
    applier.BuffRuntimes().emplace_back("speed", Raw(2024, 8, 8, 8, 8, 8));
    // An applier without buffs must survive as an entry with an empty list, not be dropped.
    s.BuffAppliers().emplace_back("applier.empty");
    s.SetCurrentMapGroupID(std::string("city"));
    // As with the outer data, asking for a group by ID creates its entry. The reference g is last
    // used before the "desert" group is requested, because adding a group might invalidate it.
    auto& g = s.GetMapGroupData(std::string("city"));
    g.Progress().Set(1200);
    g.Upgrades().emplace_back("machineA", 2, 0);
    g.BuildingTransactors().emplace_back("gate", std::vector<S::ResCountData>{{"money", 50}, {"wood", 3}}, false);
    g.BuildingBuilders().emplace_back("house", 0.7f);
    g.Healths().emplace_back("tree", 9);
    // The two cooldowns differ widely in size. 1e-7f would turn into zero if it were written with
    // six fixed decimals.
    g.ResConverters().emplace_back("saw", std::vector<S::ResCountData>{{"log", 2}},
                                   std::vector<S::ResCountData>{{"plank", 4}}, 1.25f, 1e-7f);
    // 3.4028235e38f is the largest finite float; rounding it upwards in text could make it
    // overflow when read.
    g.ResConverterTreasures().emplace_back("chest", std::vector<std::string>{"gem", "coin"}, 3.4028235e38f);
    g.ResKeepers().emplace_back("pile", std::vector<S::ResKeeperItemData>{{"plank", 8, true}});
    g.BranchActivators().emplace_back("branch", std::vector<std::string>{"b1"});
    // IDs of this kind are plain integers and may be negative.
    g.ResDrops().emplace_back(-17, true);
    g.SplitObjs().emplace_back(5, true);
    g.PollutionAreas().emplace_back(6, false);
    g.BuffDropperParkingLots().emplace_back(7, 3);
    s.GetMapGroupData(std::string("desert"));
}

// The values FillFullTree wrote, except the runtime-only lists (empty after a load).
inline void ExpectFullTree(const game::SaveData& s) {
    using S = game::SaveData;
    // The ASSERT lines stop this function before it indexes a list of the wrong size, but they
    // return only from here. The calling test continues after a fatal failure unless it checks for
    // one itself.
    const auto& p = s.Player();
    EXPECT_EQ(p.ID(), "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    EXPECT_EQ(p.PlayTime(), 3725);
    EXPECT_EQ(p.DiedCount(), 4);
    EXPECT_EQ(p.LastLoginDate(), Raw(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(p.LastLogoutDate(), Raw(2024, 3, 1, 0, 0, 1));
    EXPECT_EQ(p.CurrentLoginDate(), Raw(2024, 3, 2, 7, 8, 9));
    EXPECT_EQ(p.CurrentLogoutDate(), Raw(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(p.LoginCount(), 17);
    EXPECT_EQ(p.LoginCountByDay(), 6);
    // Floats are compared for exact equality, not nearness, so a save has to carry enough digits
    // to give back the same bits.
    EXPECT_EQ(s.Settings().SoundEffectVolume(), 0.1f);
    EXPECT_EQ(s.Settings().BGMVolume(), 1.0f / 3.0f);
    EXPECT_FALSE(s.Settings().IsVibrationEnabled());
    EXPECT_EQ(s.Settings().GraphicsQuality(), 2);
    ASSERT_EQ(s.IAP().PurchasedNonConsumables().size(), 1u);
    EXPECT_EQ(s.IAP().PurchasedNonConsumables()[0].ID(), "com.zx.noads");
    EXPECT_EQ(s.IAP().PurchasedNonConsumables()[0].PurchasedDate(), Raw(2023, 12, 31, 23, 0, 0));
    ASSERT_EQ(s.IAP().Grants().size(), 2u);
    EXPECT_EQ(s.IAP().Grants()[0].ID(), S::IAPGrantID::SpeedDrink);
    EXPECT_EQ(s.IAP().Grants()[0].FirstGrantedDate(), Raw(2024, 1, 1, 1, 1, 1));
    EXPECT_EQ(s.IAP().Grants()[0].LastGrantedDate(), Raw(2024, 1, 2, 2, 2, 2));
    EXPECT_EQ(s.IAP().Grants()[0].EndDate(), Raw(2024, 1, 3, 3, 3, 3));
    EXPECT_EQ(s.IAP().Grants()[1].ID(), S::IAPGrantID::DiamondDaily);
    EXPECT_EQ(s.IAP().Grants()[1].EndDate(), Raw(9999, 12, 31, 23, 59, 59));
    ASSERT_EQ(s.Shop().ShopWatchedCountDatas().size(), 1u);
    EXPECT_EQ(s.Shop().ShopWatchedCountDatas()[0].ID(), "shop.free-gems");
    EXPECT_EQ(s.Shop().ShopWatchedCountDatas()[0].WatchedCount(), 3);
    EXPECT_EQ(s.Shop().ShopWatchedCountDatas()[0].LastWatchedDate(), Raw(2024, 4, 4, 4, 4, 4));
    ASSERT_EQ(s.Shop().ShopSaleDatas().size(), 1u);
    EXPECT_EQ(s.Shop().ShopSaleDatas()[0].EndDate(), Raw(2024, 7, 1, 0, 0, 0));
    EXPECT_EQ(s.Shop().ShopSaleDatas()[0].LastStartedDate(), Raw(2024, 6, 1, 12, 0, 0));
    EXPECT_TRUE(s.Ads().IsNoAdsForever());
    EXPECT_EQ(s.Ads().DisableAdsUntil(), Raw(2025, 1, 1, 0, 0, 0));
    ASSERT_EQ(s.MapGroupsOuter().size(), 2u);
    // The IDs are optional, so they are compared with a filled optional; an ID that came back as
    // null fails here instead of being read as an empty text.
    EXPECT_EQ(s.MapGroupsOuter().front().ID(), std::optional<std::string>("city"));
    EXPECT_TRUE(s.MapGroupsOuter().front().IsUnlocked());
    EXPECT_EQ(s.MapGroupsOuter().front().ClearCount(), 2);
    EXPECT_EQ(s.MapGroupsOuter().back().ID(), std::optional<std::string>("desert"));
    EXPECT_EQ(s.Tutorial().OneTimeTutorialFixedIDs(),
              (std::vector<S::OneTimeTutorialFixedID>{
                  S::OneTimeTutorialFixedID::HasShownMapsUIOnce, S::OneTimeTutorialFixedID::HasAddedWidget,
                  S::OneTimeTutorialFixedID::HasShownShopUIOnce, S::OneTimeTutorialFixedID::CanCooldownInterstitial}));
    EXPECT_EQ(s.Tutorial().OneTimeTutorialIDs(), std::vector<std::string>{"buff.drop.first"});
    ASSERT_EQ(s.Res().size(), 2u);
    EXPECT_EQ(s.Res()[0].ID(), "money");
    EXPECT_EQ(s.Res()[0].Count(), 123456789);
    ASSERT_EQ(s.PlayerUpgrades().size(), 1u);
    EXPECT_EQ(s.PlayerUpgrades()[0].SubLevel(), 1);
    EXPECT_EQ(s.PlayerEXP().Level(), 7);
    EXPECT_EQ(s.PlayerEXP().EXP(), 250);
    ASSERT_EQ(s.Quests().size(), 2u);
    EXPECT_EQ(s.Quests()[0].ID(), "quest.a");
    EXPECT_TRUE(s.Quests()[0].IsRewardApplied());
    EXPECT_EQ(s.Quests()[1].ID(), "quest.b");
    EXPECT_EQ(s.QuestsEndgame().ID(), "quest.end");
    EXPECT_EQ(s.QuestsEndgame().CurrentCount(), 9);
    ASSERT_EQ(s.Collections().size(), 1u);
    EXPECT_EQ(s.Collections()[0].ID(), 42);
    EXPECT_EQ(s.Collections()[0].MetaData(), "{\"cards\":[1,2,\"\\u00e9\"]}");
    ASSERT_EQ(s.VehicleFuel().FuelRuntimes().size(), 2u);
    EXPECT_EQ(s.VehicleFuel().FuelRuntimes()[0].VehicleType(), game::VehicleType::Excavator);
    EXPECT_EQ(s.VehicleFuel().FuelRuntimes()[1].CurrentFuel(), -3);
    EXPECT_TRUE(s.VehicleFuel().IsInfiniteFuelForever());
    EXPECT_EQ(s.VehicleFuel().InfiniteFuelUntil(), Raw(2030, 6, 15, 8, 30, 0));
    ASSERT_EQ(s.BuffAppliers().size(), 2u);
    ASSERT_EQ(s.BuffAppliers()[0].BuffRuntimes().size(), 1u);
    EXPECT_EQ(s.BuffAppliers()[0].BuffRuntimes()[0].CategoryID(), "speed");
    EXPECT_EQ(s.BuffAppliers()[0].BuffRuntimes()[0].Until(), Raw(2024, 8, 8, 8, 8, 8));
    EXPECT_TRUE(s.BuffAppliers()[1].BuffRuntimes().empty());
    EXPECT_EQ(s.CurrentMapGroupID(), std::optional<std::string>("city"));
    ASSERT_EQ(s.MapGroups().size(), 2u);
    const auto& g = s.MapGroups().front();
    EXPECT_EQ(g.ID(), std::optional<std::string>("city"));
    EXPECT_EQ(g.Progress().CurrentProgress(), 1200);
    ASSERT_EQ(g.Upgrades().size(), 1u);
    EXPECT_EQ(g.Upgrades()[0].Level(), 2);
    ASSERT_EQ(g.BuildingTransactors().size(), 1u);
    // Index 1 is checked for "wood", which also fixes the order of the prices: "money" was added
    // first.
    ASSERT_EQ(g.BuildingTransactors()[0].PaidPrices().size(), 2u);
    EXPECT_EQ(g.BuildingTransactors()[0].PaidPrices()[1].ID(), "wood");
    EXPECT_EQ(g.BuildingTransactors()[0].PaidPrices()[1].Count(), 3);
    EXPECT_FALSE(g.BuildingTransactors()[0].IsPaid());
    ASSERT_EQ(g.BuildingBuilders().size(), 1u);
    EXPECT_EQ(g.BuildingBuilders()[0].Ratio(), 0.7f);
    ASSERT_EQ(g.ResConverters().size(), 1u);
    EXPECT_EQ(g.ResConverters()[0].CurrentUnconverted()[0].ID(), "log");
    EXPECT_EQ(g.ResConverters()[0].CurrentConverted()[0].Count(), 4);
    EXPECT_EQ(g.ResConverters()[0].ConsumeCooldown(), 1.25f);
    EXPECT_EQ(g.ResConverters()[0].ProduceCooldown(), 1e-7f);
    ASSERT_EQ(g.ResConverterTreasures().size(), 1u);
    EXPECT_EQ(g.ResConverterTreasures()[0].UnconvertedIDs(), (std::vector<std::string>{"gem", "coin"}));
    EXPECT_EQ(g.ResConverterTreasures()[0].Cooldown(), 3.4028235e38f);
    ASSERT_EQ(g.ResKeepers().size(), 1u);
    EXPECT_TRUE(g.ResKeepers()[0].CurrentItems()[0].IsLocked());
    EXPECT_EQ(g.ResKeepers()[0].CurrentItems()[0].Count(), 8);
    ASSERT_EQ(g.ResDrops().size(), 1u);
    EXPECT_EQ(g.ResDrops()[0].ID(), -17);
    EXPECT_TRUE(g.ResDrops()[0].IsCollected());
    EXPECT_TRUE(g.SplitObjs()[0].IsSplit());
    EXPECT_EQ(g.PollutionAreas()[0].ID(), 6);
    EXPECT_FALSE(g.PollutionAreas()[0].IsPolluted());
    EXPECT_EQ(g.BuffDropperParkingLots()[0].CurrentInitialBuffDropIndex(), 3);
    EXPECT_EQ(s.MapGroups().back().ID(), std::optional<std::string>("desert"));
}

}  // namespace zx::test
