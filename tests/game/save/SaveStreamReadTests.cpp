// The store reads a save without building a document first; every text must give what the read
// through a document gives: the same version, model and tree, or the same error.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveFormatError.h"
#include "game/save/SaveJSONUtility.h"
#include "support/HeapCounter.h"

namespace {

using game::SaveData;
using game::SaveDataModel_v3;
using game::SaveDataModel_v3_Converter;
using game::SaveJSONUtility;

// Gives the base text that the cases below edit. It goes through the tree, the converter and
// ToJson, so the patterns searched for in it must match that output character for character.
std::string FullText() {
    SaveData s;
    zx::test::FillFullTree(s);
    SaveDataModel_v3 model;
    SaveDataModel_v3_Converter::ConvertTo(s, model);
    return SaveJSONUtility::ToJson(model);
}

// What a read leaves: the version, the model and the tree as texts, or the error.
struct Outcome {
    // Stays -100 when a read throws before setting it. The version is compared for failed reads as
    // well, so both readers must have got equally far with it.
    int version = -100;
    std::string model;
    std::string tree;
    std::string error;
};

// Runs one reader and turns all it leaves into strings, so that two readers can be compared field
// by field. The prefix on the error keeps exception types apart: the same message thrown as
// another type counts as a difference. After an error, model and tree stay empty, so half-filled
// results are not compared.
template <class ReadFn>
Outcome ReadWith(const std::string& json, ReadFn read) {
    Outcome o;
    SaveData tree;
    SaveDataModel_v3 model;
    try {
        read(json, tree, model, o.version);
    } catch (const game::SaveFormatError& e) {
        o.error = std::string("SaveFormatError: ") + e.what();
        return o;
    } catch (const std::exception& e) {
        o.error = std::string("other: ") + e.what();
        return o;
    }
    o.model = SaveJSONUtility::ToJson(model);
    // The tree is compared through its own conversion to a model, separately from the model the
    // reader filled; a reader that got only one of the two right would show up.
    SaveDataModel_v3 again;
    SaveDataModel_v3_Converter::ConvertTo(tree, again);
    o.tree = SaveJSONUtility::ToJson(again);
    return o;
}

// Changes the first occurrence only. A missing pattern records a failure and returns the text
// unchanged, since calling replace with npos would throw and end the test before the other cases
// ran.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Moves the version behind all other keys: {"version":3,"a":1} becomes {"a":1,"version":3}. The
// pop_back removes the closing brace, so the text must end with it and have nothing after it.
std::string VersionLast(const std::string& full) {
    std::string text = Replaced(full, "{\"version\":3,", "{");
    text.pop_back();
    return text + ",\"version\":3}";
}

TEST(SaveStreamRead, EveryKindOfTextReadsAsThroughADocument) {
    const std::string full = FullText();
    const std::string player = R"("player":{)";
    const std::string ratio = R"("ratio":)";
    const std::string login = R"("loginCount":17)";
    struct Case {
        const char* what;
        std::string json;
        bool reads;  // false: the read fails
    };
    // Most cases make one edit to the full text and leave the rest valid. Where a value is
    // swapped, the old one may be parked under an unknown key: replacing "ratio": by
    // "ratio":7,"x": turns the former ratio into the value of x, so the JSON still parses. Text
    // inserted before the player key lands at the top level of the save.
    const std::vector<Case> cases = {
        {"the store's own text", full, true},
        {"spaces and line breaks", Replaced(Replaced(full, "{\"version\":3,", "\r\n{ \"version\" :\t3 ,\n"), "]}", "] }\n"),
         true},
        {"keys out of order", Replaced(full, login + R"(,"loginCountByDay":6)", R"("loginCountByDay":6,)" + login), true},
        {"version last", VersionLast(full), true},
        {"unknown keys of every type",
         Replaced(full, player, R"("extra":{"a":[1,-2.5e3,"x\"",null,true,false,{}],"b":{"c":[]}},)" + player), true},
        {"a key twice: the document keeps the last value", Replaced(full, login, login + R"(,"loginCount":99)"), true},
        {"short escapes", Replaced(full, R"("id":"3f2504e0)", R"("id":"a\"b\\c\/d\b\f\n\r\t)"), true},
        {"a \\u escape", Replaced(full, R"("id":"3f2504e0)", R"("id":"\u00e9\ud83d\ude00)"), true},
        {"raw UTF-8", Replaced(full, R"("id":"3f2504e0)", "\"id\":\"\xc3\xa9"), true},
        {"broken UTF-8", Replaced(full, R"("id":"3f2504e0)", "\"id\":\"\xc3("), false},
        {"a control character in a text", Replaced(full, R"("id":"3f2504e0)", "\"id\":\"\x01"), false},
        {"a float from an integer", Replaced(full, ratio, ratio + "7,\"x\":"), true},
        {"floats of -0 and with exponents",
         Replaced(Replaced(full, R"("soundEffectVolume":0.1)", R"("soundEffectVolume":-0.0)"),
                  R"("bgmVolume":0.33333334)", R"("bgmVolume":2.5E-1,"x":[-0,1E+2,0.5e-3])"),
         true},
        {"a float that underflows", Replaced(full, R"("bgmVolume":0.33333334)", R"("bgmVolume":1e-400)"), true},
        {"a float from a large unsigned integer",
         Replaced(full, R"("soundEffectVolume":0.1)", R"("soundEffectVolume":18446744073709551615)"), true},
        {"an integer beyond 64 bits in an unknown key", Replaced(full, player, R"("x":123456789012345678901234,)" + player),
         true},
        {"a float beyond single precision", Replaced(full, R"("soundEffectVolume":0.1)", R"("soundEffectVolume":1e39)"),
         false},
        {"a number beyond double in an unknown key", Replaced(full, player, R"("x":1e999,)" + player), false},
        {"an integer with a fraction", Replaced(full, login, R"("loginCount":17.0)"), false},
        {"an integer beyond 32 bits", Replaced(full, login, R"("loginCount":3000000000)"), false},
        {"a leading zero", Replaced(full, login, R"("loginCount":017)"), false},
        {"a text for a number", Replaced(full, login, R"("loginCount":"17")"), false},
        {"null for a date", Replaced(full, R"("lastLoginDate":{"y":2024,"mo":2,"d":29,"h":23,"m":59,"s":58})",
                                     R"("lastLoginDate":null)"),
         false},
        {"a missing date", Replaced(full, R"("lastLoginDate":{"y":2024,"mo":2,"d":29,"h":23,"m":59,"s":58},)", ""),
         true},
        {"a missing list a map group must hold", Replaced(full, R"("splitObjs":[)", R"("splitObjz":[)"), false},
        {"a missing list the document may lack", Replaced(full, R"("res":[)", R"("rez":[)"), true},
        {"a trailing comma", Replaced(full, "]}", "],}"), false},
        {"text after the document", full + " x", false},
        {"a cut document", full.substr(0, full.size() / 2), false},
        {"a byte order mark", "\xef\xbb\xbf" + full, true},
        {"too deep an unknown value",
         Replaced(full, player, "\"x\":" + std::string(150, '[') + std::string(150, ']') + "," + player), false},
        {"no version: version 1", Replaced(full, "{\"version\":3,", "{"), true},
        {"version 2", Replaced(full, "{\"version\":3,", "{\"version\":2,"), true},
        {"version 4", Replaced(full, "{\"version\":3,", "{\"version\":4,"), false},
        {"the empty text", "", false},
        {"a list", "[]", false},
        {"null", "null", false},
        {"the fixture of version 1", zx::test::Fixture("v1.json"), true},
    };
    // These are EXPECT checks, so one differing case does not hide the later ones; c.what names
    // the case in the output.
    for (const auto& c : cases) {
        const Outcome streamed = ReadWith(c.json, SaveJSONUtility::ReadSave);
        const Outcome documented = ReadWith(c.json, SaveJSONUtility::ReadSaveThroughDocument);
        EXPECT_EQ(streamed.error, documented.error) << c.what;
        EXPECT_EQ(streamed.version, documented.version) << c.what;
        EXPECT_EQ(streamed.model, documented.model) << c.what;
        EXPECT_EQ(streamed.tree, documented.tree) << c.what;
        // Equality alone would also hold if both readers failed on a text that should load. This
        // pins the expected result, and checking one reader is enough because the errors were
        // already compared.
        EXPECT_EQ(documented.error.empty(), c.reads) << c.what << ": " << documented.error;
    }
}

