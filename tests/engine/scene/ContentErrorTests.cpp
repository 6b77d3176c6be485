#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "support/TempContent.h"

namespace zx::test {

struct CtData : engine::Asset {
    int n = 0;
};
ZX_REGISTER(CtData, ZX_BASES(engine::Asset), n);

struct CtOther : engine::Asset {
    int m = 0;
};
ZX_REGISTER(CtOther, ZX_BASES(engine::Asset), m);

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
    double pad[3] = {};
};
struct CtMixed : CtMixin, engine::Asset {
    int n = 0;
};
ZX_REGISTER(CtMixed, ZX_BASES(engine::Asset), n);

struct CtDerived : CtData {
    int extra = 0;
};
ZX_REGISTER(CtDerived, ZX_BASES(CtData), extra);

}  // namespace zx::test

namespace {

using namespace engine;

struct Row {
    const char* name;
    const char* scene;
    std::vector<std::string> fragments;
};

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
};

class ContentErrors : public zx::test::EngineFixture {
protected:
    zx::test::TempContent content;
    void SetUp() override {
        content.Write("prefabs/broken.json", R"({"name": "B", "components": [{"type": "CtProbe", "speed": "x"}]})");
        content.Write("assets/items/gold.json", R"({"type": "CtData", "n": 1})");
        content.Write("assets/other/thing.json", R"({"type": "CtOther"})");
        Boot([](Scene&) {});
    }
};

TEST_F(ContentErrors, EachNamesTheFileThePathAndWhatWasExpected) {
    for (const auto& row : kRows) {
        content.Write("scenes/Bad.json", row.scene);
        Scene probe("Bad", -1, false);
        try {
            Content::BuildScene(probe, "Bad");
            ADD_FAILURE() << row.name << ": no error";
        } catch (const ContentError& e) {
            std::string text = e.what();
            for (const auto& f : row.fragments) EXPECT_NE(text.find(f), std::string::npos) << row.name << ": " << text;
            EXPECT_EQ(text.find(content.base().string()), std::string::npos) << row.name << ": not relative: " << text;
        }
    }
}

TEST_F(ContentErrors, GoodReferencesResolve) {
    content.Write("scenes/Good.json", R"({"objects": [
        {"name": "A", "children": [{"name": "Kid"}]},
        {"name": "B", "components": [{"type": "CtProbe", "speed": 4, "target": {"$ref": "A/Kid"},
                                       "data": {"$asset": "items/gold"}}]}]})");
    Scene scene("Good", -1, false);
    Content::BuildScene(scene, "Good");
    auto* p = scene.roots()[1]->GetComponent<zx::test::CtProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 4);
    EXPECT_EQ(p->target.get(), &scene.roots()[0]->transform().GetChild(0).gameObject());
    EXPECT_EQ(p->data, &Content::Load<zx::test::CtData>("items/gold"));
}

TEST_F(ContentErrors, AssetFieldsLandInTheirOwnClass) {
    content.Write("assets/mixed/one.json", R"({"type": "CtMixed", "n": 7})");
    content.Write("assets/derived/one.json", R"({"type": "CtDerived", "n": 2, "extra": 3})");
    auto& mixed = Content::Load<zx::test::CtMixed>("mixed/one");
    EXPECT_EQ(mixed.n, 7);
    EXPECT_EQ(mixed.pad[0], 0.0);
    EXPECT_EQ(mixed.name(), "mixed/one");
    auto& derived = Content::Load<zx::test::CtDerived>("derived/one");
    EXPECT_EQ(derived.n, 2);
    EXPECT_EQ(derived.extra, 3);
    EXPECT_EQ(&Content::Load<zx::test::CtData>("derived/one"), &derived);
}

TEST_F(ContentErrors, LoadingAnAssetAsTheWrongClassNamesItsFile) {
    try {
        Content::Load<zx::test::CtData>("other/thing");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("content/assets/other/thing.json"), std::string::npos) << text;
        EXPECT_NE(text.find("CtOther"), std::string::npos) << text;
    }
}

}  // namespace
