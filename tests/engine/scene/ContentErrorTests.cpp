/*
 * Writes small JSON files into a temporary content folder, loads them through Content and checks
 * either the resulting objects or the text of the ContentError. The types at the top are
 * registered so that the JSON can name them and set their fields, and their shapes provoke
 * particular errors. Two tables drive the bulk of the checks: one pairs broken scenes with pieces
 * of the expected message, the other pairs single numbers with a verdict. A message names the file
 * relative to the content folder, then the place in it as a path from $, then what was expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/TextAsset.h"
#include "engine/scene/Content.h"
#include "support/TempContent.h"

namespace zx::test {

struct CtData : engine::Asset {
    int n = 0;
};
// Lists the class, its registered base and the fields that JSON may set. A key outside the
// registered fields is an error, as the "sped" row shows.
ZX_REGISTER(CtData, ZX_BASES(engine::Asset), n);

// A valid asset of a class unrelated to CtData, used where a CtData is asked for.
struct CtOther : engine::Asset {
    int m = 0;
};
ZX_REGISTER(CtOther, ZX_BASES(engine::Asset), m);

// One field for each kind of value the scene rows use: a plain number, a reference to an object
// and a pointer to a shared asset.
class CtProbe : public engine::Behaviour {
public:
    int speed = 0;
    engine::Ref<engine::GameObject> target;
    CtData* data = nullptr;
};
ZX_REGISTER(CtProbe, ZX_BASES(engine::Behaviour), speed, target, data);

// An asset whose Asset part does not start the object, and one registered through its own base.
struct CtMixin {
    virtual ~CtMixin() = default;
    // Gives the first base some size, so that the Asset part begins further inside the object. A
    // field written from the wrong base address could land in here, and a test checks that pad[0]
    // is still 0.
    double pad[3] = {};
};
struct CtMixed : CtMixin, engine::Asset {
    int n = 0;
};
ZX_REGISTER(CtMixed, ZX_BASES(engine::Asset), n);

// n comes from CtData and extra from here, so one JSON object has to fill fields registered at two
// levels.
struct CtDerived : CtData {
    int extra = 0;
};
ZX_REGISTER(CtDerived, ZX_BASES(CtData), extra);

// The gap at 2 is deliberate: 2 lies between the smallest and the largest value and must still be
// refused.
enum class CtMode { A = 0, B = 1, D = 3 };
ZX_ENUM_VALUES(CtMode, A, B, D);
// The valid numbers are the sums of these bits, 0 to 7. Zero is accepted though no enumerator has
// it, and 8 is a bit that no flag owns.
enum class CtFlags : std::uint8_t { One = 1, Two = 2, Four = 4 };
ZX_ENUM_FLAGS(CtFlags, One, Two, Four);

class CtNumbers : public engine::Behaviour {
public:
    int i = 0;
    std::uint8_t u8 = 0;
    std::uint64_t u64 = 0;
    std::int64_t i64 = 0;
    float f = 0;
    double d = 0;
    engine::Vector3 v;
    CtMode mode = CtMode::A;
    CtFlags flags = CtFlags::One;
    int count = 0;
    float wait = 0;
    std::vector<int> counts;
};
ZX_REGISTER(CtNumbers, ZX_BASES(engine::Behaviour), i, u8, u64, i64, f, d, v, mode, flags, count, wait, counts);
// Marks fields that must not be negative, on top of the range of their type. For a vector the rule
// applies to each element, and the error names the index. The field i is left out and takes
// negative values.
ZX_NON_NEGATIVE(CtNumbers, count, wait, counts);

struct CtNamed : engine::Asset {
    std::string id;
};
ZX_REGISTER(CtNamed, ZX_BASES(engine::Asset), id);
// Makes id a claim: loading a second CtNamed with an id already taken fails.
ZX_UNIQUE_ID(CtNamed, id);

}  // namespace zx::test

namespace {

using namespace engine;

// The fragments are searched for one by one in the message, so a row fixes the parts that matter
// and leaves the wording between them free.
struct Row {
    const char* name;
    const char* scene;
    std::vector<std::string> fragments;
};

// Indices in the paths count from 0, so components[1] is the second component. A fault inside a
// prefab is reported against the prefab's own file, with a path that starts at its root. The layer
// 4294967304 is 2^32 + 8: cut down to 32 bits it would be 8, a valid layer, so the range has to be
// checked before the value is narrowed.
const Row kRows[] = {
    {"not JSON", R"({"objects": [)", {"content/scenes/Bad.json", "not valid JSON", "line 1"}},
    {"integer given a string",
     R"({"objects": [{"name": "A", "components": [{"type": "CtProbe"}, {"type": "CtProbe", "speed": "fast"}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[1].speed", "expected an integer", "\"fast\""}},
    {"unknown field", R"({"objects": [{"components": [{"type": "CtProbe", "sped": 1}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].sped", "no field \"sped\" in class CtProbe"}},
    {"unknown component class", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].type", "expected a registered class name", "Nope"}},
    {"bad $ref path",
     R"({"objects": [{"name": "A", "components": [{"type": "CtProbe", "target": {"$ref": "A/Missing"}}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].target", "no object \"A/Missing\""}},
    {"missing prefab", R"({"objects": [{"name": "A"}, {"prefab": "ghost"}]})",
     {"content/scenes/Bad.json", "$.objects[1].prefab", "ghost"}},
    {"missing prefab in a reference",
     R"({"objects": [{"components": [{"type": "CtProbe", "target": {"$prefab": "ghost"}}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].target", "ghost"}},
    {"wrong asset class",
     R"({"objects": [{"components": [{"type": "CtProbe", "data": {"$asset": "other/thing"}}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].data", "expected an asset of the field's class"}},
    {"missing asset", R"({"objects": [{"components": [{"type": "CtProbe", "data": {"$asset": "items/none"}}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].components[0].data", "items/none"}},
    {"field of a child",
     R"({"objects": [{"children": [{"components": [{"type": "CtProbe", "speed": 1.5}]}]}]})",
     {"content/scenes/Bad.json", "$.objects[0].children[0].components[0].speed", "expected an integer"}},
    {"transform value", R"({"objects": [{"transform": {"position": [1, 2]}}]})",
     {"content/scenes/Bad.json", "$.objects[0].transform.position", "expected [x, y, z]"}},
    {"unknown object key", R"({"objects": [{"colour": 1}]})",
     {"content/scenes/Bad.json", "$.objects[0].colour", "one of name, active"}},
    {"bad field inside a prefab", R"({"objects": [{"prefab": "broken"}]})",
     {"content/prefabs/broken.json", "$.components[0].speed", "expected an integer"}},
    {"two children of one name on a reference's path",
     R"({"objects": [{"name": "A", "children": [{"name": "Kid"}, {"name": "Kid"}]},
                     {"components": [{"type": "CtProbe", "target": {"$ref": "A/Kid"}}]}]})",
     {"$.objects[1].components[0].target", "two children named \"Kid\" under \"A\""}},
    {"two roots of one name on a reference's path",
     R"({"objects": [{"name": "A"}, {"name": "A", "components": [{"type": "CtProbe", "target": {"$ref": "A"}}]}]})",
     {"$.objects[1].components[0].target", "two objects named \"A\" at the top of this file"}},
    {"layer past 32 bits", R"({"objects": [{"layer": 4294967304}]})", {"$.objects[0].layer", "expected a layer 0-31"}},
};

// One CtNumbers field of a scene object, and what the loader says of the value.
struct NumberRow {
    const char* field;
    // Raw JSON text and not a C++ number, so that the loader sees exactly these digits.
    const char* value;
    const char* expected;  // nullptr: accepted
};

// Many values would turn into valid ones if they were narrowed first: for a 32-bit int 4294967304
// becomes 8, for u8 256 becomes 0, and 4294967296 as a mode becomes 0, which is A. A number with a
// fraction part is accepted for an integer when that part is zero, so 3.0 passes and 2.5 does not.
// The largest float is about 3.4028e38, which puts 3.4e38 inside and -3.5e38 outside.
const NumberRow kNumberRows[] = {
    {"i", "18446744073709551615", "expected an integer from -2147483648 to 2147483647"},
    {"i", "4294967304", "expected an integer from -2147483648 to 2147483647"},
    {"i", "-2147483649", "expected an integer from -2147483648 to 2147483647"},
    {"i", "1e300", "expected an integer from -2147483648 to 2147483647"},
    {"i", "2147483648.0", "expected an integer from -2147483648 to 2147483647"},
    {"i", "2.5", "expected an integer,"},
    {"i", "-2147483648", nullptr},
    {"i", "3.0", nullptr},
    {"u8", "256", "expected an integer from 0 to 255"},
    {"u8", "-1", "expected an integer from 0 to 255"},
    {"u64", "18446744073709551615", nullptr},
    {"u64", "18446744073709551616.0", "expected an integer from 0 to 18446744073709551615"},
    {"i64", "9223372036854775808", "expected an integer from -9223372036854775808 to 9223372036854775807"},
    {"i64", "9223372036854775807", nullptr},
    {"f", "1e300", "expected a number in the range of a float"},
    {"f", "-3.5e38", "expected a number in the range of a float"},
    {"f", "3.4e38", nullptr},
    {"d", "1e300", nullptr},
    {"v", "[0, 1e39, 0]", "$.objects[0].components[0].v[1]: expected a number in the range of a float"},
    {"mode", "2", "expected one of the values 0, 1, 3"},
    {"mode", "4294967296", "expected an enumeration number"},
    {"mode", "3", nullptr},
    {"flags", "8", "expected a sum of the flags 1, 2, 4"},
    {"flags", "7", nullptr},
    {"flags", "0", nullptr},
    {"count", "-1", "expected a count or duration of 0 or more, got number -1"},
    {"count", "0", nullptr},
    {"wait", "-0.5", "expected a count or duration of 0 or more"},
    {"counts", "[1, 2, -3]", "$.objects[0].components[0].counts[2]: expected a count or duration of 0 or more"},
    {"counts", "[0, 5]", nullptr},
};

class ContentErrors : public zx::test::EngineFixture {
protected:
    zx::test::TempContent content;
    void SetUp() override {
        // The string in speed is the fault that the "bad field inside a prefab" row expects. The
        // file lies in the folder for the other tests too and does not disturb scenes that do not
        // use it.
        content.Write("prefabs/broken.json", R"({"name": "B", "components": [{"type": "CtProbe", "speed": "x"}]})");
        content.Write("assets/items/gold.json", R"({"type": "CtData", "n": 1})");
        content.Write("assets/other/thing.json", R"({"type": "CtOther"})");
        Boot([](Scene&) {});
    }
};

TEST_F(ContentErrors, EachNamesTheFileThePathAndWhatWasExpected) {
    for (const auto& row : kRows) {
        content.Write("scenes/Bad.json", row.scene);
        // A new scene for each row, so that objects built before an error do not carry over into
        // the next row.
        Scene probe("Bad", -1, false);
        try {
            Content::BuildScene(probe, "Bad");
            // Reached only if the build did not throw; the failure is recorded and the loop goes
            // on with the next row.
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ContentError& e) {
            std::string text = e.what();
            for (const auto& f : row.fragments) EXPECT_NE(text.find(f), std::string::npos) << row.name << ": " << text;
            // The full path of the temporary folder must not show up in the message, only the part
            // from "content/" on.
            EXPECT_EQ(text.find(content.base().string()), std::string::npos) << row.name << ": not relative: " << text;
        }
    }
}

TEST_F(ContentErrors, NumbersAreRangeCheckedInTheirOwnTypeAndNeverWrap) {
    for (const auto& row : kNumberRows) {
        // The raw string ends with the opening quote of the field name. For the field i and the
        // value 2.5 the component reads {"type": "CtNumbers", "i": 2.5}.
        const std::string text = std::string(R"({"objects": [{"components": [{"type": "CtNumbers", ")") + row.field +
                                 "\": " + row.value + "}]}]}";
        content.Write("scenes/Bad.json", text);
        Scene probe("Bad", -1, false);
        try {
            Content::BuildScene(probe, "Bad");
            // No exception was thrown, which is right only for rows that expect acceptance.
            EXPECT_EQ(row.expected, nullptr) << row.field << " = " << row.value << ": no error";
        } catch (const ContentError& e) {
            // Has to be fatal: for an accepted row expected is null, and the search below would
            // build a string from a null pointer.
            ASSERT_NE(row.expected, nullptr) << row.field << " = " << row.value << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(row.expected), std::string::npos)
                << row.field << " = " << row.value << ": " << e.what();
        }
    }
    // Acceptance alone does not show that the value arrived intact. The largest u64 has no exact
    // double and would round to 2^64, so a detour through a double would show up here. The flags
    // value 5 is One plus Four.
    content.Write("scenes/Good.json", R"({"objects": [{"components": [{"type": "CtNumbers", "i": 3.0,
        "u64": 18446744073709551615, "i64": -9223372036854775808, "mode": 3, "flags": 5}]}]})");
    Scene scene("Good", -1, false);
    Content::BuildScene(scene, "Good");
    const auto* n = scene.roots()[0]->GetComponent<zx::test::CtNumbers>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->i, 3);
    EXPECT_EQ(n->u64, 18446744073709551615ull);
    EXPECT_EQ(n->i64, INT64_MIN);
    EXPECT_EQ(n->mode, zx::test::CtMode::D);
    EXPECT_EQ(static_cast<int>(n->flags), 5);
}

// A mark such as ZX_NON_NEGATIVE names its fields separately from ZX_REGISTER, so a field could be
// renamed in one and not in the other. The count of marks without a matching field must be 0.
TEST_F(ContentErrors, EveryFieldMarkNamesARegisteredField) { EXPECT_EQ(TypeRegistry::UnresolvedMarks(), 0); }

TEST_F(ContentErrors, TwoAssetsOfOneClassMayNotShareAnId) {
    content.Write("assets/named/a.json", R"({"type": "CtNamed", "id": "x"})");
    content.Write("assets/named/b.json", R"({"type": "CtNamed", "id": "y"})");
    content.Write("assets/named/c.json", R"({"type": "CtNamed", "id": "x"})");
    EXPECT_EQ(Content::Load<zx::test::CtNamed>("named/a").id, "x");
    EXPECT_EQ(Content::Load<zx::test::CtNamed>("named/b").id, "y");
    try {
        // The id "x" is already held by named/a, loaded above. The message blames the file being
        // loaded and also names the file that holds the id.
        Content::Load<zx::test::CtNamed>("named/c");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(),
                     "content/assets/named/c.json: $.id: an id that no other CtNamed has, but "
                     "content/assets/named/a.json has \"x\" too");
    }
    // Forgetting the content forgets the claims.
    Content::Reset();
    EXPECT_EQ(Content::Load<zx::test::CtNamed>("named/c").id, "x");
}

TEST_F(ContentErrors, TheBuildListNamesOnlyItsKeysAndScenesThatExist) {
    // Turns a load into its error text, or into "no error", so that both cases below are a single
    // comparison with the full message.
    auto message = [](auto&& load) {
        try {
            load();
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The misspelt key is the point of this case: an unknown key is refused, and the message lists
    // the keys that are allowed.
    content.Write("build.json", R"({"scenes": ["Base"], "setings": {}})");
    EXPECT_EQ(message([] { Content::SceneNames(); }), "content/build.json: $.setings: one of scenes, settings");

    // Drops what Content holds, so that the second build list is judged afresh.
    Content::Reset();
    content.Write("build.json", R"({"scenes": ["Base", "Gone"]})");
    Scene probe("Gone", -1, false);
    // "Gone" stands second in the list, hence scenes[1]. The error points at the entry in the
    // build list that names the scene, not just at the absent file.
    EXPECT_EQ(message([&] { Content::BuildScene(probe, "Gone"); }),
              "content/build.json: $.scenes[1]: the scene content/scenes/Gone.json cannot be read: there is no such file");
}

TEST_F(ContentErrors, GoodReferencesResolve) {
    content.Write("scenes/Good.json", R"({"objects": [
        {"name": "A", "children": [{"name": "Kid"}]},
        {"name": "B", "components": [{"type": "CtProbe", "speed": 4, "target": {"$ref": "A/Kid"},
                                       "data": {"$asset": "items/gold"}}]}]})");
    Scene scene("Good", -1, false);
    Content::BuildScene(scene, "Good");
    // Roots keep the order of the file, so index 1 is B, whose reference leads into the tree of A.
    auto* p = scene.roots()[1]->GetComponent<zx::test::CtProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 4);
    EXPECT_EQ(p->target.get(), &scene.roots()[0]->transform().GetChild(0).gameObject());
    // Compares addresses: the scene's field and a direct Load must give the same shared object,
    // not two equal copies.
    EXPECT_EQ(p->data, &Content::Load<zx::test::CtData>("items/gold"));
}

TEST_F(ContentErrors, AssetFieldsLandInTheirOwnClass) {
    content.Write("assets/mixed/one.json", R"({"type": "CtMixed", "n": 7})");
    content.Write("assets/derived/one.json", R"({"type": "CtDerived", "n": 2, "extra": 3})");
    auto& mixed = Content::Load<zx::test::CtMixed>("mixed/one");
    EXPECT_EQ(mixed.n, 7);
    EXPECT_EQ(mixed.pad[0], 0.0);
    // An asset's name is its path below the assets folder, without the extension.
    EXPECT_EQ(mixed.name(), "mixed/one");
    auto& derived = Content::Load<zx::test::CtDerived>("derived/one");
    EXPECT_EQ(derived.n, 2);
    EXPECT_EQ(derived.extra, 3);
    // Asking for the base class gives the very object already loaded as CtDerived, not a second
    // one holding just the base fields.
    EXPECT_EQ(&Content::Load<zx::test::CtData>("derived/one"), &derived);
}

TEST_F(ContentErrors, ATextAssetKeepsItsTextAsWrittenAndRefusesOtherValues) {
    content.Write("assets/texts/mail.json", R"({"type": "TextAsset", "text": "Hi,\r\n\n  Tell us\u00e9 \"why\""})");
    EXPECT_EQ(Content::Load<engine::TextAsset>("texts/mail").Text(), "Hi,\r\n\n  Tell us\xC3\xA9 \"why\"");
    // A list of strings is refused and not joined into one text.
    content.Write("assets/texts/bad.json", R"({"type": "TextAsset", "text": ["a", "b"]})");
    try {
        Content::Load<engine::TextAsset>("texts/bad");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("$.text: expected a string"), std::string::npos) << e.what();
    }
}

TEST_F(ContentErrors, LoadingAnAssetAsTheWrongClassNamesItsFile) {
    try {
        // Here no scene field asks for the asset, so the message names the asset's own file and
        // the class found in it.
        Content::Load<zx::test::CtData>("other/thing");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("content/assets/other/thing.json"), std::string::npos) << text;
        EXPECT_NE(text.find("CtOther"), std::string::npos) << text;
    }
}

}  // namespace