// The reason for the streaming read: a large save loads without a node per value.
TEST(SaveStreamRead, ALargeSaveLoadsWithAFractionOfTheDocumentsAllocations) {
    SaveData s;
    zx::test::FillFullTree(s);
    // Adds 20 groups of 50 drops, 1000 in all, so that the cost per value outweighs the fixed cost
    // of a read.
    for (int g = 0; g < 20; ++g) {
        auto& group = s.GetMapGroupData("group-" + std::to_string(g));
        for (int i = 0; i < 50; ++i) group.ResDrops().emplace_back(i, i % 2 == 0);
    }
    SaveDataModel_v3 model;
    SaveDataModel_v3_Converter::ConvertTo(s, model);
    const std::string json = SaveJSONUtility::ToJson(model);

    // The targets are built before the counter starts, so their own construction is not counted.
    // The count is taken before they are destroyed on return.
    auto count = [&json](auto read) {
        SaveData tree;
        SaveDataModel_v3 out;
        int version = 0;
        zx::test::HeapCounter counter;
        read(json, tree, out, version);
        return counter.Count();
    };
    const std::size_t streamed = count(SaveJSONUtility::ReadSave);
    const std::size_t documented = count(SaveJSONUtility::ReadSaveThroughDocument);
    // Makes sure the save is big enough for the ratio below to mean something.
    EXPECT_GT(documented, 2000u);
    // Multiplying avoids the rounding of an integer division. With 2001 counted for the document,
    // 500 for the stream passes (2000 < 2001) and 501 fails (2004).
    EXPECT_LT(streamed * 4, documented) << streamed << " against " << documented;
}

}  // namespace
