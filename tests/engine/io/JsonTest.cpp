/*
 * Checks the JSON wrappers at their edges: text goes in through the parser, which reports failure
 * by return value and message, and comes out as a compact, indented or shortened dump. Several
 * tests send a dump back through the parser or the reverse, so the two sides vouch for each other.
 * The rest cover positions in error messages, the nesting limit, numbers too large for a double
 * and the length limit of previews.
 */
#include "engine/io/Json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::ordered_json;

TEST(JsonTest, CompactDumpKeepsInsertionAndTextOrder) {
    ordered_json built;
    built["version"] = 3;
    // Inserted before "a" on purpose: an object type that sorts its keys would swap them.
    built["b"] = 1;
    built["a"] = ordered_json::object({{"z", true}, {"y", nullptr}});
    built["list"] = ordered_json::array({2, 1});
    EXPECT_EQ(JsonDumpCompact(built), R"({"version":3,"b":1,"a":{"z":true,"y":null},"list":[2,1]})");

    const std::string text = R"({"b":1,"a":2,"c":{"y":"1","x":[{"q":0,"p":1.5}]}})";
    ordered_json parsed;
    ASSERT_TRUE(JsonParse(text, parsed));
    EXPECT_EQ(JsonDumpCompact(parsed), text);
}

TEST(JsonTest, Utf8PassesThroughUnescaped) {
    // Holds characters of two, three and four bytes; a dump that escaped everything beyond ASCII
    // would not give the same text back.
    const std::string text = "{\"name\":\"Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x81\"}";
    ordered_json parsed;
    ASSERT_TRUE(JsonParse(text, parsed));
    EXPECT_EQ(JsonDumpCompact(parsed), text);
}

TEST(JsonTest, DumpAlwaysProducesValidJson) {
    ordered_json value;
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    value["inf"] = -std::numeric_limits<double>::infinity();
    // The byte 0xFF cannot occur in UTF-8, and the library's strict dump throws on it. The literal
    // is split so that the b is not read as another hex digit.
    value["bad"] = std::string("a\xFF" "b");
    for (const auto& text : {JsonDumpCompact(value), JsonDumpPretty(value)}) {
        ordered_json back;
        std::string error;
        ASSERT_TRUE(JsonParse(text, back, &error)) << text << ": " << error;
        // JSON has no notation for NaN or infinity, so both are written as null and their values
        // are lost on the way back.
        EXPECT_TRUE(back["nan"].is_null());
        EXPECT_TRUE(back["inf"].is_null());
        // The three bytes are U+FFFD, the replacement character, standing in for the one bad byte.
        EXPECT_EQ(back["bad"], "a\xEF\xBF\xBD" "b");
    }
}

TEST(JsonTest, PrettyDumpIndentsByFour) {
    ordered_json value;
    value["lastLoginDate"] = "2025-03-04";
    value["streak"] = 3;
    value["list"] = ordered_json::array({1});
    EXPECT_EQ(JsonDumpPretty(value),
              "{\n    \"lastLoginDate\": \"2025-03-04\",\n    \"streak\": 3,\n    \"list\": [\n        1\n    ]\n}");
}

TEST(JsonTest, ParseErrorsAreReportedWithPositionNotThrown) {
    struct Case {
        std::string text;
        std::string position;
    };
    // Columns count from 1. In the first row the closing brace after the comma is the eighth
    // character; for text that just ends, as in "[1,2", the position is one past the last
    // character.
    const Case cases[] = {
        {R"({"a":1,})", "line 1, column 8"},
        {"[1,2", "line 1, column 5"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column"},
        {"", "line 1, column 1"},
        {"{} extra", "line 1, column 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled beforehand to show that a failed parse leaves the caller's value untouched.
        ordered_json out = ordered_json::array({"kept"});
        std::string error;
        bool ok = true;
        EXPECT_NO_THROW(ok = JsonParse(c.text, out, &error));
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.position), std::string::npos) << error;
        EXPECT_NE(error.find("byte"), std::string::npos) << error;
        // The library's own message prefix must not come through to the caller.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_EQ(out, ordered_json::array({"kept"}));
    }
    ordered_json out;
    EXPECT_FALSE(JsonParse("nul", out));
}

