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
    const std::string text = "{\"name\":\"Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x81\"}";
    ordered_json parsed;
    ASSERT_TRUE(JsonParse(text, parsed));
    EXPECT_EQ(JsonDumpCompact(parsed), text);
}

TEST(JsonTest, DumpAlwaysProducesValidJson) {
    ordered_json value;
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    value["inf"] = -std::numeric_limits<double>::infinity();
    value["bad"] = std::string("a\xFF" "b");
    for (const auto& text : {JsonDumpCompact(value), JsonDumpPretty(value)}) {
        ordered_json back;
        std::string error;
        ASSERT_TRUE(JsonParse(text, back, &error)) << text << ": " << error;
        EXPECT_TRUE(back["nan"].is_null());
        EXPECT_TRUE(back["inf"].is_null());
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
    const Case cases[] = {
        {R"({"a":1,})", "line 1, column 8"},
        {"[1,2", "line 1, column 5"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column"},
        {"", "line 1, column 1"},
        {"{} extra", "line 1, column 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ordered_json out = ordered_json::array({"kept"});
        std::string error;
        bool ok = true;
        EXPECT_NO_THROW(ok = JsonParse(c.text, out, &error));
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.position), std::string::npos) << error;
        EXPECT_NE(error.find("byte"), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_EQ(out, ordered_json::array({"kept"}));
    }
    ordered_json out;
    EXPECT_FALSE(JsonParse("nul", out));
}

}  // namespace
}  // namespace engine
