/*
 * Pins down the exact text a save tree is written as, and which texts are accepted or refused when
 * read back. Most tests pass a SaveData through the converter into a version 3 model and on to
 * JSON with Write, bring text back with Read, and then compare field values or whole strings.
 * Damaged inputs start from a filled document with one place changed or erased, so a failure
 * points at that place. The last test converts a tree once, then edits the model directly and
 * compares text written through a cache with text written without one.
 */
#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "engine/io/Json.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveFormatError.h"
#include "game/save/SaveJSONUtility.h"

namespace {

using game::SaveData;
using game::SaveDataModel_v3;
using game::SaveDataModel_v3_Converter;
using game::SaveJSONUtility;
using zx::test::Raw;

std::string Write(const SaveData& s) {
    // The model is a new local on each call, so nothing left from an earlier write can reach the
    // text. Comparing two results of Write therefore compares the two trees alone.
    SaveDataModel_v3 model;
    SaveDataModel_v3_Converter::ConvertTo(s, model);
    return SaveJSONUtility::ToJson(model);
}

// Reads a document the way the store does; returns the version it was read as.
int Read(const std::string& json, SaveData& s) {
    SaveDataModel_v3 model;
    // No test expects -100, so a read that returned without setting the version could not be
    // mistaken for one that found version 3. An exception from the read passes straight through to
    // the caller.
    int version = -100;
    SaveJSONUtility::ReadSave(json, s, model, version);
    return version;
}

// The text form of the "not set" date, which is the value of Raw::Inactive. The hour is 1, not 0,
// so a date at midnight on the same day is a different value.
constexpr const char* kNotSet = R"({"y":1900,"mo":1,"d":1,"h":1,"m":0,"s":0})";

// Compares the whole string, so key order, spacing and default values are all fixed, even where a
// JSON parser would see no difference. Some defaults are not zero: loginCountByDay starts at 1 and
// graphicsQuality at -1.
TEST(SaveFormat, FirstSaveOfAFreshTreeWritesEveryKeyInOrder) {
    SaveData s;
    // Kept as a std::string because + needs a string object on one side; two raw literals cannot
    // be added to each other.
    std::string d = kNotSet;
    std::string expected =
        R"({"version":3,"player":{"id":"","playTime":0,"diedCount":0,"lastLoginDate":)" + d +
        R"(,"lastLogoutDate":)" + d + R"(,"currentLoginDate":)" + d + R"(,"currentLogoutDate":)" + d +
        R"(,"loginCount":0,"loginCountByDay":1},"settings":{"soundEffectVolume":0.8,"bgmVolume":0.8,)"
        R"("isVibrationEnabled":true,"graphicsQuality":-1},"iap":{"purchasedNonConsumables":[],"grants":[]},)"
        R"("shop":{"shopWatchedCountDatas":[],"shopSaleDatas":[]},"ads":{"isNoAdsForever":false,"disableAdsUntil":)" +
        d +
        R"(},"mapGroupsOuter":[],"tutorial":{"oneTimeTutorialFixedIDs":[],"oneTimeTutorialIDs":[]},"res":[],)"
        R"("playerUpgrades":[],"playerEXP":{"level":0,"exp":0},"quests":[],)"
        R"("questsEndgame":{"id":"","currentCount":0,"isRewardApplied":false},"collections":[],)"
        R"("vehicleFuel":{"fuelRuntimes":[],"infiniteFuelUntil":)" +
        d + R"(,"isInfiniteFuelForever":false},"buffAppliers":[],"currentMapGroupID":"","mapGroups":[]})";
    EXPECT_EQ(Write(s), expected);
}

TEST(SaveFormat, GrantedTransactionsFollowTheGrantsOnlyWhenThereAreAny) {
    SaveData s;
    s.IAP().AddGrantedTransaction("GPA.1");
    s.IAP().AddGrantedTransaction("GPA.2");
    // The repeat neither adds an entry nor moves the first one to the back, so the list stays
    // GPA.1, GPA.2.
    s.IAP().AddGrantedTransaction("GPA.1");
    const std::string json = Write(s);
    EXPECT_NE(json.find(R"("iap":{"purchasedNonConsumables":[],"grants":[],"grantedTransactions":["GPA.1","GPA.2"]},)"),
              std::string::npos)
        << json;
    SaveData loaded;
    EXPECT_EQ(Read(json, loaded), 3);
    EXPECT_EQ(loaded.IAP().GrantedTransactions(), (std::vector<std::string>{"GPA.1", "GPA.2"}));
    // The second write must give the same bytes, which shows that both the entries and their order
    // came through the read.
    EXPECT_EQ(Write(loaded), json);

    // A file without the key (every save before the ledger) reads as no transactions and is
    // written back without it.
    SaveData empty;
    const std::string plain = Write(empty);
    EXPECT_EQ(plain.find("grantedTransactions"), std::string::npos);
    SaveData reread;
    Read(plain, reread);
    EXPECT_TRUE(reread.IAP().GrantedTransactions().empty());
    EXPECT_EQ(Write(reread), plain);

    // A repeated id in a hand-edited file is kept once; an id that is not text fails the read.
    std::string doubled = json;
    // The search text takes in the closing bracket, so it finds the last entry of the list. It is
    // 8 characters long with its quotes and bracket, and the replacement has the same shape,
    // leaving the list as GPA.1 twice.
    doubled.replace(doubled.find(R"("GPA.2"])"), 8, R"("GPA.1"])");
    SaveData once;
    Read(doubled, once);
    EXPECT_EQ(once.IAP().GrantedTransactions(), (std::vector<std::string>{"GPA.1"}));
    std::string bad = json;
    // Cuts the same 8 characters but puts a bare number in their place, so the list holds one text
    // and one 7. The whole read fails; the bad entry is not just skipped.
    bad.replace(bad.find(R"("GPA.2"])"), 8, "7]");
    SaveData refused;
    EXPECT_THROW(Read(bad, refused), game::SaveFormatError);
}

TEST(SaveFormat, TheLedgerKeepsTheLatestEntries) {
    SaveData s;
    const std::size_t cap = SaveData::IAPData::kMaxGrantedTransactions;
    // Adds T0 up to T(cap + 43), which is 44 more than fit. The oldest 44, T0 to T43, must be
    // dropped, leaving T44 at the front and T(cap + 43) at the back.
    for (std::size_t i = 0; i < cap + 44; ++i) s.IAP().AddGrantedTransaction("T" + std::to_string(i));
    const auto& ids = s.IAP().GrantedTransactions();
    // An assert rather than an expect, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(ids.size(), cap);
    EXPECT_EQ(ids.front(), "T44");
    EXPECT_EQ(ids.back(), "T" + std::to_string(cap + 43));
    EXPECT_FALSE(s.IAP().HasGrantedTransaction("T43"));
    EXPECT_TRUE(s.IAP().HasGrantedTransaction("T44"));

    // A longer list in a file is cut to the latest ones as it is read.
    nlohmann::ordered_json doc;
    ASSERT_TRUE(engine::JsonParse(Write(SaveData{}), doc));
    // A tree without transactions writes no such key, so the first access creates a null and
    // push_back turns it into an array. With F0 to F(cap + 1) in the file, the two oldest are cut
    // and F2 comes first.
    for (std::size_t i = 0; i < cap + 2; ++i) doc["iap"]["grantedTransactions"].push_back("F" + std::to_string(i));
    SaveData loaded;
    Read(engine::JsonDumpCompact(doc), loaded);
    ASSERT_EQ(loaded.IAP().GrantedTransactions().size(), cap);
    EXPECT_EQ(loaded.IAP().GrantedTransactions().front(), "F2");
}

TEST(SaveFormat, MapGroupsUseShortKeysAndLeaveOutRuntimeOnlyLists) {
    SaveData s;
    // Asking for an id the tree does not hold adds a group with that id; the expected text below
    // has it as the single entry of mapGroups.
    auto& g = s.GetMapGroupData(std::string("g"));
    g.ResDrops().emplace_back(1, true);
    g.SplitObjs().emplace_back(2, false);
    g.PollutionAreas().emplace_back(3, true);
    // This list and the branch activators get an entry so that their absence from the text means
    // they are left out. A list that is merely empty is still written, as upgrades is below.
    g.Healths().emplace_back("h", 1);
    g.BranchActivators().emplace_back("b", std::vector<std::string>{"x"});
    g.BuildingTransactors().emplace_back("t", std::vector<SaveData::ResCountData>{{"m", 1}}, true);
    std::string json = Write(s);
    // The expected text runs to the closing brace of the document, so it also fixes mapGroups as
    // the last key. Short keys stand for the index and the flag: i and c in resDrops, i and s in
    // splitObjs, i and p in pollutionAreas.
    EXPECT_NE(json.find(R"("mapGroups":[{"id":"g","progress":{"currentProgress":0},"upgrades":[],)"
                        R"("buildingTransactors":[{"id":"t","paidPrices":[{"id":"m","count":1}],"isPaid":true}],)"
                        R"("buildingBuilders":[],"resConverters":[],"resConverterTreasures":[],"resKeepers":[],)"
                        R"("resDrops":[{"i":1,"c":true}],"splitObjs":[{"i":2,"s":false}],)"
                        R"("pollutionAreas":[{"i":3,"p":true}],"buffDropperParkingLots":[]}]})"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find("healths"), std::string::npos);
    EXPECT_EQ(json.find("branchActivators"), std::string::npos);
}

// Goes from tree to text, back to a tree and to text again. Checking values alone would miss a
// field that both directions drop; ExpectFullTree and the byte comparison are used together for
// that reason.
TEST(SaveFormat, FullTreeRoundTripsAndRewritesIdenticalBytes) {
    SaveData original;
    zx::test::FillFullTree(original);
    SaveDataModel_v3 model;
    SaveDataModel_v3_Converter::ConvertTo(original, model);
    const std::string first = SaveJSONUtility::ToJson(model);
    // The store reuses its model from save to save; a second save must not carry anything over.
    SaveDataModel_v3_Converter::ConvertTo(original, model);
    EXPECT_EQ(SaveJSONUtility::ToJson(model), first);

    SaveData loaded;
    EXPECT_EQ(Read(first, loaded), 3);
    zx::test::ExpectFullTree(loaded);
    // These two lists have no key in the text, so a loaded group has nothing to fill them from.
    for (const auto& g : loaded.MapGroups()) {
        EXPECT_TRUE(g.Healths().empty());
        EXPECT_TRUE(g.BranchActivators().empty());
    }
    EXPECT_EQ(Write(loaded), first);
}

TEST(SaveFormat, FloatsAreWrittenShortAndReadBackExactly) {
    // Picks values at the edges of the float format. 16777217 is 2^24 + 1, which a float cannot
    // hold, so the entry is really 16777216; 1e-45f becomes the smallest subnormal, and -0.0f
    // differs from 0.0f only in its sign bit.
    const float values[] = {0.1f, 0.8f, 0.7f, 1.0f / 3.0f, 1e-7f, 123456.79f, 16777217.0f, FLT_MAX, FLT_MIN,
                            1e-45f, -0.0f, -2.5f, 0.0f};
    for (float f : values) {
        SaveData s;
        s.Settings().set_BGMVolume(f);
        std::string json = Write(s);
        SaveData back;
        Read(json, back);
        float got = back.Settings().BGMVolume();
        // Compares bytes because == treats 0.0f and -0.0f as equal and would let a lost sign pass.
        EXPECT_EQ(std::memcmp(&got, &f, sizeof f), 0) << f << " in " << json;
        EXPECT_EQ(Write(back), json);
    }
    SaveData s;
    s.Settings().set_BGMVolume(0.1f);
    // Widened to double, 0.1f would print as 0.10000000149011612. The text must instead be a short
    // one that still reads back as the same float.
    EXPECT_NE(Write(s).find(R"("bgmVolume":0.1,)"), std::string::npos);
}

TEST(SaveFormat, NonFiniteFloatsAreWrittenAsZeroAndTheFileReadsBack) {
    // JSON has no form for them, and a bare "nan" or "inf" would make the whole file unreadable.
    for (float f : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        SaveData s;
        s.Settings().set_BGMVolume(f);
        auto& g = s.GetMapGroupData(std::string("g"));
        // The bad value also goes into records inside a map group, so the rule is checked for
        // nested floats as well as for a setting at the top.
        g.BuildingBuilders().emplace_back("b", f);
        g.ResConverters().emplace_back("c", std::vector<SaveData::ResCountData>{},
                                       std::vector<SaveData::ResCountData>{}, f, f);
        g.ResConverterTreasures().emplace_back("t", std::vector<std::string>{}, f);
        const std::string json = Write(s);
        // Each search text includes the character after the number. Without it, 0.0 would also
        // match the start of a longer number such as 0.05.
        for (const char* key : {R"("bgmVolume":0.0,)", R"("ratio":0.0})", R"("consumeCooldown":0.0,)",
                                R"("produceCooldown":0.0})", R"("cooldown":0.0})"})
            EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
        SaveData back;
        // Stops the test if the text cannot be read, since the lines below index into lists that
        // would then be empty.
        ASSERT_NO_THROW(Read(json, back)) << json;
        EXPECT_EQ(back.Settings().BGMVolume(), 0.0f);
        EXPECT_EQ(back.MapGroups().front().ResConverters()[0].ProduceCooldown(), 0.0f);
        EXPECT_EQ(Write(back), json);
    }
}

TEST(SaveFormat, RepeatedTutorialFlagsAreReadOnce) {
    std::string json = Write(SaveData());
    const std::string empty = R"("tutorial":{"oneTimeTutorialFixedIDs":[],"oneTimeTutorialIDs":[]})";
    // Swaps the empty tutorial record of a fresh save for one with repeats. The first occurrence
    // keeps its place and later ones are dropped, without sorting: 408, 11, 408, 407 becomes 408,
    // 11, 407.
    json.replace(json.find(empty), empty.size(),
                 R"("tutorial":{"oneTimeTutorialFixedIDs":[408,11,408,407],"oneTimeTutorialIDs":["a","b","a"]})");
    SaveData s;
    Read(json, s);
    using F = SaveData::OneTimeTutorialFixedID;
    EXPECT_EQ(s.Tutorial().OneTimeTutorialFixedIDs(),
              (std::vector<F>{F::HasShownMapsUIOnce, F::HasAddedWidget, F::HasShownShopUIOnce}));
    EXPECT_EQ(s.Tutorial().OneTimeTutorialIDs(), (std::vector<std::string>{"a", "b"}));
    // Writing the tree again gives the shortened lists, so the repeats disappear from the file at
    // the next save.
    EXPECT_NE(Write(s).find(R"("oneTimeTutorialFixedIDs":[408,11,407],"oneTimeTutorialIDs":["a","b"])"),
              std::string::npos);
}

TEST(SaveFormat, AbsentValuesReadAsDocumented) {
    // No player dates, no top-level lists, a map group without progress, a collection without
    // metadata, records without their inner lists, and keys the model does not know.
    const std::string d = R"({"y":2024,"mo":1,"d":1,"h":0,"m":0,"s":0})";
    // The required records are present but empty, and the map group still carries its ten lists,
    // because leaving one out would fail the read. The two dates outside the player record are
    // given for the same reason: they have no fallback, unlike the player's own dates.
    const std::string json = R"({"version":3,"unknown":{"x":[1]},"player":{"id":"p","playTime":5},)"
                             R"("settings":{},"iap":{},"shop":{},"tutorial":{},"playerEXP":{},"questsEndgame":{},)"
                             R"("ads":{"disableAdsUntil":)" + d + R"(},"vehicleFuel":{"fuelRuntimes":[],)"
                             R"("infiniteFuelUntil":)" + d + R"(},"collections":[{"id":1,"level":2,"count":3}],)"
                             R"("mapGroups":[{"id":"g","upgrades":[],"buildingTransactors":[{"id":"t","isPaid":true}],)"
                             R"("buildingBuilders":[],"resConverters":[{"id":"c"}],"resConverterTreasures":[{"id":"r"}],)"
                             R"("resKeepers":[{"id":"k","extra":0}],"resDrops":[],"splitObjs":[],"pollutionAreas":[],)"
                             R"("buffDropperParkingLots":[]}]})";
    SaveData s;
    ASSERT_NO_THROW(Read(json, s));
    EXPECT_EQ(s.Player().ID(), "p");
    EXPECT_EQ(s.Player().PlayTime(), 5);
    // A missing count takes the default of a fresh tree, which is 1 here and not 0.
    EXPECT_EQ(s.Player().LoginCountByDay(), 1);
    EXPECT_EQ(s.Player().LastLoginDate(), Raw::Inactive);
    EXPECT_EQ(s.Player().CurrentLogoutDate(), Raw::Inactive);
    EXPECT_TRUE(s.Res().empty());
    EXPECT_TRUE(s.IAP().Grants().empty());
    // The size is asserted before the entry is used, because indexing an empty vector is
    // undefined.
    ASSERT_EQ(s.Collections().size(), 1u);
    EXPECT_EQ(s.Collections()[0].MetaData(), "");
    ASSERT_EQ(s.MapGroups().size(), 1u);
    const auto& g = s.MapGroups().front();
    EXPECT_EQ(g.Progress().CurrentProgress(), 0);
    EXPECT_TRUE(g.BuildingTransactors()[0].PaidPrices().empty());
    EXPECT_TRUE(g.BuildingTransactors()[0].IsPaid());
    EXPECT_TRUE(g.ResConverters()[0].CurrentUnconverted().empty());
    EXPECT_TRUE(g.ResConverterTreasures()[0].UnconvertedIDs().empty());
    EXPECT_TRUE(g.ResKeepers()[0].CurrentItems().empty());
    // The missing key gives an optional that holds an empty text, not an optional without a value.
    // Code that only tests has_value() will therefore see an id.
    EXPECT_EQ(s.CurrentMapGroupID(), std::optional<std::string>(""));
}

TEST(SaveFormat, AfterAReadThePlayerDatesAreSeparateValues) {
    SaveData written;
    zx::test::FillFullTree(written);
    // Both dates get the same value, so a read that let them share one object would still look
    // right until one of them is changed.
    written.Player().set_LastLoginDate(Raw(2020, 1, 1, 0, 0, 0));
    written.Player().set_LastLogoutDate(Raw(2020, 1, 1, 0, 0, 0));
    SaveData s;
    Read(Write(written), s);
    s.Player().set_LastLoginDate(Raw(2021, 5, 5, 5, 5, 5));
    EXPECT_EQ(s.Player().LastLogoutDate(), Raw(2020, 1, 1, 0, 0, 0));
    // Fixes the constant to the date that kNotSet spells out, so the two cannot drift apart
    // unnoticed.
    EXPECT_EQ(Raw::Inactive, Raw(1900, 1, 1, 1, 0, 0));
}

// A valid document with one entry in every list, to break one value at a time.
nlohmann::ordered_json FullDocument() {
    SaveData s;
    zx::test::FillFullTree(s);
    // An ordered_json keeps the keys in the order of the text. A later test relies on this when it
    // compares dump() with Write byte for byte; a plain json would sort the keys.
    return nlohmann::ordered_json::parse(Write(s));
}

TEST(SaveFormat, ValuesNoConsumerCanTakeFailTheRead) {
    using J = nlohmann::ordered_json;
    // One value to break: a JSON pointer to the place and what to put there.
    struct Case {
        const char* pointer;
        J value;
    };
    // Several entries lie one step past a limit: hour 24, second 60, year 10000, and 2147483648,
    // one more than a 32-bit int holds. 1e39 is above FLT_MAX, about 3.4e38. The others have the
    // wrong type, and no conversion is made: "5" is not taken as 5, nor 1 as true.
    const Case cases[] = {
        {"/player/lastLoginDate/d", 30},                   // 2024-02-30
        {"/player/currentLoginDate/mo", 13},
        {"/player/currentLoginDate/h", 24},
        {"/player/currentLoginDate/m", -1},
        {"/player/lastLogoutDate/y", -5},
        {"/player/lastLogoutDate/y", 10000},
        {"/iap/grants/0/endDate/s", 60},
        {"/shop/shopSaleDatas/0/lastStartedDate/d", 0},
        {"/buffAppliers/0/buffRuntimes/0/until/mo", 0},
        {"/ads/disableAdsUntil/d", 32},
        {"/player/playTime", 2147483648LL},
        {"/player/playTime", 1.5},
        {"/player/playTime", "5"},
        {"/player/id", 5},
        {"/settings/bgmVolume", 1e39},
        {"/settings/bgmVolume", nullptr},
        {"/settings/isVibrationEnabled", 1},
        {"/res", J::object()},
        {"/res", nullptr},
        {"/mapGroups/0/resDrops/0/c", "true"},
        {"/player/lastLoginDate", nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from a whole document, so an error left by an earlier case cannot be
        // what makes this one throw.
        J doc = FullDocument();
        doc[J::json_pointer(c.pointer)] = c.value;
        SaveData s;
        EXPECT_THROW(Read(doc.dump(), s), game::SaveFormatError) << c.pointer << " = " << c.value.dump();
    }
    // A date, record or list the file must hold but lacks.
    for (const char* pointer :
         {"/iap/grants/0/endDate", "/ads/disableAdsUntil", "/vehicleFuel/infiniteFuelUntil",
          "/buffAppliers/0/buffRuntimes/0/until", "/shop/shopSaleDatas/0/endDate", "/player", "/settings", "/iap",
          "/shop", "/ads", "/tutorial", "/playerEXP", "/questsEndgame", "/vehicleFuel", "/vehicleFuel/fuelRuntimes",
          "/buffAppliers/0/buffRuntimes", "/mapGroups/0/upgrades", "/mapGroups/0/buildingTransactors",
          "/mapGroups/0/buildingBuilders", "/mapGroups/0/resConverters", "/mapGroups/0/resConverterTreasures",
          "/mapGroups/0/resKeepers", "/mapGroups/0/resDrops", "/mapGroups/0/splitObjs",
          "/mapGroups/0/pollutionAreas", "/mapGroups/0/buffDropperParkingLots"}) {
        // Only the version number changes, not the shape of the document. This holds the reading
        // of versions 1 and 2 to the same required keys as version 3.
        for (int version : {1, 2, 3}) {
            J doc = FullDocument();
            doc["version"] = version;
            J::json_pointer p(pointer);
            // Splits the pointer into the holder and the last key: /iap/grants/0/endDate becomes
            // the first grant and endDate. For /player the parent pointer is empty, which means
            // the document itself.
            doc[p.parent_pointer()].erase(p.back());
            SaveData s;
            EXPECT_THROW(Read(doc.dump(), s), game::SaveFormatError) << pointer << " in version " << version;
        }
    }
    // The error says what is missing and where.
    J doc = FullDocument();
    doc["mapGroups"][0].erase("resDrops");
    SaveData s;
    try {
        Read(doc.dump(), s);
        // Reached only if the read does not throw. Without it the test would pass with the message
        // never checked.
        ADD_FAILURE() << "read";
    } catch (const game::SaveFormatError& e) {
        // The path starts at $ for the document and gives list positions in brackets, so the
        // message leads to one record even among many map groups.
        EXPECT_STREQ(e.what(), "$.mapGroups[0].resDrops: the list is missing");
    }
}

TEST(SaveFormat, NegativeCountsPassThroughBothConversions) {
    using J = nlohmann::ordered_json;
    const char* pointers[] = {"/player/playTime",
                              "/player/diedCount",
                              "/player/loginCount",
                              "/player/loginCountByDay",
                              "/res/0/count",
                              "/mapGroupsOuter/0/clearCount",
                              "/shop/shopWatchedCountDatas/0/watchedCount",
                              "/mapGroups/0/resKeepers/0/currentItems/0/count",
                              "/mapGroups/0/buildingTransactors/0/paidPrices/0/count",
                              "/mapGroups/0/resConverters/0/currentUnconverted/0/count",
                              "/mapGroups/0/resConverters/0/currentConverted/0/count",
                              "/mapGroups/0/progress/currentProgress",
                              "/collections/0/count",
                              "/quests/0/currentCount",
                              "/questsEndgame/currentCount",
                              "/playerEXP/exp",
                              "/vehicleFuel/fuelRuntimes/0/currentFuel"};
    J doc = FullDocument();
    int value = -1;
    // Gives each place its own number, counting down from -1, so a value that ends up in the wrong
    // field is noticed. The order of the pointers decides the expected values below: res is fifth
    // and gets -5, the keeper item eighth and gets -8.
    for (const char* pointer : pointers) doc[J::json_pointer(pointer)] = value--;
    const std::string text = doc.dump();
    SaveData s;
    ASSERT_NO_THROW(Read(text, s));
    EXPECT_EQ(s.Player().PlayTime(), -1);
    EXPECT_EQ(s.Res()[0].Count(), -5);
    EXPECT_EQ(s.MapGroups().front().ResKeepers()[0].CurrentItems()[0].Count(), -8);
    // The whole text must come back unchanged, which covers the places that have no check of their
    // own here.
    EXPECT_EQ(Write(s), text);
    // Also through a version-1 file.
    doc["version"] = 1;
    // With isUnlocked gone, the flag cannot come from the file. For an entry with a clear count of
    // -6 the result has to be false.
    for (auto& outer : doc["mapGroupsOuter"]) outer.erase("isUnlocked");
    SaveData v1;
    ASSERT_NO_THROW(Read(doc.dump(), v1));
    EXPECT_EQ(v1.MapGroupsOuter().front().ClearCount(), -6);
    EXPECT_FALSE(v1.MapGroupsOuter().front().IsUnlocked());
    EXPECT_EQ(v1.Quests()[0].CurrentCount(), -14);
}

TEST(SaveFormat, SpecialDatesAndLimitsAreAccepted) {
    using J = nlohmann::ordered_json;
    J doc = FullDocument();
    // Year 0 reads as "now" whatever the other fields hold.
    doc["player"]["lastLoginDate"] = J{{"y", 0}, {"mo", 99}, {"d", -4}, {"h", 0}, {"m", 0}, {"s", 0}};
    // 2024 is a leap year, so 29 February exists, while 30 February is refused in the test above.
    // The time is the last second a day can have.
    doc["player"]["lastLogoutDate"] = J{{"y", 2024}, {"mo", 2}, {"d", 29}, {"h", 23}, {"m", 59}, {"s", 59}};
    // The largest 32-bit int is still accepted; one more fails the read.
    doc["res"][0]["count"] = 2147483647;
    doc["mapGroups"][0]["upgrades"][0]["level"] = -1;
    SaveData s;
    ASSERT_NO_THROW(Read(doc.dump(), s));
    // The odd month and day are kept as they stand, not cleaned up or replaced by the current time
    // during the read. With a year other than 0, a month of 13 is already refused.
    EXPECT_EQ(s.Player().LastLoginDate(), Raw(0, 99, -4, 0, 0, 0));
    EXPECT_EQ(s.Res()[0].Count(), 2147483647);
}

TEST(SaveFormat, VersionProbe) {
    struct Case {
        const char* json;
        int version;
    };
    // The probe answers 0 instead of throwing when it finds no whole number under version, so "3"
    // in quotes gives 0. A number too large for an int is held at 2147483647 rather than wrapping
    // to some other version.
    const Case cases[] = {
        {"", 0},
        {"{}", 0},
        {R"({"version":2})", 2},
        {R"({"a":1,"version":-1})", -1},
        {R"({"version":7,"player":{}})", 7},
        {R"({"version":99999999999})", 2147483647},
        {"not json", 0},
        {"[3]", 0},
        {R"({"version":"3"})", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveJSONUtility::GetVersionFromJson(c.json), c.version) << c.json;
}

}  // namespace

namespace {

TEST(SaveFormatStrings, TextsAreEscapedAsTheEngineWriterEscapesThem) {
    std::vector<std::string> texts = {"", "plain", "quote \" and back\\slash", "\x7f", "caf\xC3\xA9",
                                      "\xF0\x9F\x98\x80 \xEF\xBF\xBF \xE2\x82\xAC", "{\"cards\":[1,\"\\u00e9\"]}",
                                      // not UTF-8: a lone continuation, an overlong form, a surrogate,
                                      // a byte that never starts a character, a cut-off sequence
                                      "a\x80z", "\xC0\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xE2\x82"};
    // Covers the control characters 0x00 to 0x1F. Each is appended as a single char, because a C
    // string would end at the zero byte and lose what follows.
    for (int c = 0; c < 0x20; ++c) texts.push_back(std::string("<") + static_cast<char>(c) + ">");
    for (const std::string& text : texts) {
        // PrintToString escapes the raw bytes, so a failure message stays readable for texts with
        // control characters or broken UTF-8.
        SCOPED_TRACE(testing::PrintToString(text));
        game::SaveDataModel_v3 model;
        // Sets the text in the model directly, so only the JSON writer is tested and not the
        // conversion from the tree.
        model.player.id = text;
        const std::string json = game::SaveJSONUtility::ToJson(model);
        // The expected form comes from the engine's writer at run time, so the two writers are
        // held to each other and not to a fixed table. That includes whatever the engine's writer
        // puts in place of bytes that are not UTF-8.
        EXPECT_NE(json.find("\"player\":{\"id\":" + engine::JsonDumpCompact(nlohmann::ordered_json(text)) + ","),
                  std::string::npos)
            << json.substr(0, 80);
    }
}

}  // namespace

// The cached text must be the plain text after any change, or a save would leave the change off
// the disk: each step changes one place (a root entry, one record deep in one map group, a zero's
// sign, a list's length, the groups' number and order, a change undone) and the text written
// through the cache is compared with a fresh write of the same model.
TEST(SaveFormat, TheTextCacheWritesWhatAFreshWriteWritesAfterEveryChange) {
    SaveData s;
    zx::test::FillFullTree(s);
    SaveDataModel_v3 m;
    SaveDataModel_v3_Converter::ConvertTo(s, m);
    // Three copies of the filled group.
    const auto filled = std::find_if(m.mapGroups.begin(), m.mapGroups.end(),
                                     [](const SaveDataModel_v3::MapGroupData& g) { return !g.resKeepers.empty(); });
    ASSERT_NE(filled, m.mapGroups.end());
    // Copies the group into a temporary first. The iterator points into the vector being refilled,
    // and assign must not be given a reference to one of its own elements.
    m.mapGroups.assign(3, SaveDataModel_v3::MapGroupData(*filled));
    // Different ids make the groups tell apart in the text; with three equal groups, a swap would
    // change nothing.
    for (std::size_t i = 0; i < m.mapGroups.size(); ++i) m.mapGroups[i].id = "group-" + std::to_string(i);
    // The steps index these lists without checking, so an empty one has to stop the test here.
    ASSERT_FALSE(m.mapGroups[1].resKeepers.empty());
    ASSERT_FALSE(m.mapGroups[1].resKeepers[0].currentItems.empty());
    ASSERT_FALSE(m.mapGroups[2].resConverters.empty());
    ASSERT_FALSE(m.mapGroups[1].resConverterTreasures.empty());

    using Change = void (*)(SaveDataModel_v3&);
    // The steps build on each other, so their order matters. The groups go from 0, 1, 2 to 0, 1,
    // 2, 3, then 2, 1, 0, 3 after the swap, 1, 0, 3 after the removal, 0, 1, 3 after the second
    // swap, and none at the end.
    const std::pair<const char*, Change> steps[] = {
        {"nothing", [](SaveDataModel_v3&) {}},
        {"the play time", [](SaveDataModel_v3& x) { x.player.playTime += 1; }},
        {"a volume", [](SaveDataModel_v3& x) { x.settings.bgmVolume = 0.25f; }},
        {"a keeper item of the middle group",
         [](SaveDataModel_v3& x) { x.mapGroups[1].resKeepers[0].currentItems[0].count += 1; }},
        {"a keeper item's lock", [](SaveDataModel_v3& x) {
             auto& item = x.mapGroups[1].resKeepers[0].currentItems[0];
             item.isLocked = !item.isLocked;
         }},
        {"a cooldown to zero", [](SaveDataModel_v3& x) { x.mapGroups[2].resConverters[0].consumeCooldown = 0.0f; }},
        {"the zero's sign", [](SaveDataModel_v3& x) { x.mapGroups[2].resConverters[0].consumeCooldown = -0.0f; }},
        {"a letter moved between neighbouring texts", [](SaveDataModel_v3& x) {
             // The same bytes one after the other: only the lengths tell the two lists apart.
             x.mapGroups[1].resConverterTreasures[0].unconvertedIDs = {"gem", "coin"};
         }},
        {"the letter moved back", [](SaveDataModel_v3& x) {
             // "gem" with "coin" and "ge" with "mcoin" both join to gemcoin. A cache that looked
             // only at the joined bytes would see no change and reuse the old text.
             x.mapGroups[1].resConverterTreasures[0].unconvertedIDs = {"ge", "mcoin"};
         }},
        {"a text needing escapes", [](SaveDataModel_v3& x) { x.currentMapGroupID = "line\nbreak \"quoted\""; }},
        {"a list emptied", [](SaveDataModel_v3& x) { x.mapGroups[0].resDrops.clear(); }},
        {"a group added", [](SaveDataModel_v3& x) {
             x.mapGroups.push_back(x.mapGroups[0]);
             x.mapGroups.back().id = "group-3";
         }},
        {"groups swapped", [](SaveDataModel_v3& x) { std::swap(x.mapGroups[0], x.mapGroups[2]); }},
        {"the first group removed", [](SaveDataModel_v3& x) { x.mapGroups.erase(x.mapGroups.begin()); }},
        {"the swap undone", [](SaveDataModel_v3& x) { std::swap(x.mapGroups[1], x.mapGroups[0]); }},
        {"every group removed", [](SaveDataModel_v3& x) { x.mapGroups.clear(); }},
    };
    // One cache and one output string serve all the steps, so text kept from an earlier step is
    // there to be reused wrongly. A new cache per step would test nothing.
    SaveJSONUtility::TextCache cache;
    std::string cached;
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change(m);
        SaveJSONUtility::ToJson(m, cached, cache);
        // Stops at the first difference, because the steps after it would start from a cache
        // already known to be wrong.
        ASSERT_EQ(cached, SaveJSONUtility::ToJson(m));
        // A second write with nothing changed copies every part.
        SaveJSONUtility::ToJson(m, cached, cache);
        ASSERT_EQ(cached, SaveJSONUtility::ToJson(m));
    }
}