// Wraps the inner text in the given number of levels: two levels of {"c": around 0 give
// {"c":{"c":0}}. It loops, so a very large count does not use up the stack.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(JsonTest, NestingIsLimitedAndTheMessageNamesThePath) {
    struct Case {
        std::string text;
        bool ok;
        std::string message;
    };
    // The limit itself parses and one level more fails. In the last row the object is level 1, so
    // the 100th bracket is level 101; after the five characters of "x": and a space it stands in
    // column 105, the place reported. The 100000 levels would exhaust the stack of a reader that
    // recursed without a limit.
    const Case cases[] = {
        {Nested("[", "", "]", kJsonMaxDepth), true, ""},
        {Nested("[", "", "]", kJsonMaxDepth + 1), false, "$[0][0][0]"},
        {Nested("[", "", "]", 100000), false, "nested deeper than 100 levels"},
        {R"({"a": [1, 2, {"b\"[": )" + Nested("{\"c\":", "0", "}", kJsonMaxDepth) + "}]}", false,
         R"($.a[2].b\"[.c.c)"},
        // Brackets inside strings and escaped quotes do not count.
        {"[\"" + std::string(300, '[') + "\\\"[[\"]", true, ""},
        {"{\n\"x\": " + Nested("[", "", "]", kJsonMaxDepth + 5) + "}", false, "(line 2, column 105)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        ordered_json out;
        std::string error;
        EXPECT_EQ(JsonParse(c.text, out, &error), c.ok) << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
    ordered_json out;
    // The last argument replaces the default limit, five levels pass and six do not; the error
    // pointer may be null.
    EXPECT_TRUE(JsonParse(Nested("[", "", "]", 5), out, nullptr, 5));
    EXPECT_FALSE(JsonParse(Nested("[", "", "]", 6), out, nullptr, 5));
}

TEST(JsonTest, NumbersOutOfTheDoubleRangeAreAnErrorNotAnException) {
    // The largest double is about 1.8e308, so 1e309 is just past it. The sign and the place inside
    // an array or object make no difference.
    for (const char* text : {"1e999", "[-1e400]", R"({"a": 1e309})"}) {
        ordered_json out;
        std::string error;
        bool ok = true;
        EXPECT_NO_THROW(ok = JsonParse(text, out, &error));
        EXPECT_FALSE(ok) << text;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
}

TEST(JsonTest, PreviewIsShortAndSafeAtAnyDepth) {
    ordered_json deep = ordered_json::array();
    // Moving hands the tree on; a copy in every round would walk all levels built so far.
    for (int i = 0; i < 100000; ++i) deep = ordered_json::array({std::move(deep)});
    const std::string preview = JsonPreview(deep, 20);
    // The limit of 20 includes the three dots, which leaves room for 17 brackets.
    EXPECT_EQ(preview, std::string(17, '[') + "...");

    ordered_json value;
    value["name"] = "ab";
    value["list"] = ordered_json::array({1, true, nullptr});
    value["bad"] = std::string("\xff");
    EXPECT_EQ(JsonPreview(value, 200), "{\"name\":\"ab\",\"list\":[1,true,null],\"bad\":\"\xEF\xBF\xBD\"}");
    EXPECT_EQ(JsonPreview(ordered_json::object()), "{}");
    // The opening quote, six letters and three dots make up the limit of 10; a string that is cut
    // gets no closing quote.
    EXPECT_EQ(JsonPreview(std::string(5000, 'x'), 10), "\"xxxxxx...");
    // A cut never splits a character.
    EXPECT_EQ(JsonPreview("\xC3\xA9\xC3\xA9\xC3\xA9", 6), "\"\xC3\xA9...");
}

}  // namespace
}  // namespace engine
