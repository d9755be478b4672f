/*
 * Checks the JSON layer that content and saved files pass through: Parse turns bytes into a value
 * and logs the file's name on failure, ReadJson and WriteJson work on files in the writable
 * directory, and the typed reads take single keys out of a value. The typed reads answer an empty
 * value where the kind is wrong, so code that loads records needs no check of its own before each
 * key.
 */
#include "content/json_io.h"

#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"

namespace {

using JsonIoTest = CatalogueTest;

TEST_F(JsonIoTest, ByteOrderMarkParsesLikeThePlainText) {
    const std::string plain = "[{\"ID\": \"A\", \"KOR\": \"가\"}, 7]";
    for (const std::string& text : {plain, "\xEF\xBB\xBF" + plain}) {
        Json::Value value;
        ASSERT_TRUE(Parse(text.data(), text.size(), "mark.json", value)) << text;
        ASSERT_TRUE(value.isArray());
        EXPECT_EQ(value[0]["KOR"].asString(), "가");
        EXPECT_EQ(value[1].asInt(), 7);
    }
    // Half a mark is not a mark.
    const std::string broken = "\xEF\xBB" + plain;
    // The mark is the three bytes EF BB BF. With two of them nothing is skipped, and the parser
    // meets bytes that start no JSON value.
    Json::Value value;
    EXPECT_FALSE(Parse(broken.data(), broken.size(), "half.json", value));
}

TEST_F(JsonIoTest, CommentsAndTrailingCommasAreAccepted) {
    const std::string text = "// the list\n[1, 2, /* three */ 3,]";
    Json::Value value;
    ASSERT_TRUE(Parse(text.data(), text.size(), "lenient.json", value));
    // The comma after the 3 adds no empty fourth element.
    EXPECT_EQ(value.size(), 3u);
}

TEST_F(JsonIoTest, ParseFailureLogsTheFileAndLeavesTheValue) {
    // The value starts as 5 so that the test can tell a value left alone from one that was cleared
    // or half filled.
    Json::Value value = 5;
    const std::string text = "{\"KEY\": ";
    EXPECT_FALSE(Parse(text.data(), text.size(), "data/broken.json", value));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "open failed : \n data/broken.json");
    EXPECT_EQ(value.asInt(), 5);
}

// A file that is not there is an ordinary case, such as a first start, and gives no log line; a
// file that is there but does not parse gives one.
TEST_F(JsonIoTest, UnreadableFileFailsWithoutALogLine) {
    Json::Value value;
    EXPECT_FALSE(ReadJson("absent.json", value));
    EXPECT_FALSE(ParseJson("data/absent.json", value));
    EXPECT_TRUE(log_.empty());
}

TEST_F(JsonIoTest, DeeplyNestedFileFailsInsteadOfExhaustingTheStack) {
    // The parser goes one call deeper for each bracket, so 100000 of them must run into a nesting
    // limit. Parse has to answer that with false like any other failure.
    std::string text(100000, '[');
    Json::Value value;
    EXPECT_FALSE(Parse(text.data(), text.size(), "deep.json", value));
}

TEST_F(JsonIoTest, WriteJsonReplacesTheFileAndLeavesNoTemporary) {
    Json::Value first(Json::objectValue);
    first["NAME"] = "김대리";
    ASSERT_TRUE(WriteJson("extra.json", first));
    Json::Value second(Json::objectValue);
    second["NAME"] = "이과장";
    second["DEATH"] = 2;
    ASSERT_TRUE(WriteJson("extra.json", second));

    // The text is compact, has its keys in sorted order, DEATH before NAME whatever the order of
    // assignment, and keeps Korean as plain UTF-8 without escapes. Nothing of the first object is
    // left.
    EXPECT_EQ(ReadWritable("extra.json"), "{\"DEATH\":2,\"NAME\":\"이과장\"}");
    EXPECT_FALSE(WritableExists("tmp.json"));
    Json::Value back;
    ASSERT_TRUE(ReadJson("extra.json", back));
    EXPECT_EQ(back, second);
}

TEST_F(JsonIoTest, TypedReadsAnswerEmptyValuesForWrongKinds) {
    const std::string text =
        R"({"S": "text", "I": 42, "D": 2.75, "B": true, "BIG": 1e300, "A": [1], "O": {}, "N": null})";
    Json::Value object;
    ASSERT_TRUE(Parse(text.data(), text.size(), "kinds.json", object));

    EXPECT_EQ(JsonString(object, "S"), "text");
    EXPECT_EQ(JsonString(object, "I"), "42");
    EXPECT_EQ(JsonString(object, "A"), "");
    EXPECT_EQ(JsonString(object, "O"), "");
    EXPECT_EQ(JsonString(object, "MISSING"), "");

    // Numbers lose their fraction (2.75 gives 2), true counts as 1, and 1e300 gives 0 because it
    // does not fit an int. The conversion goes one way: the number 42 reads as the text "42", but
    // a text reads as the number 0.
    EXPECT_EQ(JsonInt(object, "I"), 42);
    EXPECT_EQ(JsonInt(object, "D"), 2);
    EXPECT_EQ(JsonInt(object, "B"), 1);
    EXPECT_EQ(JsonInt(object, "S"), 0);
    EXPECT_EQ(JsonInt(object, "BIG"), 0);
    EXPECT_EQ(JsonInt(object, "A"), 0);
    EXPECT_EQ(JsonInt(object, "N"), 0);

    EXPECT_DOUBLE_EQ(JsonDouble(object, "D"), 2.75);
    EXPECT_DOUBLE_EQ(JsonDouble(object, "I"), 42.0);
    EXPECT_DOUBLE_EQ(JsonDouble(object, "S"), 0.0);

    EXPECT_TRUE(JsonBool(object, "B"));
    EXPECT_FALSE(JsonBool(object, "S"));
    EXPECT_EQ(JsonArray(object, "A").size(), 1u);
    EXPECT_EQ(JsonArray(object, "O").size(), 0u);

    // A value that is no object at all reads as empty everywhere.
    Json::Value number = 3;
    EXPECT_EQ(JsonString(number, "S"), "");
    EXPECT_EQ(JsonInt(number, "I"), 0);
    EXPECT_EQ(AsArray(number).size(), 0u);
}

}  // namespace
