/*
 * Checks how saves older than version 3 load through SaveJSONUtility::ReadSave, which fills a
 * tree, a model and a version number from one JSON text. The tests load fixtures, sometimes with
 * the version number edited in the text, then look at the tree and at the model written back as
 * JSON. The reported version can stay that of the older text, while the model is expected in
 * version 3 form, so saves of different versions can be compared as plain strings.
 */
#include <string>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"

namespace {

using game::SaveData;
using game::SaveDataModel_v3;
using game::SaveJSONUtility;
using zx::test::Fixture;
using zx::test::Raw;

struct Loaded {
    SaveData tree;
    SaveDataModel_v3 model;
    // No test expects -100, so a read that leaves the version untouched fails the comparison.
    int version = -100;
};

void Read(const std::string& json, Loaded& out) { SaveJSONUtility::ReadSave(json, out.tree, out.model, out.version); }

TEST(SaveMigration, VersionOneRecordsFollowTheirOwnRules) {
    for (const char* name : {"v1.json", "no-version.json"}) {
        SCOPED_TRACE(name);
        Loaded l;
        ASSERT_NO_THROW(Read(Fixture(name), l));
        EXPECT_EQ(l.version, 1);
        const SaveData& s = l.tree;

        // A wrong size ends the whole test here, because front() and back() on an empty container
        // would be undefined behaviour.
        ASSERT_EQ(s.MapGroupsOuter().size(), 2u);
        EXPECT_TRUE(s.MapGroupsOuter().front().IsUnlocked());
        EXPECT_EQ(s.MapGroupsOuter().front().ClearCount(), 2);
        EXPECT_FALSE(s.MapGroupsOuter().back().IsUnlocked());
        EXPECT_EQ(s.MapGroupsOuter().back().ClearCount(), 0);

        ASSERT_EQ(s.Shop().ShopSaleDatas().size(), 1u);
        // The sale ends up with the same moment as its end and its last start.
        EXPECT_EQ(s.Shop().ShopSaleDatas()[0].EndDate(), Raw(2024, 6, 1, 0, 0, 0));
        EXPECT_EQ(s.Shop().ShopSaleDatas()[0].LastStartedDate(), Raw(2024, 6, 1, 0, 0, 0));

        // The third transactor has no paid prices and still must be unpaid, so an empty list does
        // not count as a finished payment.
        const auto& transactors = s.MapGroups().front().BuildingTransactors();
        ASSERT_EQ(transactors.size(), 3u);
        EXPECT_TRUE(transactors[0].IsPaid());
        EXPECT_EQ(transactors[0].PaidPrices().size(), 1u);
        EXPECT_FALSE(transactors[1].IsPaid());
        EXPECT_FALSE(transactors[2].IsPaid());
        EXPECT_TRUE(transactors[2].PaidPrices().empty());

        // Everything else converts as in version 3.
        EXPECT_EQ(s.Player().ID(), "old-player");
        EXPECT_EQ(s.Player().CurrentLogoutDate(), Raw(2024, 5, 1, 11, 30, 0));
        EXPECT_EQ(s.Settings().BGMVolume(), 0.25f);
        EXPECT_EQ(s.IAP().Grants()[0].ID(), SaveData::IAPGrantID::NoAds);
        EXPECT_EQ(s.VehicleFuel().FuelRuntimes()[0].VehicleType(), game::VehicleType::WreckingBall);
        EXPECT_EQ(s.MapGroups().front().PollutionAreas()[0].ID(), 9);
        EXPECT_EQ(s.MapGroups().front().BuildingBuilders()[0].Ratio(), 0.5f);

        // The store's model is version 3 at once, with the version-3 keys present.
        EXPECT_EQ(l.model.version, 3);
        // The searches below match exact fragments, so they depend on key order and on ToJson
        // writing no spaces.
        std::string json = SaveJSONUtility::ToJson(l.model);
        EXPECT_NE(json.find(R"({"id":"city","isUnlocked":true,"clearCount":2})"), std::string::npos);
        EXPECT_NE(json.find(R"("lastStartedDate":{"y":2024,"mo":6,"d":1,"h":0,"m":0,"s":0})"), std::string::npos);
        EXPECT_NE(json.find(R"({"id":"nothing","paidPrices":[],"isPaid":false})"), std::string::npos);
        EXPECT_EQ(json.find("starCount"), std::string::npos);
    }
}

TEST(SaveMigration, AVersionOneSaleGetsTwoSeparateDates) {
    Loaded l;
    Read(Fixture("v1.json"), l);
    auto& sale = l.tree.Shop().ShopSaleDatas()[0];
    // The sale is a reference into the tree. Moving the start to January must leave the end in
    // June, which would fail if both dates shared one object.
    sale.set_LastStartedDate(Raw(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(sale.EndDate(), Raw(2024, 6, 1, 0, 0, 0));
}

TEST(SaveMigration, VersionTwoReadsExactlyLikeVersionThree) {
    const std::string v2 = Fixture("v2.json");
    std::string v3 = v2;
    // The pattern "version":2 is 11 characters long with its quotes. Should the fixture lack it,
    // find gives npos and replace throws std::out_of_range.
    v3.replace(v3.find(R"("version":2)"), 11, R"("version":3)");
    Loaded a, b;
    Read(v2, a);
    Read(v3, b);
    EXPECT_EQ(a.version, 2);
    EXPECT_EQ(b.version, 3);
    EXPECT_EQ(SaveJSONUtility::ToJson(a.model), SaveJSONUtility::ToJson(b.model));
    // Converting the tree back to a model shows that tree and model hold the same data, not just
    // that the two models agree.
    SaveDataModel_v3 fromTree;
    game::SaveDataModel_v3_Converter::ConvertTo(a.tree, fromTree);
    EXPECT_EQ(SaveJSONUtility::ToJson(fromTree), SaveJSONUtility::ToJson(b.model));
    EXPECT_EQ(a.tree.Settings().SoundEffectVolume(), 0.1f);
    EXPECT_EQ(a.tree.MapGroups().front().ResConverters()[0].ConsumeCooldown(), 0.3f);
    EXPECT_FALSE(a.tree.MapGroups().front().BuildingTransactors()[0].IsPaid());
}

TEST(SaveMigration, OlderVersionsHaveNoGrantedTransactions) {
    for (const char* name : {"v1.json", "v2.json"}) {
        SCOPED_TRACE(name);
        Loaded l;
        ASSERT_NO_THROW(Read(Fixture(name), l));
        EXPECT_TRUE(l.tree.IAP().GrantedTransactions().empty());
        // The key must be absent from the text altogether; an empty list under it would fail too.
        EXPECT_EQ(SaveJSONUtility::ToJson(l.model).find("grantedTransactions"), std::string::npos);
    }
}

TEST(SaveMigration, VersionZeroReadsAsVersionOne) {
    std::string v0 = Fixture("v1.json");
    v0.replace(v0.find(R"("version":1)"), 11, R"("version":0)");
    Loaded l;
    Read(v0, l);
    EXPECT_EQ(l.version, 1);
    EXPECT_TRUE(l.tree.MapGroupsOuter().front().IsUnlocked());
}

}  // namespace
