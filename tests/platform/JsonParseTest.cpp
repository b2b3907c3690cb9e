/*
 * Checks that ParseJson yields a document only when the text's size and nesting stay within the
 * given limits, and that a refusal comes back as an empty result with a message. One test runs a
 * table of texts through both the ordered document type and plain nlohmann::json, which must agree
 * on result and message. The other passes limits of its own and pins the exact wording of the
 * refusals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/JsonParse.hpp"

namespace {

using dunmere::platform::Json;
using dunmere::platform::JsonLimits;
using dunmere::platform::ParseJson;

// Nested(2, "[", "]") gives [[1]]. The text is built by loops, so even 60000 levels need no
// recursion here.
std::string Nested(int levels, const std::string& open, const std::string& close, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// A text nested tens of thousands of levels deep is refused while it is parsed, as is anything past the limit;
// what lies within it, brackets inside strings included, is read whole.
TEST(JsonParse, BoundsTheDepthAndSizeBeforeTheTreeIsWalked) {
    const int deepest = JsonLimits::DEFAULT_MAX_DEPTH;
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // none: the text reads
    };
    // The messages spell out both default limits, so changing a default means changing them too.
    // Depth counts the brackets open at one time: the side by side row adds one outer list to two
    // runs of 63 levels and so reaches 64, not 127.
    const std::vector<Case> cases = {
        {"lists 60000 deep", Nested(60000, "[", "]"), "nested more than 64 levels deep"},
        {"objects 30000 deep", Nested(30000, "{\"a\":", "}"), "nested more than 64 levels deep"},
        {"unclosed lists 60000 deep", std::string(60000, '['), "nested more than 64 levels deep"},
        {"deep inside a member", "{\"adLimitConfigDatas\":" + Nested(40000, "[", "]") + "}", "nested more than 64 levels deep"},
        {"at the limit", Nested(deepest, "[", "]"), nullptr},
        {"one past the limit", Nested(deepest + 1, "{\"a\":", "}"), "nested more than 64 levels deep"},
        {"side by side at the limit", "[" + Nested(deepest - 1, "[", "]") + "," + Nested(deepest - 1, "{\"b\":", "}") + "]",
         nullptr},
        {"brackets in a string", "{\"text\":\"" + std::string(100000, '[') + "\\\"{{\"}", nullptr},
        {"not JSON", "{\"level\": ", "not JSON ("},
        {"empty", "", "not JSON ("},
        {"trailing text", "{} {}", "not JSON ("},
        {"over the size", "[" + std::string(JsonLimits::DEFAULT_MAX_BYTES, ' ') + "]", "over the limit of 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Json> ordered = ParseJson(c.text, &error);
        std::string plainError;
        const std::optional<nlohmann::json> plain = ParseJson<nlohmann::json>(c.text, &plainError);
        EXPECT_EQ(plainError, error);
        if (!c.error) {
            ASSERT_TRUE(ordered) << error;
            ASSERT_TRUE(plain) << plainError;
            // dump() writes no spaces, so a row that is meant to read has to be written compactly.
            EXPECT_EQ(ordered->dump(), c.text);
            EXPECT_EQ(plain->dump(), ordered->dump());
            continue;
        }
        EXPECT_FALSE(ordered);
        EXPECT_FALSE(plain);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(JsonParse, TheCallerMayNarrowTheLimits) {
    std::string error;
    EXPECT_FALSE(ParseJson(R"({"a":[1,2]})", &error, {.maxBytes = 10}));
    EXPECT_EQ(error, "11 bytes, over the limit of 10 bytes");
    // The object is level 1, the outer list 2 and the inner list 3, one too many.
    EXPECT_FALSE(ParseJson(R"({"a":[[1]]})", &error, {.maxDepth = 2}));
    EXPECT_EQ(error, "nested more than 2 levels deep");
    // Both limits are inclusive: this text is exactly 19 bytes long and two levels deep.
    const auto document = ParseJson(R"({"a":[1,2],"b":"c"})", &error, {.maxBytes = 19, .maxDepth = 2});
    ASSERT_TRUE(document) << error;
    EXPECT_EQ(document->begin().key(), "a") << "the ordered document keeps the written order";
    EXPECT_EQ((*document)["a"][1], 2);
}

}  // namespace
