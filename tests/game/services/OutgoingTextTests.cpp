/*
 * Tests two helpers: one removes secrets from text before it is sent out, the other turns a remote
 * text answer into a number of seconds within limits. Both run on tables of input and expected
 * result, and the second also listens to the debug log to see when a warning is given.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/services/OutgoingText.h"

namespace game {
namespace {

TEST(OutgoingText, SecretsAndTokensDoNotLeaveTheDevice) {
    const std::string token = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA";
    // A word such as receipt, signature or payload removes everything after it, while a bare token
    // is masked in place and the text behind it stays. A run of 32 hex digits is masked and one of
    // 31 is kept. The 48-letter name, which has no digits, is kept, so length alone does not
    // decide.
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"NullReferenceException at Shop.Buy ()", "NullReferenceException at Shop.Buy ()"},
        {"bad order {\"Receipt\":\"" + token + "\"}", "bad order {\"Receipt [removed]"},
        {"sig check failed signature=abc", "sig check failed signature [removed]"},
        {"Payload: {json}", "Payload [removed]"},
        {"token " + token + " end", "token [masked] end"},
        {"hex 0123456789abcdef0123456789abcdef!", "hex [masked]!"},
        {"short 0123456789abcdef0123456789abcde", "short 0123456789abcdef0123456789abcde"},
        {"MapManagerCachedMachineProductPriceFormulaUpdate failed",
         "MapManagerCachedMachineProductPriceFormulaUpdate failed"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ScrubOutgoingText(c.in), c.out) << c.in;
}

TEST(OutgoingText, RemoteSecondsAreReadInvariantlyAndClamped) {
    // German number format uses a decimal comma, so a parser that follows the locale would stop at
    // the dot in "180.5" and return 180.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::vector<std::string> warnings;
    auto token = engine::Debug::logMessageReceived() += [&](const std::string& text, const std::string&,
                                                           engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
    };
    struct Case {
        const char* answer;
        bool read;
        float expected;
        bool warned;
    } cases[] = {
        {"180.5", true, 180.5f, false}, {"abc", false, 77, false},    {"0", true, 30, true},
        {"-5", true, 30, true},         {"NaN", false, 77, false},    {"Infinity", false, 77, false},
        {"1e30", true, 1800, true},     {"1800", true, 1800, false},  {"30", true, 30, false},
    };
    for (const Case& c : cases) {
        warnings.clear();
        // 77 marks an untouched output: an unreadable answer must leave the caller's value alone.
        // Readable ones are limited to 30..1800, and both limits themselves pass without a
        // warning.
        float value = 77;
        EXPECT_EQ(ReadRemoteSeconds("interstitial_interval", c.answer, 30, 1800, value), c.read) << c.answer;
        EXPECT_EQ(value, c.expected) << c.answer;
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.answer;
        if (c.warned) {
            EXPECT_NE(warnings[0].find("\"interstitial_interval\""), std::string::npos) << warnings[0];
        }
    }
    // The listener refers to the local `warnings`, so it has to be removed before this function
    // returns.
    engine::Debug::logMessageReceived() -= token;
    // The locale belongs to the whole process and would otherwise affect later tests.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace game
