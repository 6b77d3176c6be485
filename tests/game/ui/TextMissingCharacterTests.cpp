/*
 * Checks that a currency sign the font can't draw is replaced by its three-letter code, placed
 * after the number it belongs to. The handler keeps static state: one frame reports the missing
 * signs and schedules the work, the next rewrites the labels and leaves nothing pending. The
 * fixture therefore resets the handler around each test. The last test calls the replacement
 * function directly, without a label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TextMissingCharacterHandler.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class CurrencyFallbackTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        Boot([](engine::Scene&) {});
        TextMissingCharacterHandler::Reset();
        TextMissingCharacterHandler::Initialize();
        canvas = &activeScene().CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The game font's glyphs: ASCII and a few signs, but neither the euro nor the rouble.
        font.glyphs = "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\xC2\xA3";
    }
    void TearDown() override {
        // The handler is reset while the scene and its labels still exist, so no pending work
        // carries over into the next test.
        TextMissingCharacterHandler::Reset();
        TextMissingCharacterHandler::Initialize();
        EngineFixture::TearDown();
    }
    engine::Text& Label(const std::string& text, engine::Font* withFont) {
        engine::GameObject& go = activeScene().CreateGameObject("Label", &canvas->transform());
        go.AddComponent<engine::RectTransform>();
        auto& t = go.AddComponent<engine::Text>();
        t.font = withFont;
        t.text = text;
        return t;
    }

    engine::GameObject* canvas = nullptr;
    engine::Font font;
};

TEST_F(CurrencyFallbackTest, AMissingSignBecomesTheCodeAfterTheNumberAtTheNextRender) {
    // The literals are split after a sign because a hex escape takes in all hex digits that follow
    // it: \xAC1 would be read as one escape. In the fourth case each sign goes with its own
    // number, giving 1 EUR 2 EUR.
    const struct {
        const char* shown;
        const char* rewritten;
    } cases[] = {
        {"\xE2\x82\xAC" "1,99", "1,99 EUR"},
        {"1.234 \xE2\x82\xBD", "1.234 RUB"},
        {"\xC2\xA5 500", "500 JPY"},  // the blank after the sign is dropped
        {"\xE2\x82\xAC" "1 \xE2\x82\xAC" "2", "1 EUR 2 EUR"},
        {"Price: \xE2\x82\xAC", "Price: EUR"},
        {"1,99\xC2\xA0\xE2\x82\xAC", "1,99 EUR"},  // a no-break space before the sign
        {"<b>\xE2\x82\xA9" "1,200</b>", "<b>1,200 KRW</b>"},
        {"\xE2\x82\xB9 \xE0\xA5\xAF\xE0\xA5\xAF", "\xE0\xA5\xAF\xE0\xA5\xAF INR"},  // Devanagari digits
        {"\xC2\xA3" "4.99", "\xC2\xA3" "4.99"},  // the font has the pound
        {"\xE2\x82\xAA" "9", "\xE2\x82\xAA" "9"},  // a sign the table lacks is left to the renderer
    };
    std::vector<engine::Text*> labels;
    for (const auto& c : cases) labels.push_back(&Label(c.shown, &font));
    Step();  // the texts are laid out and the signs reported
    EXPECT_EQ(labels[0]->text, cases[0].shown) << "nothing changes before the next render";
    EXPECT_TRUE(TextMissingCharacterHandler::isScheduled());
    Step();
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text, cases[i].rewritten) << cases[i].shown;
    EXPECT_FALSE(TextMissingCharacterHandler::isScheduled());
    EXPECT_EQ(TextMissingCharacterHandler::pendingCount(), 0u);
    Step(3);
    EXPECT_EQ(labels[0]->text, "1,99 EUR") << "the rewritten text reports nothing more";
}

TEST_F(CurrencyFallbackTest, ADestroyedTextIsSkippedAndTheShippedFontLacksTheEuro) {
    engine::Text& gone = Label("\xE2\x82\xAC" "5", &font);
    engine::Text& kept = Label("\xE2\x82\xAC" "7", &font);
    Step();
    // Destroyed between the report and the rewrite, when its work is still pending; the other
    // label must be rewritten all the same.
    engine::DestroyImmediate(gone.gameObject());
    Step();
    EXPECT_EQ(kept.text, "7 EUR");

    // The content root is static, so the test sets it back at the end. ZX_SOURCE_DIR has to be a
    // string literal to join with the path.
    engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
    engine::Content::Reset();
    auto& shipped = engine::Content::Load<engine::Font>("ui/font_main");
    engine::Text& price = Label("\xE2\x82\xAC" "1,99", &shipped);
    engine::Text& sterling = Label("\xC2\xA3" "1.49", &shipped);
    Step(2);
    EXPECT_EQ(price.text, "1,99 EUR");
    EXPECT_EQ(sterling.text, "\xC2\xA3" "1.49");
    engine::Content::Reset();
    engine::Content::SetRoot({});
}

TEST_F(CurrencyFallbackTest, ReplaceWithIsoLooksForwardThenBackward) {
    // The number is the sign's position in the text. In the second case no number follows position
    // 4, so the search goes back over two blanks to 12 and leaves one blank before EUR. With no
    // number on either side, the code takes the sign's place after a blank, as in a EURb.
    const struct {
        const char* text;
        int sign;
        const char* result;
    } cases[] = {
        {"\xE2\x82\xAC   12", 0, "12 EUR"},
        {"12  \xE2\x82\xAC x", 4, "12 EUR x"},
        {"a\xE2\x82\xAC" "b", 1, "a EURb"},
        {"\xE2\x82\xAC", 0, " EUR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextMissingCharacterHandler::ReplaceWithISO(c.text, c.sign, "EUR"), c.result) << c.text;
    EXPECT_TRUE(TextMissingCharacterHandler::IsNumberChar(U'\u0664'));  // Arabic-Indic four
    // A comma belongs to the number, so 1,99 moves as a whole; a minus does not.
    EXPECT_TRUE(TextMissingCharacterHandler::IsNumberChar(U','));
    EXPECT_FALSE(TextMissingCharacterHandler::IsNumberChar(U'\u066B'));  // Arabic decimal separator
    EXPECT_FALSE(TextMissingCharacterHandler::IsNumberChar(U'-'));
}

}  // namespace
}  // namespace game
