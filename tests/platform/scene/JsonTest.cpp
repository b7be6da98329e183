/*
 * Feeds short texts to parseJson and looks at either half of the variant it returns: a JsonValue
 * tree or a JsonError with a message, line and column. Bad input goes through a parameterised
 * table, and the tests after it cover positions, duplicate keys, the limits on depth and count,
 * and the decoding of strings and numbers. Lines and columns count from 1, and a column counts
 * characters, not bytes.
 */
#include "platform/scene/Json.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// The message is a fragment to be found in the parser's sentence, so the rest of the wording may
// change without breaking a case.
struct BadJson {
    std::string text;
    std::string message;
    int line, column;
};

class JsonErrors : public testing::TestWithParam<BadJson> {};

TEST_P(JsonErrors, NameThePlaceAndTheFault) {
    auto result = parseJson(GetParam().text);
    auto* error = std::get_if<JsonError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(GetParam().message), std::string::npos) << error->message;
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonErrors,
    testing::Values(BadJson{"{\"a\": 1,\n  \"b\": }", "unexpected character", 2, 8},
                    BadJson{"{\"a\": [1, 2", "end of file", 1, 12},
                    BadJson{"{\"a\": 1, \"a\": 2}", "duplicate key \"a\"", 1, 10},
                    BadJson{"[1e999]", "out of range", 1, 2},
                    BadJson{"[01]", "leading zeros", 1, 3},
                    BadJson{"{\"s\": \"\\ud800\"}", "surrogate", 1, 14},
                    BadJson{"{} x", "after the end", 1, 4},
                    BadJson{std::string(5000, '['), "deeper than", 1, 129},
                    BadJson{"[\"ok\", \"\xff\"]", "invalid UTF-8 (byte 0xFF)", 1, 9},
                    BadJson{"[\"\xc0\xaf\"]", "invalid UTF-8", 1, 3},     // overlong '/'
                    BadJson{"[\"\xed\xa0\x80\"]", "invalid UTF-8", 1, 3}, // a surrogate
                    BadJson{"[\"\xe2\x82\"]", "invalid UTF-8", 1, 3},     // cut short
                    BadJson{"\xfe[]", "unexpected byte 0xFE", 1, 1}));

TEST(Json, SkipsAByteOrderMarkAndCountsColumnsInCharacters) {
    auto result = parseJson("\xEF\xBB\xBF{\"a\": \"\xc3\xa9\xe2\x82\xac\", \"b\": 1}");
    ASSERT_TRUE(std::holds_alternative<JsonValue>(result));
    const auto& v = std::get<JsonValue>(result);
    EXPECT_EQ(v.column, 1);
    EXPECT_EQ(v.find("a")->string, "\xc3\xa9\xe2\x82\xac");
    // The column of a member is that of its key's opening quote. The byte order mark counts for
    // nothing and the two characters for one each, which gives 13; counted in bytes after the mark
    // it would be 16.
    EXPECT_EQ(v.object[1].column, 13); // after two characters of five bytes
}

TEST(Json, FindsADuplicateAmongManyKeysAndCapsTheValueCount) {
    std::string text = "{";
    for (int i = 0; i < 5000; ++i) {
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",\n";
    }
    text += "\"k4321\": 0}";
    auto duplicate = parseJson(text);
    ASSERT_TRUE(std::holds_alternative<JsonError>(duplicate));
    EXPECT_EQ(std::get<JsonError>(duplicate).message, "duplicate key \"k4321\"");
    EXPECT_EQ(std::get<JsonError>(duplicate).line, 5001);

    // Containers count as values too: the outer array is 1, the number 1 is 2, the inner array is
    // 3, the number 2 is 4, and the number 3 at column 9 is the fifth, one too many.
    auto capped = parseJson("[1, [2, 3], 4]", {.maxDepth = 128, .maxValues = 4});
    ASSERT_TRUE(std::holds_alternative<JsonError>(capped));
    EXPECT_EQ(std::get<JsonError>(capped).message,
              "the document has more than 4 values, the most a scene file may have");
    EXPECT_EQ(std::get<JsonError>(capped).column, 9);
}

TEST(Json, KeepsMemberOrderPositionsAndUnicode) {
    auto result =
        parseJson("{\n \"z\": \"\\u00e9\\ud83c\\udf19\", \"a\": [true, null, -1.5e2, 7]\n}");
    const auto& v = std::get<JsonValue>(result);
    ASSERT_EQ(v.object.size(), 2u);
    EXPECT_EQ(v.object[0].key, "z");
    EXPECT_EQ(v.object[0].value.string, "\xc3\xa9\xf0\x9f\x8c\x99");
    EXPECT_EQ(v.object[1].line, 2);
    const auto& a = v.find("a")->array;
    EXPECT_TRUE(a[0].boolean);
    EXPECT_TRUE(a[1].isNull());
    EXPECT_EQ(a[2].number, -150);
    // The number is whole in value, -150, but written with a fraction and an exponent, and that
    // does not count as integral.
    EXPECT_FALSE(a[2].integral);
    EXPECT_TRUE(a[3].integral);
}

} // namespace
} // namespace nh
