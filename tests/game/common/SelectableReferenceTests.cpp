/*
 * Checks how a selectable reference, a class name plus an owned polymorphic item, is read from
 * JSON. A few probe classes are registered with the type registry, and Read fills a card from a
 * piece of text through that registry. The tests then inspect the card, or the error thrown when
 * the text contradicts itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/common/SelectableReference.h"

namespace game {
namespace {

// The field's kind. The virtual destructor makes it polymorphic, which the dynamic_casts in the
// tests need.
struct ProbeAbility {
    virtual ~ProbeAbility() = default;
    int power = 0;
};
struct ProbeDoublingAbility : ProbeAbility {
    float factor = 2;
};
// Registered but not derived from ProbeAbility, so it serves as a known class that the field must
// still refuse.
struct ProbeUnrelated {
    virtual ~ProbeUnrelated() = default;
};
struct ProbeCard {
    [[maybe_unused]] static constexpr bool zxRegisteredStruct = true;
    SelectableReference<ProbeAbility> ability;
};

ZX_REGISTER(ProbeAbility, ZX_NO_BASES, power);
ZX_REGISTER(ProbeDoublingAbility, ZX_BASES(ProbeAbility), factor);
ZX_REGISTER(ProbeUnrelated, ZX_NO_BASES);
ZX_REGISTER(ProbeCard, ZX_NO_BASES, ability);

// Throws engine::ContentError when the text does not fit. The path given to the context names no
// real input; it only has to turn up in the error message.
ProbeCard Read(const char* text) {
    ProbeCard card;
    engine::LoadContext ctx("assets/cards/card.json");
    engine::TypeRegistry::ReadFields(*engine::TypeRegistry::Of<ProbeCard>(), &card, engine::Json::parse(text), ctx);
    return card;
}

TEST(SelectableReference, HoldsThePickedInstanceAndItsClassName) {
    const SelectableReference<ProbeAbility> fresh;
    EXPECT_EQ(fresh.className, "");
    EXPECT_FALSE(fresh.item);

    ProbeCard card = Read(R"({"ability": {"className": "ProbeDoublingAbility",
                                      "item": {"type": "ProbeDoublingAbility", "power": 3, "factor": 1.5}}})");
    EXPECT_EQ(card.ability.className, "ProbeDoublingAbility");
    auto* doubling = dynamic_cast<ProbeDoublingAbility*>(card.ability.item.get());
    // An assertion and not an expectation, because the next lines dereference the pointer.
    ASSERT_NE(doubling, nullptr);
    EXPECT_EQ(doubling->power, 3);
    EXPECT_EQ(doubling->factor, 1.5f);

    // Copies with its owner: a copied asset does not share the instance.
    ProbeCard copy = card;
    ASSERT_NE(copy.ability.item.get(), card.ability.item.get());
    // The cast to a reference throws std::bad_cast if the copy were only a ProbeAbility, so this
    // also proves that copying keeps the derived class and its fields.
    EXPECT_EQ(dynamic_cast<ProbeDoublingAbility&>(*copy.ability.item).factor, 1.5f);

    // The class name may be left to the item.
    EXPECT_EQ(Read(R"({"ability": {"item": {"type": "ProbeAbility", "power": 1}}})").ability.className, "ProbeAbility");
}

// An absent field, null, an empty object and a null item all read as an empty reference. A class
// name without an item is accepted too and is kept, so a non-empty className does not imply that
// there is an item.
TEST(SelectableReference, EmptyReferencesKeepNoItem) {
    const struct {
        const char* text;
        const char* className;
    } cases[] = {
        {R"({})", ""},
        {R"({"ability": null})", ""},
        {R"({"ability": {}})", ""},
        {R"({"ability": {"item": null}})", ""},
        {R"({"ability": {"className": "ProbeDoublingAbility"}})", "ProbeDoublingAbility"},
    };
    for (const auto& c : cases) {
        const ProbeCard card = Read(c.text);
        EXPECT_FALSE(card.ability.item) << c.text;
        EXPECT_EQ(card.ability.className, c.className) << c.text;
    }
}

// Each text must be refused with a message that gives the JSON path of the offending member. A
// wrong class name is reported at className, a wrong class at item.type and an unknown member
// under its own name.
TEST(SelectableReference, ContentThatDisagreesWithItselfIsRefused) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"ability": {"className": "ProbeAbility", "item": {"type": "ProbeDoublingAbility"}}})",
         "assets/cards/card.json: $.ability.className: expected the class of \"item\", \"ProbeDoublingAbility\", got string \"ProbeAbility\""},
        {R"({"ability": {"item": {"type": "ProbeUnrelated"}}})", "$.ability.item.type: expected a class of the field's kind"},
        {R"({"ability": {"item": {"power": 1}}})", "$.ability.item: expected an object with a \"type\""},
        {R"({"ability": {"className": 4}})", "$.ability.className: expected a string"},
        {R"({"ability": {"class": "ProbeAbility"}})", "$.ability.class: no member \"class\" in a selectable reference"},
        {R"({"ability": [1]})", "$.ability: expected an object with \"className\" and \"item\", or null"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            // Reached only if Read returned normally; without it, accepted content would pass the
            // test unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ContentError& e) {
            // Searches for a part of the message, so only the first case, which spells out the
            // file path, pins down the prefix.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace game
